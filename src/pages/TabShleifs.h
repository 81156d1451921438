#pragma once
// The page "TabShleifs" ("Шлейфы"): the sixteen loops with their modes,
// delays, aliases and partitions, and the number of alarm repetitions. Every
// edit of a loop is stored at once; drawing stores nothing.
#include <array>
#include <memory>

#include "pages/ModePicture.h"
#include "app/input/Controls.h"
#include "pages/ParamPage.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace zhelvin {

class TCaptionGroupBox;

class TTabShleifs final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int ModeButtons = 14;

  explicit TTabShleifs(PageContext& context);

  void Redraw_Shleifs();
  void UnLoad_Shleifs();

 private:
  void Redraw() override { Redraw_Shleifs(); }
  void UnLoad() override { UnLoad_Shleifs(); }

  void CreateLoopList();
  void CreateTypeGroup();
  void CreateRepeatList();

  // The selected loop 1..16, or 0 when no line is selected.
  int SelectedLoop() const;

  void Shleifs_RedrawRem(int loop);
  void Shleifs_RedrawElements();
  void Shleifs_EnableElements();
  void Shleifs_RedrawImage();
  void Shleifs_SaveMode();
  void Shleifs_SaveDelay();
  void Shleifs_SaveName();
  void Shleifs_SaveZone();

  void L_Shleif_ShleifsClick();
  void L_Shleif_ShleifsClickCheck(QListWidgetItem* item);
  void L_Shleif_ShleifsDblClick();
  void RadioButton_ShleifModeClick();
  void E_Shleif_DelayChange();
  void E_Shleif_NameChange();
  void E_Shleif_ZoneChange();

  QListWidget* L_Shleif_Shleifs = nullptr;
  TCaptionGroupBox* GB_Shleif_Type = nullptr;
  std::array<QRadioButton*, ModeButtons> modeButtons_{};
  QLineEdit* E_Shleif_Name = nullptr;
  QLabel* L_Shleif_Name = nullptr;
  TNumberBox delay_;
  QLabel* L_Shleif_Delay1 = nullptr;
  QLabel* L_Shleif_Delay2 = nullptr;
  QComboBox* CB_Shleif_Zone = nullptr;
  QLabel* L_Shleif_Zone1 = nullptr;
  QLabel* L_Shleif_Zone2 = nullptr;
  std::unique_ptr<TModePicture> picture_;
  QComboBox* CB_Shleif_AlarmRepeat = nullptr;

  // Set while the page puts values into its own controls: their change
  // handlers, which those changes run too, then store nothing.
  bool updating_ = false;
};

}  // namespace zhelvin
