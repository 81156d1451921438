/*
 * Sizes and draws a block of labelled values from one form, stepping both by the sheet's line
 * height, so the height reserved for it matches the lines drawn.
 */
#include "print/SheetLabelBlock.h"

#include <algorithm>

namespace zhelvin {

BlockSize LabelBlockSize(const SheetSurface& sheet, const LabelBlockForm& block) {
  int width = sheet.Width(block.title, TextStyle::BoldUnderlined);
  for (const LabelledValue& item : block.items) width = std::max(width, sheet.Width(item.label, TextStyle::Normal));
  // One line for the title plus one per item: three items give 4 * L.
  return {width, static_cast<int>(1 + block.items.size()) * sheet.L()};
}

void DrawLabelBlock(SheetSurface& sheet, const T_Command_DEVICE& config, const LabelBlockForm& block, int x, int y,
                    int right) {
  const int L = sheet.L();
  sheet.Text(x, y + L, block.title, TextStyle::BoldUnderlined);
  int bottom = y + L;
  for (const LabelledValue& item : block.items) {
    bottom += L;
    sheet.Text(x, bottom, item.label, TextStyle::Normal);
    sheet.TextWithin(x + sheet.Columns(block.valueAt), bottom, item.value(config), block.valueStyle, right);
  }
}

}  // namespace zhelvin
