#pragma once
// The page "TabMode" ("Режимы"): the exit delay, the arming and log switches
// and the selection of the SIM cards.
#include <vector>

#include "pages/ParamPage.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace zhelvin {

class TTabMode final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabMode(PageContext& context);

  void Redraw_Mode();
  void UnLoad_Mode(T_Command_DEVICE& target) const;

  // The GPRS page has the last word on the lock box "no arming without GPRS":
  // with GPRS on the box is enabled and shows the user's last choice (the
  // remembered lock flag); with GPRS off it is disabled and unchecked while
  // the flag keeps that choice.
  void LockNoGPRS_FollowGPRS(bool gprsOn);
  int LockNoGPRSFlag() const { return lockNoGPRSFlag_; }

 private:
  void Redraw() override { Redraw_Mode(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Mode(target); }
  QVariant KeptChoices() const override { return lockNoGPRSFlag_; }
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateSimGroup();
  // The return delay and the master SIM are usable in the reserved mode only.
  void EnableReservedControls(bool reserved);
  void CB_Mode_LockNoGPRSClick();

  QCheckBox* CB_Mode_LockNoGPRS = nullptr;
  QLabel* L_Mode_SIMModeSelect = nullptr;
  QRadioButton* RB_Mode_SIMSymmetr = nullptr;
  QRadioButton* RB_Mode_SIMRezerv = nullptr;
  // The seven controls of the return delay and the master SIM.
  std::vector<QWidget*> reservedControls_;

  // The user's last choice in CB_Mode_LockNoGPRS ("ci" as drawn, then every click).
  int lockNoGPRSFlag_ = 0;
};

}  // namespace zhelvin
