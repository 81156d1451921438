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
#include <vector>

#include "input/Colors.h"
#include "input/GlyphButton.h"
#include "input/StaticText.h"

namespace zhelvin {

namespace {

// Where a control keeps a normal colour of its own.
constexpr const char* NormalColourProperty = "zhelvinNormalColour";
// Where a control keeps its own look while it wears a highlight: the palette
// and whether it filled its background.
constexpr const char* OwnPaletteProperty = "zhelvinOwnPalette";
constexpr const char* OwnFillProperty = "zhelvinOwnFill";

enum class ControlKind { Unchanged, FaceColoured, WindowColoured };

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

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

// The palette roles a background colour goes into.
std::vector<QPalette::ColorRole> BackgroundRoles(const QWidget* control, ControlKind kind) {
  // Labels fill from the Window colour, check and radio boxes from the Button colour.
  if (kind == ControlKind::FaceColoured) return {QPalette::Window, QPalette::Button};
  // A combo box that cannot be typed into draws its face with the button colour.
  if (qobject_cast<const QComboBox*>(control) != nullptr) return {QPalette::Base, QPalette::Button};
  return {QPalette::Base};
}

void PaintBackground(QWidget* control, ControlKind kind, const QColor& colour) {
  QPalette palette = control->palette();
  for (const QPalette::ColorRole role : BackgroundRoles(control, kind)) palette.setColor(role, colour);
  if (kind == ControlKind::FaceColoured) control->setAutoFillBackground(true);
  control->setPalette(palette);
}

// The control's own look is kept once, before the first highlight covers it.
void KeepOwnLook(QWidget* control) {
  if (control->property(OwnPaletteProperty).isValid()) return;
  control->setProperty(OwnPaletteProperty, control->palette());
  control->setProperty(OwnFillProperty, control->autoFillBackground());
}

// The look the control had before it was highlighted, exactly: its background
// colours in every state (a disabled edit looks disabled again) and whether it
// filled its background at all (a check box draws none of its own on a page).
// Colours of other roles, which the pages may have changed meanwhile, stay.
void RestoreOwnLook(QWidget* control, ControlKind kind) {
  const QVariant own = control->property(OwnPaletteProperty);
  if (!own.isValid()) return;
  const auto ownPalette = own.value<QPalette>();
  QPalette palette = control->palette();
  for (const QPalette::ColorRole role : BackgroundRoles(control, kind))
    for (const QPalette::ColorGroup group : Groups) palette.setColor(group, role, ownPalette.color(group, role));
  control->setPalette(palette);
  control->setAutoFillBackground(control->property(OwnFillProperty).toBool());
  control->setProperty(OwnPaletteProperty, QVariant());
  control->setProperty(OwnFillProperty, QVariant());
}

}  // namespace

void HighlightControl(QWidget* control, int mode, const QColor& colour) {
  if (control == nullptr) return;
  const ControlKind kind = KindOf(control);
  if (kind == ControlKind::Unchanged) return;
  if (mode == HighlightExit) {
    RestoreOwnLook(control, kind);
    const QVariant normal = control->property(NormalColourProperty);
    if (normal.isValid()) PaintBackground(control, kind, normal.value<QColor>());
    return;
  }
  KeepOwnLook(control);
  PaintBackground(control, kind, mode == HighlightEnter ? QColor(FocusYellow) : colour);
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
