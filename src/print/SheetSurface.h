#pragma once
// The configuration sheet's own units over a canvas. A sheet unit is a tenth
// of a sheet millimetre, a sheet millimetre being 1/25 inch; positions are
// taken from the sheet origin, which lies the device's physical offsets
// inside the printable area. L is the height of a line and W the width of a
// character of the sheet's font, both in sheet units.
#include <functional>
#include <string>
#include <string_view>

#include "print/SheetCanvas.h"

namespace zhelvin {

// The nearest whole number, halves away from zero.
int RoundHalfAway(double value);

class SheetSurface {
 public:
  // pageCount: how many pages the whole sheet takes, for their numbers
  // (0 while it is not known yet).
  SheetSurface(SheetCanvas& canvas, int pageCount);

  int L() const { return lineHeight_; }
  int W() const { return charWidth_; }
  // round(columns × W): a position given in character widths.
  int Columns(double columns) const { return RoundHalfAway(columns * charWidth_); }
  int PageWidth() const { return pageWidth_; }
  // Where the texts that end at the right of a page end: as far from the
  // page's edge as the signature line.
  int RightEnd() const { return pageWidth_ - 150; }
  // The room a text leaves before a line or a block at its right.
  int Clearance() const { return Columns(0.25); }
  // Where the printable area ends on the right, from the sheet origin.
  int PrintableRight() const;

  int Width(std::string_view text, TextStyle style) const;
  // The text as it fits in the width: whole, or cut short and ended with
  // "…" (an empty text when not even that fits).
  std::string Fitted(std::string_view text, TextStyle style, int width) const;

  // An empty text draws nothing.
  void Text(int x, int y, std::string_view text, TextStyle style);
  // The text fitted between x and right.
  void TextWithin(int x, int y, std::string_view text, TextStyle style, int right);
  void Line(int x1, int y1, int x2, int y2, int penWidth);
  void Frame(int x1, int y1, int x2, int y2);
  void Shade(int x1, int y1, int x2, int y2);

  // The sheet is taller than a page at its size: a part of it from top to
  // bottom that would run past the printable area goes whole onto a new
  // page, below the page's heading, and the rest follows it. Nothing is cut
  // off; a part taller than a page starts a page of its own.
  void KeepOnOnePage(int top, int bottom);
  // What every page after the first carries above its part of the sheet:
  // drawn by `draw` with its bottom line at the given position, `height` tall
  // with the gap under it.
  void SetPageHeading(std::function<void(int bottom)> draw, int height);

  int Page() const { return page_; }  // from 1
  int PageCount() const { return pageCount_; }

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
  int pageCount_;
  int page_ = 1;
  int pageTop_ = 0;     // the sheet position at the top of the current page
  int contentTop_ = 0;  // where the sheet's own parts start on the current page
  std::function<void(int)> heading_;
  int headingHeight_ = 0;
};

}  // namespace zhelvin
