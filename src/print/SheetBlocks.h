#pragma once
// The blocks of the configuration sheet that are not tables.
#include <string>
#include <string_view>

#include "model/CommandDevice.h"
#include "print/SheetLabelBlock.h"

namespace zhelvin {

extern const LabelBlockForm DeviceBlock;      // type, alias and access password
extern const LabelBlockForm SignallingBlock;  // indicator, buzzers
extern const LabelBlockForm GeneralBlock;     // SMS coding, duty report, exit delay, ...
extern const LabelBlockForm LinkBlock;        // the GPRS sessions' periods and waits

// The sheet's title, the device name and the identifier, with its bottom at
// y; on a sheet of more than one page, the page's number at the right
// ("Лист 2 из 2"). Every page after the first carries it as its heading.
void DrawSheetTitle(SheetSurface& sheet, const T_Command_DEVICE& config, int y);
int PageHeadingHeight(const SheetSurface& sheet);

// The title and the key line; returns the height.
int DrawSheetHeader(SheetSurface& sheet, const T_Command_DEVICE& config);

// The GPRS identifier and the four parts of the GPRS key, one under the other.
int GprsBlocksHeight(const SheetSurface& sheet);
void DrawGprsBlocks(SheetSurface& sheet, const T_Command_DEVICE& config, int x, int y);

// The print date at the left and the signature line at the right, both with their bottom at y.
void DrawDateAndSignature(SheetSurface& sheet, int y, std::string_view date);

}  // namespace zhelvin
