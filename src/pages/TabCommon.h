#pragma once
// The page "TabCommon" ("Общие"): the configuration keys, the remote-control
// password, the SIM cards' own numbers and the balance control of both SIM cards.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabCommon final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabCommon(PageContext& context);

  void Redraw_Common();
  void UnLoad_Common(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_Common(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Common(target); }
};

}  // namespace zhelvin
