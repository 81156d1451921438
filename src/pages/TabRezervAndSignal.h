#pragma once
// The page "TabRezervAndSignal" ("Индикация"): the duty message, the remote
// indicator with its partition, and the buzzers.
#include "input/Controls.h"
#include "pages/ParamPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace zhelvin {

class TTabRezervAndSignal final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabRezervAndSignal(PageContext& context);

  void Redraw_Indic();
  void UnLoad_Indic(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_Indic(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Indic(target); }
  // The duty period, kept while the duty message is off.
  QVariant KeptChoices() const override;
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateDutyGroup();
  void CreateSignalGroup();

  // The duty period is usable only while the duty message is on.
  void CB_Indic_DutyActiveClick();
  void TB_Indic_IntZummerChange();
  void E_Indic_ZoneChange(int index);

  QCheckBox* CB_Indic_DutyActive = nullptr;
  TNumberRow dutyDelay_;
  QSlider* TB_Indic_IntZummer = nullptr;
  QLabel* L_Indic_IntZummer_3 = nullptr;
  QComboBox* CB_Indic_Zone = nullptr;
};

}  // namespace zhelvin
