#pragma once
// The page "TabPK4": the IP/UDP link, its identifier and key.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabPK4 final : public TParamPage {
 public:
  explicit TTabPK4(PageContext& context);

  void Redraw_PK4();
  void UnLoad_PK4();

 private:
  void Redraw() override { Redraw_PK4(); }
  void UnLoad() override { UnLoad_PK4(); }
};

}  // namespace zhelvin
