#pragma once
// The page "TabGPRS": the GPRS access of both SIM cards and their servers.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabGPRS final : public TParamPage {
 public:
  explicit TTabGPRS(PageContext& context);

  void Redraw_GPRS();
  void UnLoad_GPRS();

 private:
  void Redraw() override { Redraw_GPRS(); }
  void UnLoad() override { UnLoad_GPRS(); }
};

}  // namespace zhelvin
