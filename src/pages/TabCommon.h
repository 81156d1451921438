#pragma once
// The page "TabCommon" ("Общие"): the configuration keys, the remote-control
// password, the SIM cards' own numbers and the balance control of both SIM cards.
#include <vector>

#include "app/input/Controls.h"
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabCommon final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabCommon(PageContext& context);

  void Redraw_Common();
  void UnLoad_Common();

 private:
  // A text edit and the configuration text it mirrors.
  struct TextBinding {
    QLineEdit* edit;
    int maxLength;
    int row;
    int number;
    int slot;
  };
  // A numeric edit and the configuration value 1 it mirrors; its spin takes the row's range.
  struct NumberBinding {
    TNumberBox box;
    int row;
    int number;
  };

  void Redraw() override { Redraw_Common(); }
  void UnLoad() override { UnLoad_Common(); }

  std::vector<TextBinding> texts_;
  std::vector<NumberBinding> numbers_;
};

}  // namespace zhelvin
