#pragma once
// The sheet's canvas over a QPainter painting a printer's or a PDF writer's
// pages. The sheet's font is "Courier New" 11 points; where the machine has
// no such font, the font system puts a font of the same metrics in its place
// (Liberation Mono on Debian's fontconfig), so the columns stay in place.
#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <array>

#include "print/SheetCanvas.h"

namespace zhelvin {

class PainterCanvas final : public SheetCanvas {
 public:
  // The painter must be active on the device.
  PainterCanvas(QPainter& painter, QPagedPaintDevice& device);

  int DotsPerInchX() const override { return device_.logicalDpiX(); }
  int DotsPerInchY() const override { return device_.logicalDpiY(); }
  int PhysicalOffsetX() const override { return offset_.x(); }
  int PhysicalOffsetY() const override { return offset_.y(); }
  int PageWidth() const override { return device_.width(); }
  int PageHeight() const override { return device_.height(); }

  int TextWidth(std::string_view text, TextStyle style) const override;
  int TextHeight(std::string_view text, TextStyle style) const override;

  void Text(int x, int y, std::string_view text, TextStyle style) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void Frame(int x1, int y1, int x2, int y2) override;
  void Shade(int x1, int y1, int x2, int y2) override;
  void NewPage() override { device_.newPage(); }

 private:
  static constexpr std::size_t Styles = 3;

  QPainter& painter_;
  QPagedPaintDevice& device_;
  QPoint offset_;
  std::array<QFont, Styles> fonts_;
  std::array<QFontMetrics, Styles> metrics_;
};

}  // namespace zhelvin
