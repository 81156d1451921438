#pragma once
// The page "TabSMSK": the SMS phones of the keys.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabSMSK final : public TParamPage {
 public:
  explicit TTabSMSK(PageContext& context);

  void Redraw_SMSK();
  void UnLoad_SMSK();

 private:
  void Redraw() override { Redraw_SMSK(); }
  void UnLoad() override { UnLoad_SMSK(); }
};

}  // namespace zhelvin
