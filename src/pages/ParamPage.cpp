#include "pages/ParamPage.h"

namespace zhelvin {

TParamPage::TParamPage(const char* objectName, PageContext& context) : context_(context) {
  setObjectName(QString::fromLatin1(objectName));
}

void TParamPage::RestoreFocus() {
  if (remembered_ != nullptr && remembered_->isEnabled() && remembered_->isVisible())
    remembered_->setFocus(Qt::OtherFocusReason);
  else
    remembered_ = nullptr;
}

}  // namespace zhelvin
