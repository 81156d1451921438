#include "pages/ParamPage.h"

#include <QApplication>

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

}  // namespace zhelvin
