#pragma once
// The page "TabRele" ("Реле"): the four relays with their modes, working
// times and partitions, and the two switches that let the relays react to a
// panic loop and to the tamper. Every edit of a relay is stored at once;
// drawing stores nothing.
#include <array>
#include <memory>

#include "pages/ModePicture.h"
#include "input/Controls.h"
#include "pages/ParamPage.h"
#include "pages/RecordList.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace zhelvin {

class TCaptionGroupBox;

class TTabRele final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int ModeButtons = 11;
  static constexpr int Partitions = T_Command_DEVICE::Partitions;

  explicit TTabRele(PageContext& context);

  void Redraw_Rele();
  void UnLoad_Rele(T_Command_DEVICE& target) const;

 private:
  // Check box P and radio button P choose partition P; the radio buttons serve the locker, which has one partition.
  struct ZonePair {
    QCheckBox* check = nullptr;
    QRadioButton* radio = nullptr;
  };

  void Redraw() override { Redraw_Rele(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Rele(target); }
  // Besides the selected relay, the picture last shown: a mode without a picture leaves it.
  QVariant KeptChoices() const override;
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateRelayList();
  void CreateModeGroup();
  // Builds the partition pairs of the run in GB_Rele_Zone.
  void Create_Rele();

  // Each radio button takes the state of its check box; of several, the highest-numbered stays selected.
  void ShowZonesInRadios();

  void Rele_RedrawRem(int relay);
  void Rele_RedrawElements();
  void Rele_EnableElements();
  void Rele_RedrawImage();
  // Each stores an edit of the selected relay.
  void Rele_SaveMode(int relay);
  void Rele_SaveDelay(int relay);
  void Rele_SaveZone(int relay);

  void L_Rele_RelesClick();
  // A mode button newly checked, by the user or by the page.
  void RB_ReleModeClick();
  void E_Rele_ZoneChange_C();
  void E_Rele_ZoneChange_R(int partition);

  TRecordList* L_Rele_Reles = nullptr;
  TCaptionGroupBox* GroupBoxReleMode = nullptr;
  QButtonGroup* modeButtons_ = nullptr;  // ids: the modes ("rm" value 1)
  TNumberBox delay_;
  QLabel* L_Rele_Delay1 = nullptr;
  QLabel* L_Rele_Delay2 = nullptr;
  std::unique_ptr<TModePicture> picture_;
  TCaptionGroupBox* GB_Rele_Zone = nullptr;
  std::array<ZonePair, Partitions> zones_{};
  QButtonGroup* zoneRadios_ = nullptr;  // ids: the partitions
};

}  // namespace zhelvin
