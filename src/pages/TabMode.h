#pragma once
// The page "TabMode" ("Режимы"): the exit delay, the arming and log switches
// and the selection of the SIM cards.
#include <array>

#include "app/input/Controls.h"
#include "pages/ParamPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace zhelvin {

class TTabMode final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabMode(PageContext& context);

  void Redraw_Mode();
  void UnLoad_Mode();

  // The GPRS page has the last word on the lock box "no arming without GPRS":
  // with GPRS on the box is enabled and shows the user's last choice (the
  // remembered lock flag); with GPRS off it is disabled and unchecked while
  // the flag keeps that choice.
  void LockNoGPRS_FollowGPRS(bool gprsOn);
  int LockNoGPRSFlag() const { return lockNoGPRSFlag_; }

 private:
  // A switch that shows 1 as checked and stores 1 or 0.
  struct SwitchBinding {
    QCheckBox* box;
    int row;
  };

  void Redraw() override { Redraw_Mode(); }
  void UnLoad() override { UnLoad_Mode(); }

  void CreateSimGroup();
  // The return delay and the master SIM are usable in the reserved mode only.
  void EnableReservedControls(bool reserved);
  void CB_Mode_LockNoGPRSClick();

  TNumberBox exitDelay_;
  TNumberBox simDelay_;
  TNumberBox countConnect_;
  QCheckBox* CB_Mode_LockNoGPRS = nullptr;
  std::array<SwitchBinding, 3> switches_{};
  QLabel* L_Mode_SIMModeSelect = nullptr;
  QRadioButton* RB_Mode_SIMSymmetr = nullptr;
  QRadioButton* RB_Mode_SIMRezerv = nullptr;
  QLabel* L_Mode_SIMDelay_1 = nullptr;
  QLabel* L_Mode_SIMDelay_2 = nullptr;
  QLabel* L_Mode_SIM_Master1 = nullptr;
  QLabel* L_Mode_SIM_Master2 = nullptr;
  QComboBox* CB_Mode_SIM_Master = nullptr;

  // The user's last choice in CB_Mode_LockNoGPRS ("ci" as drawn, then every click).
  int lockNoGPRSFlag_ = 0;
};

}  // namespace zhelvin
