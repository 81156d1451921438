#include "print/ConfigSheet.h"

#include <algorithm>

#include "print/MeasuringCanvas.h"
#include "print/SheetBlocks.h"
#include "print/SheetTables.h"

namespace zhelvin {

namespace {

BlockSize SizeOf(const SheetSurface& sheet, const TableForm& table) { return TableSize(sheet, table); }
BlockSize SizeOf(const SheetSurface& sheet, const LabelBlockForm& block) { return LabelBlockSize(sheet, block); }

// A table keeps its texts in its cells; a block's values end before `right`.
void Draw(SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int x, int y, int) {
  DrawTable(sheet, config, table, x, y);
}
void Draw(SheetSurface& sheet, const T_Command_DEVICE& config, const LabelBlockForm& block, int x, int y,
          int right) {
  DrawLabelBlock(sheet, config, block, x, y, right);
}

struct RowOfTwo {
  int bottom;  // of the taller block
  int leftHeight;
  int rightWidth;
  int rightHeight;
};

// Two blocks side by side at y, the second `gap` to the right of the first;
// the first block's texts end a blank before the second.
template <typename Left, typename Right>
RowOfTwo DrawRow(SheetSurface& sheet, const T_Command_DEVICE& config, int y, const Left& left, const Right& right,
                 int gap) {
  const BlockSize l = SizeOf(sheet, left);
  const BlockSize r = SizeOf(sheet, right);
  const int bottom = y + std::max(l.height, r.height);
  const int rightX = l.width + gap;
  sheet.KeepOnOnePage(y, bottom);
  Draw(sheet, config, left, 0, y, rightX - sheet.W());
  Draw(sheet, config, right, rightX, y, sheet.PageWidth());
  return {bottom, l.height, r.width, r.height};
}

// The three key tables side by side, their headers on one line, parted by
// thick lines; returns the bottom.
int DrawKeysRow(SheetSurface& sheet, const T_Command_DEVICE& config, int y) {
  const int L = sheet.L();
  const BlockSize size = TableSize(sheet, KeyTables[0]);
  sheet.KeepOnOnePage(y, y + size.height);
  for (std::size_t i = 0; i < KeyTables.size(); ++i) {
    const int column = static_cast<int>(i);
    DrawTable(sheet, config, KeyTables[i], column * size.width, column == 0 ? y : y + L);
  }
  for (int column = 1; column < static_cast<int>(KeyTables.size()); ++column)
    sheet.Line(column * size.width, y + L + 2, column * size.width, y + size.height - 8, 4);
  return y + size.height;
}

// Draws the sheet of pageCount pages (0: not known yet); returns the number
// of pages it took.
int DrawSheet(SheetCanvas& canvas, const T_Command_DEVICE& config, std::string_view date, int pageCount) {
  SheetSurface sheet(canvas, pageCount);
  sheet.SetPageHeading([&](int bottom) { DrawSheetTitle(sheet, config, bottom); }, PageHeadingHeight(sheet));
  const int L = sheet.L();
  const int W = sheet.W();
  const int gap = RoundHalfAway(L / 2.0);

  int y = DrawSheetHeader(sheet, config) + gap;
  y = DrawRow(sheet, config, y, DeviceBlock, BalanceTable, 2 * W).bottom + gap;
  y = DrawRow(sheet, config, y, SignallingBlock, GeneralBlock, 4 * W).bottom + gap;
  y = DrawRow(sheet, config, y, LoopsTable, RelaysTable, 2 * W).bottom + gap;
  y = DrawKeysRow(sheet, config, y) + gap;

  const RowOfTwo sms = DrawRow(sheet, config, y, SmsKeysTable, SmsTable, 2 * W);
  const int band = sms.bottom + gap;
  const int gprsTop = band + L;
  sheet.KeepOnOnePage(gprsTop, gprsTop + GprsBlocksHeight(sheet));
  DrawGprsBlocks(sheet, config, sms.rightWidth + 2 * W, gprsTop);
  y = band + sms.rightHeight + L;

  const BlockSize sim = TableSize(sheet, GprsSimTable);
  sheet.KeepOnOnePage(y, y + sim.height);
  DrawTable(sheet, config, GprsSimTable, 0, y);
  y += sim.height + gap;

  y += DrawRow(sheet, config, y, ServersTable, LinkBlock, 2 * W).leftHeight + 4 * L;
  sheet.KeepOnOnePage(y - L, y);
  DrawDateAndSignature(sheet, y, date);
  return sheet.Page();
}

}  // namespace

// Laid out once without drawing to count the pages, so that each page can
// say "Лист N из M".
void DrawConfigSheet(SheetCanvas& canvas, const T_Command_DEVICE& config, std::string_view date) {
  MeasuringCanvas measuring(canvas);
  DrawSheet(canvas, config, date, DrawSheet(measuring, config, date, 0));
}

}  // namespace zhelvin
