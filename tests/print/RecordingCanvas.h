#pragma once
// A canvas that keeps what the sheet draws, for the tests to look at. At its
// 250 dots per inch a device pixel is a sheet unit; its font has the metrics
// of Courier New 11 points there: every character 23 wide, lines 43 high.
#include <string>
#include <string_view>
#include <vector>

#include "print/SheetCanvas.h"

namespace zhelvin::test {

struct DrawnText {
  int page;  // from 0
  int x;
  int y;
  std::string text;  // Windows-1251
  TextStyle style;
};

struct DrawnShape {
  enum Kind { Line, Frame, Shade };
  int page;
  Kind kind;
  int x1, y1, x2, y2;
  int penWidth;  // 0 for shades
};

class RecordingCanvas final : public SheetCanvas {
 public:
  static constexpr int CharWidth = 23;
  static constexpr int LineHeight = 43;
  static constexpr int A4Width = 2067;   // 210 mm at 250 dots per inch
  static constexpr int A4Height = 2923;  // 297 mm

  explicit RecordingCanvas(int pageHeight = A4Height, int offset = 0, int pageWidth = A4Width)
      : pageWidth_(pageWidth), pageHeight_(pageHeight), offset_(offset) {}

  // The printable area of an A4 sheet in a printer that cannot print the
  // outer 5 mm, as the PDF pages have it.
  static RecordingCanvas PrintableA4() {
    constexpr int margin = 49;  // 5 mm
    return RecordingCanvas(A4Height - 2 * margin, margin, A4Width - 2 * margin);
  }

  int DotsPerInchX() const override { return 250; }
  int DotsPerInchY() const override { return 250; }
  int PhysicalOffsetX() const override { return offset_; }
  int PhysicalOffsetY() const override { return offset_; }
  int PageWidth() const override { return pageWidth_; }
  int PageHeight() const override { return pageHeight_; }
  int TextWidth(std::string_view text, TextStyle) const override { return static_cast<int>(text.size()) * CharWidth; }
  int TextHeight(std::string_view, TextStyle) const override { return LineHeight; }

  void Text(int x, int y, std::string_view text, TextStyle style) override {
    texts.push_back({pages - 1, x, y, std::string(text), style});
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    shapes.push_back({pages - 1, DrawnShape::Line, x1, y1, x2, y2, penWidth});
  }
  void Frame(int x1, int y1, int x2, int y2) override {
    shapes.push_back({pages - 1, DrawnShape::Frame, x1, y1, x2, y2, 2});
  }
  void Shade(int x1, int y1, int x2, int y2) override {
    shapes.push_back({pages - 1, DrawnShape::Shade, x1, y1, x2, y2, 0});
  }
  void NewPage() override { ++pages; }

  // The one text drawn with exactly these bytes; fails the test when there is none or more than one.
  const DrawnText& Find(std::string_view text) const;
  // The texts whose bottom is at y on the page, left to right.
  std::vector<DrawnText> TextsOnLine(int page, int y) const;

  std::vector<DrawnText> texts;
  std::vector<DrawnShape> shapes;
  int pages = 1;

 private:
  int pageWidth_;
  int pageHeight_;
  int offset_;
};

}  // namespace zhelvin::test
