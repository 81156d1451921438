/*
 * Composes a button's face as an image and shows it inside the frame that the style draws.
 * DrawButtonFaces, the enter and exit handlers and a change of enabled state go through DrawFace,
 * which picks background and caption, to DrawButtonFace, which paints a fresh image and hands it
 * to SetFace. paintEvent composes nothing: it shows the stored face, so a new caption or
 * background appears only after another drawing call. These routes pass over buttons with tag 0.
 */
#include "input/GlyphButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstdlib>

#include "input/Colors.h"
#include "platform/Win1251.h"

namespace zhelvin {

namespace {

constexpr int FaceMargin = 3;  // the button's own frame around the face, on every side

// The picture with its transparent colour replaced by the background.
QImage OverBackground(const QImage& picture, QRgb transparent, const QColor& background) {
  // The conversion gives one 32-bit QRgb per pixel, which the scan line cast below relies on, and
  // the writes go to this copy, so the shared picture keeps its transparent colour for the next
  // drawing.
  QImage result = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb replacement = background.rgb();
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] | 0xFF000000u) == transparent) line[x] = replacement | 0xFF000000u;
  }
  return result;
}

QString CaptionOf(const TGlyphButton& button) {
  // Tag -3 selects caption 2, as tag 3 does, but gets no picture in DrawButtonFace. Tag 0 gives
  // -1, which wraps to a huge index and so yields an empty caption.
  const auto index = static_cast<std::size_t>(std::abs(button.Tag()) - 1);
  const auto& captions = button.Glyphs().captions;
  return index < captions.size() ? platform::FromWin1251(captions[index]) : QString();
}

void DrawFace(TGlyphButton& button, bool highlighted) {
  DrawButtonFace(button, button.Glyphs().pictures, highlighted ? QColor(FocusYellow) : ButtonFaceColor(),
                 CaptionOf(button));
}

}  // namespace

// The glyph set is kept by reference and its captions are views, so the set and the caption text
// must outlive the button.
TGlyphButton::TGlyphButton(int tag, GlyphLayout layout, const GlyphSet& glyphs, QWidget* parent)
    : QPushButton(parent), tag_(tag), layout_(layout), glyphs_(glyphs) {}

void TGlyphButton::SetFace(QImage face) {
  face_ = std::move(face);
  update();
}

void TGlyphButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // The null test leaves a button without a face until its first explicit drawing.
  if (event->type() == QEvent::EnabledChange && tag_ != 0 && !face_.isNull())
    DrawFace(*this, window()->focusWidget() == this);
}

void TGlyphButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);
  if (face_.isNull()) return;
  if (isEnabled()) {
    painter.drawImage(FaceMargin, FaceMargin, face_);
    return;
  }
  // A disabled button shows its face greyed, as the style greys a disabled icon.
  painter.drawPixmap(FaceMargin, FaceMargin,
                     style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(face_), &option));
}

void DrawButtonFace(TGlyphButton& button, const std::vector<QImage>& imageList, const QColor& background,
                    const QString& caption) {
  button.setText(QString());
  const int W = button.width() - 2 * FaceMargin;
  const int H = button.height() - 2 * FaceMargin;
  if (W <= 0 || H <= 0) return;
  QImage face(W, H, QImage::Format_RGB32);
  QPainter painter(&face);

  const int tag = button.Tag();
  const bool hasPicture = tag > 0 && imageList.size() >= static_cast<std::size_t>(tag);
  const QImage* picture = hasPicture ? &imageList[static_cast<std::size_t>(tag - 1)] : nullptr;
  const int w = picture != nullptr ? picture->width() : 0;
  const int h = picture != nullptr ? picture->height() : 0;
  const QRgb frame = picture != nullptr ? picture->pixel(0, 0) : FrameRed;
  face.fill(frame);
  // Both corners are inclusive: with W = 90 the fill covers columns 2 to 87 and leaves two frame
  // pixels on each side.
  painter.fillRect(QRect(QPoint(2, 2), QPoint(W - 3, H - 3)), background);

  const bool onTop = button.Layout() == GlyphLayout::PictureTop;
  if (picture != nullptr) {
    QPoint place((W - w) / 2, (H - h) / 2);
    if (!caption.isEmpty()) place = onTop ? QPoint((W - w) / 2, 6) : QPoint(4, (H - h) / 2 + 1);
    painter.drawImage(place, OverBackground(*picture, frame, background));
  }

  if (!caption.isEmpty()) {
    constexpr int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    painter.setFont(button.font());
    const QRect measured = QFontMetrics(button.font()).boundingRect(QRect(0, 0, onTop ? W : W - w, 0), flags, caption);
    const int tw = measured.width();
    const int th = measured.height();
    // With the picture at the left, H = 32 and w = 24 start the text at x = 16 + 24 - 5 = 35, past
    // the picture that ends at 4 + 24 = 28.
    const QPoint shift = onTop ? QPoint((W - tw) / 2, H - 5 * (th / 4) - 2) : QPoint(H / 2 + w - 5, (H - th) / 2);
    painter.setPen(button.palette().color(QPalette::ButtonText));
    painter.drawText(QRect(shift, QSize(tw, th)), flags, caption);
  }
  // The painter must let go of the image before the image is moved away.
  painter.end();
  button.SetFace(std::move(face));
}

void DrawButtonFaces(QWidget* window) {
  const QList<TGlyphButton*> buttons = window->findChildren<TGlyphButton*>();
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if ((*it)->Tag() != 0) DrawFace(**it, window->focusWidget() == *it);
}

void Event_ButtonEnter(TGlyphButton* button) {
  if (button->Tag() != 0) DrawFace(*button, true);
}

void Event_ButtonExit(TGlyphButton* button) {
  if (button->Tag() != 0) DrawFace(*button, false);
}

}  // namespace zhelvin
