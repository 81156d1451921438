#pragma once
// The page "TabGPRS" ("GPRS"): whether GPRS is used, the access point, login
// and password of each SIM card, three receiving servers for each SIM card,
// and the option "=" that gives SIM card 2 the servers of SIM card 1.
#include <array>
#include <vector>

#include "pages/ParamPage.h"

class QCheckBox;
class QLineEdit;

namespace zhelvin {

class TCaptionGroupBox;

class TTabGPRS final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabGPRS(PageContext& context);

  void Redraw_GPRS();
  void UnLoad_GPRS(T_Command_DEVICE& target) const;

 signals:
  // GPRS was switched on or off: the Modes page's lock box follows it.
  void GprsActivityChanged(bool on);

 private:
  void Redraw() override { Redraw_GPRS(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_GPRS(target); }
  // The tick of "=", which the drawing takes from whether the servers are equal.
  QVariant KeptChoices() const override;
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateAccessGroup(int sim);
  void CreateServerGroup(int sim);
  void CreateEqualOption();

  // The page is usable while GPRS is on; the Modes page's lock box hears of it.
  void GPRS_EnableElements();
  // With "=" ticked SIM card 2 shows the servers of SIM card 1 and its group is greyed.
  void GPRS_EqualElements();
  void CB_GPRS_ActiveClick();
  void CB_GPRS_EqualClick();
  // Event_ChangeServer, Event_ChangePort: with "=" ticked, an edit of SIM card 1 is repeated in SIM card 2.
  void CopyServersToSim2();

  static constexpr int ServersPerSim = 3;

  QCheckBox* CB_GPRS_Active = nullptr;
  QCheckBox* CB_GPRS_Equal = nullptr;
  std::array<TCaptionGroupBox*, 2> serverGroups_{};
  // Every control but CB_GPRS_Active and its label.
  std::vector<QWidget*> GPRSControls;
  // The server and port edits of servers 1..6.
  std::array<QLineEdit*, 2 * ServersPerSim> servers_{};
  std::array<QLineEdit*, 2 * ServersPerSim> ports_{};
  // The drawing marker: set while Redraw_GPRS sets the two boxes, so that their handlers do nothing then.
  bool drawing_ = false;
};

}  // namespace zhelvin
