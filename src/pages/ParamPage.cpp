/*
 * Gives a page its focus memory: showEvent copies the remembered control, and RestoreFocus works
 * from that copy, so it has to run after the page is shown.
 */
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

void TParamPage::RestoreFocus() {
  QWidget* control = rememberedWhenShown_;
  if (control != nullptr && control->isEnabled() && control->isVisible()) {
    remembered_ = control;
    control->setFocus(Qt::OtherFocusReason);
    return;
  }
  remembered_ = nullptr;
  // Focus held by a control outside this page is left alone.
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
    focused->clearFocus();
}

}  // namespace zhelvin
