#pragma once
// The page "TabSMS": the SMS phones and their message sets.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabSMS final : public TParamPage {
 public:
  explicit TTabSMS(PageContext& context);

  void Redraw_SMS();
  void UnLoad_SMS();

 private:
  void Redraw() override { Redraw_SMS(); }
  void UnLoad() override { UnLoad_SMS(); }
};

}  // namespace zhelvin
