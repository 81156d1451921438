#pragma once
// The page "TabDialGSM": the phones of GSM dialling.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabDialGSM final : public TParamPage {
 public:
  explicit TTabDialGSM(PageContext& context);

  void Redraw_GSM();
  void UnLoad_GSM();

 private:
  void Redraw() override { Redraw_GSM(); }
  void UnLoad() override { UnLoad_GSM(); }
};

}  // namespace zhelvin
