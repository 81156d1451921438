#pragma once
// The configuration sheet on a printer's or a PDF writer's pages.
#include <QIODevice>
#include <QPagedPaintDevice>

#include "model/CommandDevice.h"

namespace zhelvin {

// Draws the sheet, dated today in the system's short date format, on the
// device set up for its pages (page size, margins, resolution). False when
// the device cannot be painted on or its output not finished.
bool DrawSheetOn(QPagedPaintDevice& device, const T_Command_DEVICE& config);

// The sheet as an A4 PDF into out (open for writing), titled like the print
// job. The PDF's pages have the margins of a typical laser printer and its
// resolution, so they look as the printed sheet does. False when it cannot be written.
bool WriteSheetPdf(const T_Command_DEVICE& config, QIODevice& out);

}  // namespace zhelvin
