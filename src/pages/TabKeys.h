#pragma once
// The page "TabKeys": the fifteen keys, their types and partitions.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabKeys final : public TParamPage {
 public:
  explicit TTabKeys(PageContext& context);

  void Redraw_Keys();
  void UnLoad_Keys();

 private:
  void Redraw() override { Redraw_Keys(); }
  void UnLoad() override { UnLoad_Keys(); }
};

}  // namespace zhelvin
