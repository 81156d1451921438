#include "app/RulesAdapter.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>

#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/ModalRunner.h"
#include "pages/CheckList.h"
#include "pages/RecordList.h"

namespace zhelvin {

namespace {

// The length is passed because a string_view need not end in a null character.
QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<int>(name.size())); }

constexpr const char* GprsEqualName = "CB_GPRS_Equal";

}  // namespace

TRulesAdapter::TRulesAdapter(TForm2& window, TFormErrorMessage& errorDialog, ModalRunner& runner)
    : window_(window), errorDialog_(errorDialog), runner_(runner) {}

// The form picks the dialog's layout, and OfferDefault additionally sets the flag of
// SetErrorContinue. A result other than ModalOk or ModalRetry counts as Cancel.
Answer TRulesAdapter::ShowRuleError(std::string_view error, std::string_view recommendation, ErrorForm form) {
  if (form == ErrorForm::Plain)
    errorDialog_.SetMessages(error, recommendation, false, true);
  else
    errorDialog_.SetErrorContinue(error, recommendation, form == ErrorForm::OfferDefault);
  switch (runner_.ShowModal(errorDialog_)) {
    case ModalOk: return Answer::Default;
    case ModalRetry: return Answer::Fix;
    default: return Answer::Cancel;
  }
}

TParamPage* TRulesAdapter::PageNamed(std::string_view name) const {
  for (int id = 0; id < PageCount; ++id)
    if (window_.Page(PageId(id))->objectName() == Name(name)) return window_.Page(PageId(id));
  return nullptr;
}

void TRulesAdapter::RedrawPage(std::string_view page) {
  if (TParamPage* shown = PageNamed(page)) shown->Redraw();
}

bool TRulesAdapter::IsPageShown(std::string_view page) const {
  // CreatePages gives the tab control this name; the result is used without a null check.
  const auto* pages = window_.findChild<QTabWidget*>(QStringLiteral("PagesParam"));
  return pages->currentWidget() != nullptr && pages->currentWidget()->objectName() == Name(page);
}

void SelectTargetRow(TParamPage& page, const ControlTarget& target) {
  if (target.list.empty()) return;
  // A record list shows the selected record's values; a check list selects
  // its remembered row when the focus enters it; any other list keeps the
  // row as its current one.
  if (auto* records = page.findChild<TRecordList*>(Name(target.list))) {
    records->Select(target.row + 1);
  } else if (auto* checks = page.findChild<TCheckList*>(Name(target.list))) {
    checks->Remember(target.row);
    if (checks->hasFocus()) checks->clearFocus();  // so that the focus enters it anew
  } else if (auto* list = page.findChild<QListWidget*>(Name(target.list))) {
    list->setCurrentRow(target.row);
  }
}

void TRulesAdapter::GotoItem(const ControlTarget& target) {
  TParamPage* page = PageNamed(target.page);
  if (page == nullptr) return;
  SelectTargetRow(*page, target);
  window_.GotoItem(page, page->findChild<QWidget*>(QString::fromStdString(target.control)));
}

// A missing check box counts as unchecked.
bool TRulesAdapter::IsGprsEqual() const {
  const auto* equal = window_.findChild<QCheckBox*>(QLatin1String(GprsEqualName));
  return equal != nullptr && equal->isChecked();
}

void TRulesAdapter::ClearGprsEqual() {
  if (auto* equal = window_.findChild<QCheckBox*>(QLatin1String(GprsEqualName))) equal->setChecked(false);
}

}  // namespace zhelvin
