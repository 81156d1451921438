#pragma once
// One text of a sheet line: where it starts, counted in character widths
// from the block's left edge, what it says (Windows-1251) and its style.
#include <string>

#include "print/SheetCanvas.h"

namespace zhelvin {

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
