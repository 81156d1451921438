#pragma once
// The form of the sheet's blocks of labelled values: a bold underlined title
// line, then one line per item with its label and, in one column, its value.
// The block is as wide as the widest of its title and labels.
#include <span>
#include <string>
#include <string_view>

#include "model/CommandDevice.h"
#include "print/SheetSurface.h"
#include "print/SheetText.h"

namespace zhelvin {

struct LabelledValue {
  std::string_view label;
  std::string (*value)(const T_Command_DEVICE& config);
};

struct LabelBlockForm {
  std::string_view title;
  double valueAt;  // character widths from the block's left edge
  TextStyle valueStyle;
  std::span<const LabelledValue> items;
};

BlockSize LabelBlockSize(const SheetSurface& sheet, const LabelBlockForm& block);
// The values end before `right`, shortened where they would run past it.
void DrawLabelBlock(SheetSurface& sheet, const T_Command_DEVICE& config, const LabelBlockForm& block, int x, int y,
                    int right);

}  // namespace zhelvin
