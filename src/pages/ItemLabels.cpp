#include "pages/ItemLabels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

// One line, without the marks a caption carries for its look.
QString Cleaned(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.remove(QLatin1Char('&'));
  text = text.simplified();
  while (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

QString GroupTitle(const QWidget* widget) {
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
    if (const auto* group = qobject_cast<const QGroupBox*>(parent); group != nullptr && !group->title().isEmpty())
      return Cleaned(group->title());
  return {};
}

QString CaptionOf(const QWidget* control) {
  const QWidget* page = control->window();
  for (const QLabel* label : page->findChildren<QLabel*>())
    if (label->buddy() == control && !Cleaned(label->text()).isEmpty()) return Cleaned(label->text());
  return {};
}

// The widget a label is looked for at: a choice group's first button.
const QWidget* LabelledWidget(const QObject* control) {
  if (const auto* group = qobject_cast<const QButtonGroup*>(control))
    return group->buttons().isEmpty() ? nullptr : group->buttons().front();
  return qobject_cast<const QWidget*>(control);
}

bool HasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString OwnLabel(const QObject* control) {
  const QWidget* widget = LabelledWidget(control);
  if (widget == nullptr) return {};
  if (!widget->accessibleName().isEmpty()) return Cleaned(widget->accessibleName());
  // A choice group is named by its group box, each of its buttons by its own text.
  if (qobject_cast<const QButtonGroup*>(control) != nullptr)
    if (QString title = GroupTitle(widget); !title.isEmpty()) return title;
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button != nullptr && !Cleaned(button->text()).isEmpty())
    return Cleaned(button->text());
  if (QString caption = CaptionOf(widget); !caption.isEmpty()) return caption;
  return GroupTitle(widget);
}

}  // namespace

QString ControlLabel(const QObject* control) {
  const QString label = OwnLabel(control);
  if (label.isEmpty() || HasLetters(label)) return label;
  const QString group = GroupLabel(control);
  return group.isEmpty() || group == label ? label : group + QLatin1Char(' ') + label;
}

QString GroupLabel(const QObject* control) {
  const QWidget* widget = LabelledWidget(control);
  return widget == nullptr ? QString() : GroupTitle(widget);
}

QString ShownChoice(const QObject* control, int value) {
  if (const auto* group = qobject_cast<const QButtonGroup*>(control)) {
    const QAbstractButton* button = group->button(value);
    return button == nullptr ? QString() : Cleaned(button->text());
  }
  if (const auto* list = qobject_cast<const QComboBox*>(control))
    return value >= 0 && value < list->count() ? list->itemText(value) : QString();
  if (qobject_cast<const QCheckBox*>(control) != nullptr)
    return platform::FromWin1251(value != 0 ? "да"_w : "нет"_w);
  return {};
}

}  // namespace zhelvin
