#pragma once
// The surface the configuration sheet is drawn on, in the device's own pixels:
// a printer page, a PDF page, or a recording in the tests. Texts are
// Windows-1251 bytes; every text is set in the sheet's one font, only its
// style changes.
#include <string_view>

namespace zhelvin {

enum class TextStyle { Normal, Bold, BoldUnderlined };

class SheetCanvas {
 public:
  virtual ~SheetCanvas() = default;

  virtual int DotsPerInchX() const = 0;
  virtual int DotsPerInchY() const = 0;
  // Where the printable area lies on the paper: the unprintable margin at the left and at the top.
  virtual int PhysicalOffsetX() const = 0;
  virtual int PhysicalOffsetY() const = 0;
  // The printable area; device pixel (0, 0) is its top-left corner.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;

  virtual int TextWidth(std::string_view text, TextStyle style) const = 0;
  virtual int TextHeight(std::string_view text, TextStyle style) const = 0;

  // The text on a transparent background, its left edge at x and its bottom edge at y.
  virtual void Text(int x, int y, std::string_view text, TextStyle style) = 0;
  // A solid black line penWidth pixels wide.
  virtual void Line(int x1, int y1, int x2, int y2, int penWidth) = 0;
  // The outline of the rectangle in a solid black pen 2 pixels wide; the inside stays as it is.
  virtual void Frame(int x1, int y1, int x2, int y2) = 0;
  // The rectangle filled with silver (192, 192, 192), without an outline.
  virtual void Shade(int x1, int y1, int x2, int y2) = 0;
  // Ends the page; what is drawn next goes onto a new one.
  virtual void NewPage() = 0;
};

}  // namespace zhelvin
