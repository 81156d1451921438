#pragma once
// The page "TabLAN" ("Ethernet"): whether Ethernet is used, the panel's MAC
// address (shown only), DHCP or a static address with gateway and mask, and
// three receiving servers.
#include <vector>

#include "pages/ParamPage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zhelvin {

class TTabLAN final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabLAN(PageContext& context);

  void Redraw_LAN();
  void UnLoad_LAN(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_LAN(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_LAN(target); }
  // The address choice, which the drawing takes from whether the addresses are zero.
  QVariant KeptChoices() const override { return StaticChosen(); }
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateAddressGroup();
  void CreateServerGroup();

  // The page is usable while Ethernet is on.
  void LAN_EnableElements();
  // The static address, gateway and mask are usable unless DHCP is chosen.
  void LAN_DHCP_Disable(bool on);
  bool StaticChosen() const;

  QCheckBox* CB_LAN_Active = nullptr;
  QLineEdit* E_LAN_MAC = nullptr;
  QRadioButton* RB_LAN_DHCP = nullptr;
  QRadioButton* RB_LAN_StaticIP = nullptr;
  QButtonGroup* addressChoice_ = nullptr;
  // Every control but CB_LAN_Active, E_LAN_MAC and their labels.
  std::vector<QWidget*> LANControls;
  // The edits of the static address, gateway and mask with their labels.
  std::vector<QWidget*> staticControls_;
  std::vector<QLineEdit*> staticEdits_;
};

}  // namespace zhelvin
