#include "print/ConfigSheet.h"

#include <algorithm>

#include "print/MeasuringCanvas.h"
#include "print/SheetBlocks.h"
#include "print/SheetTables.h"

namespace zhelvin {

namespace {

BlockSize SizeOf(const SheetSurface& sheet, const TableForm& table) { return TableSize(sheet, table); }
BlockSize SizeOf(const SheetSurface& sheet, const LabelBlockForm& block) { return LabelBlockSize(sheet, block); }

// A block of labels never grows.
int NameGrowth(const SheetSurface&, const T_Command_DEVICE&, const LabelBlockForm&, int) { return 0; }

// A table keeps its texts in its cells, its name column widened by `growth`;
// a block's values end before `right`.
void Draw(SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int x, int y, int,
          int growth) {
  DrawTable(sheet, config, table, x, y, growth);
}
void Draw(SheetSurface& sheet, const T_Command_DEVICE& config, const LabelBlockForm& block, int x, int y, int right,
          int) {
  DrawLabelBlock(sheet, config, block, x, y, right);
}

// The room the page leaves right of a row of blocks `width` wide.
int RoomRightOf(const SheetSurface& sheet, int width) { return sheet.PrintableRight() - sheet.Clearance() - width; }

struct RowOfTwo {
  int bottom;  // of the taller block
  int leftHeight;
  int rightWidth;
  int rightHeight;
};

// Two blocks side by side at y, the second `gap` to the right of the first;
// the first block's texts end a blank before the second. The first block's
// names take the room the page leaves right of the second.
template <typename Left, typename Right>
RowOfTwo DrawRow(SheetSurface& sheet, const T_Command_DEVICE& config, int y, const Left& left, const Right& right,
                 int gap) {
  BlockSize l = SizeOf(sheet, left);
  const BlockSize r = SizeOf(sheet, right);
  const int growth = NameGrowth(sheet, config, left, RoomRightOf(sheet, l.width + gap + r.width));
  l.width += growth;
  const int bottom = y + std::max(l.height, r.height);
  const int rightX = l.width + gap;
  sheet.KeepOnOnePage(y, bottom);
  Draw(sheet, config, left, 0, y, rightX - sheet.W(), growth);
  Draw(sheet, config, right, rightX, y, sheet.PageWidth(), 0);
  return {bottom, l.height, r.width, r.height};
}

// The three key tables side by side, their headers on one line, parted by
// thick lines; all three widen their name columns alike, into the room the
// page leaves; returns the bottom.
int DrawKeysRow(SheetSurface& sheet, const T_Command_DEVICE& config, int y) {
  const int L = sheet.L();
  const int tables = static_cast<int>(KeyTables.size());
  const int room = RoomRightOf(sheet, tables * TableSize(sheet, KeyTables[0]).width) / tables;
  int growth = 0;
  for (const TableForm& table : KeyTables) growth = std::max(growth, NameGrowth(sheet, config, table, room));
  const BlockSize size = TableSize(sheet, KeyTables[0], growth);
  sheet.KeepOnOnePage(y, y + size.height);
  for (int column = 0; column < tables; ++column)
    DrawTable(sheet, config, KeyTables[static_cast<std::size_t>(column)], column * size.width,
              column == 0 ? y : y + L, growth);
  for (int column = 1; column < tables; ++column)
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
