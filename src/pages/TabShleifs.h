#pragma once
// The page "TabShleifs" ("Шлейфы"): the sixteen loops with their modes,
// delays, aliases and partitions, and the number of alarm repetitions. Every
// edit of a loop is stored at once; drawing stores nothing.
#include <memory>

#include "pages/ModePicture.h"
#include "input/Controls.h"
#include "pages/ParamPage.h"
#include "pages/RecordList.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidgetItem;

namespace zhelvin {

class TCaptionGroupBox;

class TTabShleifs final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int ModeButtons = 14;

  explicit TTabShleifs(PageContext& context);

  void Redraw_Shleifs();
  void UnLoad_Shleifs(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_Shleifs(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Shleifs(target); }

  void CreateLoopList();
  void CreateTypeGroup();
  void CreateRepeatList();

  void Shleifs_RedrawRem(int loop);
  void Shleifs_RedrawElements();
  void Shleifs_EnableElements();
  void Shleifs_RedrawImage();
  // Each stores an edit of the selected loop.
  void Shleifs_SaveMode(int loop);
  void Shleifs_SaveDelay(int loop);
  void Shleifs_SaveName(int loop);
  void Shleifs_SaveZone(int loop);

  void L_Shleif_ShleifsClick();
  void L_Shleif_ShleifsClickCheck(QListWidgetItem* item);
  void L_Shleif_ShleifsDblClick();
  // A mode button newly checked, by the user or by the page.
  void RadioButton_ShleifModeClick();

  TRecordList* L_Shleif_Shleifs = nullptr;
  TCaptionGroupBox* GB_Shleif_Type = nullptr;
  QButtonGroup* modeButtons_ = nullptr;  // ids: the modes ("lm" value 1)
  QLineEdit* E_Shleif_Name = nullptr;
  QLabel* L_Shleif_Name = nullptr;
  TNumberBox delay_;
  QLabel* L_Shleif_Delay1 = nullptr;
  QLabel* L_Shleif_Delay2 = nullptr;
  QComboBox* CB_Shleif_Zone = nullptr;
  QLabel* L_Shleif_Zone1 = nullptr;
  QLabel* L_Shleif_Zone2 = nullptr;
  std::unique_ptr<TModePicture> picture_;
};

}  // namespace zhelvin
