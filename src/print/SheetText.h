#pragma once
// The small shared types of the sheet's blocks: one text of a line, and a
// block's size.
#include <string>

#include "print/SheetCanvas.h"

namespace zhelvin {

// Where the text starts, counted in character widths from the block's left
// edge, what it says (Windows-1251) and its style.
struct SheetText {
  double at;
  std::string text;
  TextStyle style;
};

// The size of a block of the sheet, in sheet units.
struct BlockSize {
  int width;
  int height;
};

}  // namespace zhelvin
