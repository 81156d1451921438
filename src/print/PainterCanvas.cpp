/*
 * Paints the sheet's texts, lines and rectangles with a QPainter, converting Windows-1251 to Qt
 * strings both when measuring and when drawing. Fonts and their metrics are made once, one per
 * style, so a measured width belongs to the very font the text is drawn in. Each drawing call sets
 * the pen, font or brush it depends on, so the calls may come in any order.
 */
#include "print/PainterCanvas.h"

#include <QPen>

#include "platform/Win1251.h"

namespace zhelvin {

namespace {

QFont SheetFont(TextStyle style) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(11);
  font.setBold(style != TextStyle::Normal);
  font.setUnderline(style == TextStyle::BoldUnderlined);
  return font;
}

// The enumerators' order, 0 to 2, must match the order in which the constructor fills the fonts
// and metrics.
std::size_t Index(TextStyle style) { return static_cast<std::size_t>(style); }

}  // namespace

// The metrics are made from the fonts, so fonts_ must stay declared before metrics_; the device
// makes them measure in its own pixels.
PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter),
      device_(device),
      offset_(device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft()),
      fonts_{SheetFont(TextStyle::Normal), SheetFont(TextStyle::Bold), SheetFont(TextStyle::BoldUnderlined)},
      metrics_{QFontMetrics(fonts_[0], &device), QFontMetrics(fonts_[1], &device), QFontMetrics(fonts_[2], &device)} {
  painter_.setBackgroundMode(Qt::TransparentMode);
}

int PainterCanvas::TextWidth(std::string_view text, TextStyle style) const {
  return metrics_[Index(style)].horizontalAdvance(platform::FromWin1251(text));
}

// A line of the font is as high as any text in it.
int PainterCanvas::TextHeight(std::string_view, TextStyle style) const { return metrics_[Index(style)].height(); }

void PainterCanvas::Text(int x, int y, std::string_view text, TextStyle style) {
  painter_.setFont(fonts_[Index(style)]);
  painter_.setPen(Qt::black);
  // Qt places text by its baseline, the canvas by its bottom edge: with y 100 and a descent of 20
  // the baseline is 80.
  painter_.drawText(x, y - metrics_[Index(style)].descent(), platform::FromWin1251(text));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2, int penWidth) {
  painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap));
  painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Frame(int x1, int y1, int x2, int y2) {
  painter_.setPen(QPen(Qt::black, 2));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(x1, y1, x2 - x1, y2 - y1);
}

void PainterCanvas::Shade(int x1, int y1, int x2, int y2) {
  painter_.fillRect(x1, y1, x2 - x1, y2 - y1, QColor(192, 192, 192));
}

}  // namespace zhelvin
