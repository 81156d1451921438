#include "input/Highlight.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QVariant>

#include "input/Colors.h"
#include "input/GlyphButton.h"
#include "input/StaticText.h"

namespace zhelvin {

namespace {

// Where a control keeps a normal colour of its own.
constexpr const char* NormalColourProperty = "zhelvinNormalColour";

enum class ControlKind { Unchanged, FaceColoured, WindowColoured };

ControlKind KindOf(const QWidget* control) {
  if (qobject_cast<const TStaticText*>(control) != nullptr) return ControlKind::Unchanged;
  if (qobject_cast<const QLabel*>(control) != nullptr || qobject_cast<const QRadioButton*>(control) != nullptr ||
      qobject_cast<const QCheckBox*>(control) != nullptr || qobject_cast<const QSlider*>(control) != nullptr)
    return ControlKind::FaceColoured;
  if (qobject_cast<const QLineEdit*>(control) != nullptr || qobject_cast<const QAbstractItemView*>(control) != nullptr ||
      qobject_cast<const QComboBox*>(control) != nullptr)
    return ControlKind::WindowColoured;
  return ControlKind::Unchanged;
}

void PaintBackground(QWidget* control, ControlKind kind, const QColor& colour) {
  QPalette palette = control->palette();
  if (kind == ControlKind::FaceColoured) {
    // Labels fill from the Window colour, check and radio boxes from the Button colour.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    control->setAutoFillBackground(true);
  } else {
    palette.setColor(QPalette::Base, colour);
    // A combo box that cannot be typed into draws its face with the button colour.
    if (qobject_cast<const QComboBox*>(control) != nullptr) palette.setColor(QPalette::Button, colour);
  }
  control->setPalette(palette);
}

}  // namespace

void HighlightControl(QWidget* control, int mode, const QColor& colour) {
  if (control == nullptr) return;
  const ControlKind kind = KindOf(control);
  if (kind == ControlKind::Unchanged) return;
  QColor chosen = colour;
  if (mode == HighlightEnter) chosen = QColor(FocusYellow);
  if (mode == HighlightExit) {
    const QVariant own = control->property(NormalColourProperty);
    chosen = own.isValid() ? own.value<QColor>()
                           : kind == ControlKind::FaceColoured ? ButtonFaceColor() : WindowColor();
  }
  PaintBackground(control, kind, chosen);
}

void SetNormalColour(QWidget* control, const QColor& colour) {
  control->setProperty(NormalColourProperty, colour);
  HighlightControl(control, HighlightExit);
}

void Event_Enter(QWidget* control) {
  HighlightControl(control, HighlightEnter);
  if (auto* button = qobject_cast<TGlyphButton*>(control)) Event_ButtonEnter(button);
}

void Event_Exit(QWidget* control) {
  HighlightControl(control, HighlightExit);
  if (auto* button = qobject_cast<TGlyphButton*>(control)) Event_ButtonExit(button);
}

FocusConventions::FocusConventions(QWidget* window, std::function<void(QWidget*)> onEnter)
    : window_(window), onEnter_(std::move(onEnter)) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) { FocusChanged(now); });
}

void FocusConventions::FocusChanged(QWidget* now) {
  if (now != nullptr && now->window() == window_) {
    if (highlighted_ != nullptr && highlighted_ != now) Event_Exit(highlighted_);
    if (onEnter_) onEnter_(now);
    Event_Enter(now);
    highlighted_ = now;
  } else if (now == nullptr && QApplication::activeWindow() == window_ && highlighted_ != nullptr) {
    Event_Exit(highlighted_);
    highlighted_ = nullptr;
  }
}

}  // namespace zhelvin
