#pragma once
// The page "TabGPRS": the GPRS access of both SIM cards and their servers.
#include "pages/ParamPage.h"

namespace zhelvin {

class TTabGPRS final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabGPRS(PageContext& context);

  void Redraw_GPRS();
  void UnLoad_GPRS();

 signals:
  // GPRS was switched on or off: the Modes page's lock box follows it.
  void GprsActivityChanged(bool on);

 private:
  void Redraw() override { Redraw_GPRS(); }
  void UnLoad() override { UnLoad_GPRS(); }
};

}  // namespace zhelvin
