#include "print/SheetSurface.h"

#include <cmath>

#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

int RoundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

// The factor 0.04 is 1/25 inch: 600 dots per inch give 24 pixels per sheet millimetre. The scales
// must stay declared before the sizes, whose initialisers already convert with them.
SheetSurface::SheetSurface(SheetCanvas& canvas, int pageCount)
    : canvas_(canvas),
      pixelsPerMmX_(canvas.DotsPerInchX() * 0.04),
      pixelsPerMmY_(canvas.DotsPerInchY() * 0.04),
      originX_(canvas.PhysicalOffsetX()),
      originY_(canvas.PhysicalOffsetY()),
      pageWidth_(FromDeviceX(canvas.PageWidth())),
      lineHeight_(FromDeviceY(canvas.TextHeight("Рр"_w, TextStyle::Normal))),
      charWidth_(FromDeviceX(canvas.TextWidth("0", TextStyle::Normal))),
      pageCount_(pageCount) {}

int SheetSurface::PrintableRight() const {
  // Cut down, so that nothing placed there lies past the last printable pixel.
  return static_cast<int>((canvas_.PageWidth() - originX_) * 10 / pixelsPerMmX_);
}

int SheetSurface::Width(std::string_view text, TextStyle style) const {
  return FromDeviceX(canvas_.TextWidth(text, style));
}

std::string SheetSurface::Fitted(std::string_view text, TextStyle style, int width) const {
  if (Width(text, style) <= width) return std::string(text);
  constexpr std::string_view ellipsis = "…"_w;
  // Drops one more character each round: "abc" tries "ab…", "a…" and at last "…" alone.
  for (std::size_t kept = text.size(); kept-- > 0;) {
    std::string shortened = std::string(text.substr(0, kept)) + std::string(ellipsis);
    if (Width(shortened, style) <= width) return shortened;
  }
  return {};
}

void SheetSurface::Text(int x, int y, std::string_view text, TextStyle style) {
  if (text.empty()) return;
  canvas_.Text(DeviceX(x), DeviceY(y), text, style);
}

void SheetSurface::TextWithin(int x, int y, std::string_view text, TextStyle style, int right) {
  Text(x, y, Fitted(text, style, right - x), style);
}

void SheetSurface::Line(int x1, int y1, int x2, int y2, int penWidth) {
  canvas_.Line(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2), penWidth);
}

void SheetSurface::Frame(int x1, int y1, int x2, int y2) {
  canvas_.Frame(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2));
}

void SheetSurface::Shade(int x1, int y1, int x2, int y2) {
  canvas_.Shade(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2));
}

void SheetSurface::KeepOnOnePage(int top, int bottom) {
  // A part already at the top of its page stays there even when too tall, since a new page would
  // give it no more room.
  if (top <= contentTop_ || DeviceY(bottom) <= canvas_.PageHeight()) return;
  canvas_.NewPage();
  ++page_;
  contentTop_ = top;
  // Leaves the heading's room above the part: top 2000 with a heading of 100 puts sheet position
  // 1900 at the page's top. It is set before heading_ runs, because the heading is drawn through
  // DeviceY too.
  pageTop_ = top - headingHeight_;
  if (heading_) heading_(pageTop_ + lineHeight_);
}

void SheetSurface::SetPageHeading(std::function<void(int bottom)> draw, int height) {
  heading_ = std::move(draw);
  headingHeight_ = height;
}

int SheetSurface::DeviceX(int x) const { return originX_ + static_cast<int>(x * pixelsPerMmX_ / 10); }

// The cast cuts the fraction off, while FromDeviceY rounds: at 24 pixels per millimetre, 7 units
// below the page's top are 16.8, so 16 pixels.
int SheetSurface::DeviceY(int y) const { return originY_ + static_cast<int>((y - pageTop_) * pixelsPerMmY_ / 10); }

int SheetSurface::FromDeviceX(int pixels) const { return RoundHalfAway(pixels * 10 / pixelsPerMmX_); }

int SheetSurface::FromDeviceY(int pixels) const { return RoundHalfAway(pixels * 10 / pixelsPerMmY_); }

}  // namespace zhelvin
