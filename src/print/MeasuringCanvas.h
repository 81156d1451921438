#pragma once
// A canvas that measures like another one and draws nothing: the sheet laid
// out on it once tells how many pages it takes before it is drawn for real.
#include "print/SheetCanvas.h"

namespace zhelvin {

class MeasuringCanvas final : public SheetCanvas {
 public:
  explicit MeasuringCanvas(const SheetCanvas& measured) : measured_(measured) {}

  int DotsPerInchX() const override { return measured_.DotsPerInchX(); }
  int DotsPerInchY() const override { return measured_.DotsPerInchY(); }
  int PhysicalOffsetX() const override { return measured_.PhysicalOffsetX(); }
  int PhysicalOffsetY() const override { return measured_.PhysicalOffsetY(); }
  int PageWidth() const override { return measured_.PageWidth(); }
  int PageHeight() const override { return measured_.PageHeight(); }
  int TextWidth(std::string_view text, TextStyle style) const override { return measured_.TextWidth(text, style); }
  int TextHeight(std::string_view text, TextStyle style) const override { return measured_.TextHeight(text, style); }

  void Text(int, int, std::string_view, TextStyle) override {}
  void Line(int, int, int, int, int) override {}
  void Frame(int, int, int, int) override {}
  void Shade(int, int, int, int) override {}
  void NewPage() override {}

 private:
  const SheetCanvas& measured_;
};

}  // namespace zhelvin
