/*
 * Walks the named children of a page that are not hidden and gathers one line of text per layout
 * fault. LayoutFaults owns the list and passes it to CheckChildren, which appends to it and calls
 * itself for group boxes and plain containers. TextRoom supplies the width that is compared with a
 * control's actual width, using the control's own font and style, so the geometry, fonts and texts
 * must be final before a page is checked.
 */
#include "PageLayout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace zhelvin::test {

namespace {

QString Name(const QWidget* widget) { return widget->objectName(); }

// The room a control's own text needs, or 0 when the control draws no text of its own.
int TextRoom(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    // Wrapped text flows to the width it is given, so no single width can be demanded of it.
    if (label->text().isEmpty() || label->wordWrap()) return 0;
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    // The widest item in the field the style leaves beside the arrow.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // Control width minus field width is what the frame and arrow take. A box 100 wide with a
    // field of 80 and a widest item of 70 needs 70 + 2 + 100 - 80 = 92 pixels.
    return widest + 2 + list->width() - field.width();  // the label keeps a pixel free on each side
  }
  if (qobject_cast<const QAbstractButton*>(&control) != nullptr) return control.sizeHint().width();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    if (group->title().isEmpty()) return 0;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.rect = group->rect();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // QRect::right() is the last pixel inside, so 1 is added to get a width counted from the
    // group's left edge.
    return label.right() + 1;
  }
  return 0;
}

void CheckChildren(const QWidget& parent, QStringList& faults) {
  std::vector<const QWidget*> shown;
  for (const QObject* object : parent.children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    // isHidden() looks at the child's own state and not at its ancestors', so a page behind
    // another tab is still checked.
    if (child == nullptr || child->isHidden() || child->objectName().isEmpty() || child->isWindow()) continue;
    shown.push_back(child);
  }
  for (const QWidget* child : shown) {
    if (!parent.rect().contains(child->geometry()))
      faults << QStringLiteral("%1 reaches beyond %2").arg(Name(child), Name(&parent));
    if (TextRoom(*child) > child->width())
      faults << QStringLiteral("%1 shows %2 of %3 pixels of its text").arg(Name(child)).arg(child->width()).arg(TextRoom(*child));
    // Inside group boxes and plain containers (columns of controls) too.
    if (qobject_cast<const QGroupBox*>(child) != nullptr || child->metaObject() == &QWidget::staticMetaObject)
      CheckChildren(*child, faults);
  }
  // Starting at i + 1 reports a pair once and never compares a control with itself.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults << QStringLiteral("%1 overlaps %2").arg(Name(shown[i]), Name(shown[j]));
}

}  // namespace

QStringList LayoutFaults(const QWidget& page) {
  QStringList faults;
  CheckChildren(page, faults);
  return faults;
}

}  // namespace zhelvin::test
