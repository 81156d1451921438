#pragma once
// The rules' way into the window: the error dialog with its answers, page
// redraws, and the way to the control that must be fixed, with the line of a
// list page selected first.
#include "validation/RulesUi.h"

class QWidget;

namespace zhelvin {

class ModalRunner;
class TForm2;
class TFormErrorMessage;
class TParamPage;

// The target's line of its list selected, as the user's click would, before
// its control is focused; nothing when the target is in no list.
void SelectTargetRow(TParamPage& page, const ControlTarget& target);

class TRulesAdapter final : public RulesUi {
 public:
  TRulesAdapter(TForm2& window, TFormErrorMessage& errorDialog, ModalRunner& runner);

  Answer ShowRuleError(std::string_view error, std::string_view recommendation, ErrorForm form) override;
  void RedrawPage(std::string_view page) override;
  bool IsPageShown(std::string_view page) const override;
  void GotoItem(const ControlTarget& target) override;
  bool IsGprsEqual() const override;
  void ClearGprsEqual() override;

 private:
  // The page whose tab sheet has the name; null for none.
  TParamPage* PageNamed(std::string_view name) const;

  TForm2& window_;
  TFormErrorMessage& errorDialog_;
  ModalRunner& runner_;
};

}  // namespace zhelvin
