#pragma once
// The page "TabLAN": the Ethernet interface and its servers.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabLAN final : public TParamPage {
 public:
  explicit TTabLAN(PageContext& context);

  void Redraw_LAN();
  void UnLoad_LAN();

 private:
  void Redraw() override { Redraw_LAN(); }
  void UnLoad() override { UnLoad_LAN(); }
};

}  // namespace zhelvin
