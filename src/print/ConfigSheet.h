#pragma once
// The configuration sheet: a printed record of a configuration (device,
// SIM cards, signalling, loops, relays, keys, SMS phones, GPRS access and
// servers), drawn top to bottom on a canvas.
#include <string_view>

#include "model/CommandDevice.h"
#include "print/SheetCanvas.h"

namespace zhelvin {

// Draws the sheet of the configuration; date (Windows-1251) is the print date
// as the user writes dates. At the sheet's size an A4 page holds most of it:
// the rest continues on a second page (see SheetSurface::KeepOnOnePage).
void DrawConfigSheet(SheetCanvas& canvas, const T_Command_DEVICE& config, std::string_view date);

}  // namespace zhelvin
