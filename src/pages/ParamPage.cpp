#include "pages/ParamPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "pages/RecordList.h"

namespace zhelvin {

TParamPage::TParamPage(PageId page, PageContext& context) : context_(context) {
  setObjectName(QString::fromLatin1(PageCatalogue[page].name));
}

void TParamPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  rememberedWhenShown_ = remembered_;
}

bool TParamPage::RestoreFocus() {
  QWidget* control = rememberedWhenShown_;
  if (control != nullptr && control->isEnabled() && control->isVisible()) {
    remembered_ = control;
    control->setFocus(Qt::OtherFocusReason);
    return true;
  }
  remembered_ = nullptr;
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
    focused->clearFocus();
  return false;
}

QVariant TParamPage::KeptChoices() const {
  QVariantList selected;
  for (const TRecordList* list : findChildren<TRecordList*>()) selected << list->Selected() << list->currentRow();
  return selected;
}

void TParamPage::DrawKeptChoices(const QVariant& kept) {
  // The page was drawn for the records its lists select: those are selected
  // first and the page drawn again for them.
  const QVariantList selected = kept.toList();
  const QList<TRecordList*> lists = findChildren<TRecordList*>();
  if (lists.isEmpty() || selected.size() != 2 * lists.size()) return;
  for (int list = 0; list < lists.size(); ++list)
    lists[list]->Reselect(selected[2 * list].toInt(), selected[2 * list + 1].toInt());
  Redraw();
}

void TParamPage::WatchEdits() {
  const auto tell = [this](QWidget* control) { return [this, control] { emit Edited(control); }; };
  for (QWidget* control : findChildren<QWidget*>()) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) connect(edit, &QLineEdit::textChanged, this, tell(edit));
    if (auto* list = qobject_cast<QListWidget*>(control)) connect(list, &QListWidget::itemChanged, this, tell(list));
    if (auto* box = qobject_cast<QComboBox*>(control))
      connect(box, &QComboBox::currentIndexChanged, this, tell(box));
    if (auto* slider = qobject_cast<QSlider*>(control)) connect(slider, &QSlider::valueChanged, this, tell(slider));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      // A radio button is told when it is checked, not when another one
      // unchecks it; a button that is not checkable acts when clicked.
      const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
      connect(button, &QAbstractButton::toggled, this, [this, button, radio](bool on) {
        if (on || !radio) emit Edited(button);
      });
      if (!button->isCheckable()) connect(button, &QAbstractButton::clicked, this, tell(button));
    }
  }
}

}  // namespace zhelvin
