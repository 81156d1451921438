#pragma once
// Glyph buttons: buttons whose face (a picture and the caption) is drawn at
// run time from the window's picture list and caption list, selected by the
// button's tag, on a yellow background while the button has the focus.
#include <QImage>
#include <QPushButton>
#include <string_view>
#include <vector>

namespace zhelvin {

enum class GlyphLayout { PictureLeft, PictureTop };

// A window's pictures (picture tag - 1 for tag) and captions (caption |tag| - 1
// for tag), Windows-1251.
struct GlyphSet {
  std::vector<QImage> pictures;
  std::vector<std::string_view> captions;
};

class TGlyphButton : public QPushButton {
  Q_OBJECT
 public:
  TGlyphButton(int tag, GlyphLayout layout, const GlyphSet& glyphs, QWidget* parent);

  int Tag() const { return tag_; }
  GlyphLayout Layout() const { return layout_; }
  const GlyphSet& Glyphs() const { return glyphs_; }
  // The face last drawn: (width - 6) x (height - 6) pixels, shown inside the button's frame.
  const QImage& Face() const { return face_; }
  void SetFace(QImage face);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enabled or disabled, a drawn face is drawn again: its caption takes the
  // text colour of the button's new state.
  void changeEvent(QEvent* event) override;

 private:
  int tag_;
  GlyphLayout layout_;
  const GlyphSet& glyphs_;
  QImage face_;
};

// Draws one face: the picture of the button's tag (its top-left colour is
// transparent and frames the face) or a red frame without it, and the caption.
void DrawButtonFace(TGlyphButton& button, const std::vector<QImage>& imageList, const QColor& background,
                    const QString& caption);

// Every glyph button of the window with a non-zero tag, last to first, with
// its caption; the one holding the window's focus highlighted.
void DrawButtonFaces(QWidget* window);

// Focus entered / left: the face again, highlighted or normal.
void Event_ButtonEnter(TGlyphButton* button);
void Event_ButtonExit(TGlyphButton* button);

}  // namespace zhelvin
