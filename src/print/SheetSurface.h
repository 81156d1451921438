#pragma once
// The configuration sheet's own units over a canvas. A sheet unit is a tenth
// of a sheet millimetre, a sheet millimetre being 1/25 inch; positions are
// taken from the sheet origin, which lies the device's physical offsets
// inside the printable area. L is the height of a line and W the width of a
// character of the sheet's font, both in sheet units.
#include <string_view>

#include "print/SheetCanvas.h"

namespace zhelvin {

// The nearest whole number, halves away from zero.
int RoundHalfAway(double value);

class SheetSurface {
 public:
  explicit SheetSurface(SheetCanvas& canvas);

  int L() const { return lineHeight_; }
  int W() const { return charWidth_; }
  // round(columns × W): a position given in character widths.
  int Columns(double columns) const { return RoundHalfAway(columns * charWidth_); }
  int PageWidth() const { return pageWidth_; }

  int Width(std::string_view text, TextStyle style) const;

  // An empty text draws nothing.
  void Text(int x, int y, std::string_view text, TextStyle style);
  void Line(int x1, int y1, int x2, int y2, int penWidth);
  void Frame(int x1, int y1, int x2, int y2);
  void Shade(int x1, int y1, int x2, int y2);

  // The sheet is taller than a page at its size: a part of it from top to
  // bottom that would run past the printable area goes whole onto a new
  // page, with its top at the top of that page, and the rest follows it.
  // Nothing is cut off; a part taller than a page starts a page of its own.
  void KeepOnOnePage(int top, int bottom);

 private:
  int DeviceX(int x) const;
  int DeviceY(int y) const;
  int FromDeviceX(int pixels) const;
  int FromDeviceY(int pixels) const;

  SheetCanvas& canvas_;
  double pixelsPerMmX_;
  double pixelsPerMmY_;
  int originX_;
  int originY_;
  int pageWidth_;
  int lineHeight_;
  int charWidth_;
  int pageTop_ = 0;  // the sheet position at the top of the current page
};

}  // namespace zhelvin
