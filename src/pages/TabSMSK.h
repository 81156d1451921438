#pragma once
// The page "TabSMSK" ("SMS-К"): nine phones that receive an SMS when one of
// their keys is used, each with up to five of the fifteen keys and its
// number. Every edit of a phone is stored at once; drawing stores nothing.
#include <array>

#include "pages/ParamPage.h"
#include "pages/RecordList.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace zhelvin {

class TCaptionGroupBox;

class TTabSMSK final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int Phones = 9;
  static constexpr int Keys = T_Command_DEVICE::Keys;
  // The most keys the page lets a phone have: list slots 1-5.
  static constexpr int MostKeys = T_Command_DEVICE::PhoneKeys;

  explicit TTabSMSK(PageContext& context);

  void Redraw_SMSK();
  void UnLoad_SMSK(T_Command_DEVICE& target) const;

  // The caption of key box K: the key's number and its name as stored.
  void SMSK_Redraw_KeyName(int key);

 private:
  void Redraw() override { Redraw_SMSK(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_SMSK(target); }

  void CreatePhoneList();
  // Builds the key boxes and fills SMSKKeyBoxes.
  void Create_SMSK();

  void SMSK_RedrawRem(int phone);
  void SMSK_EnableElements();
  void SMSK_RedrawElements();
  // Each stores an edit of the selected phone.
  void SMSK_SaveMode(int phone);
  void SMSK_SaveNumber(int phone);

  void ListSMSK_PhonesClick();
  void CheckBoxSMSK_Click();

  // The phone's number in the edit, or an empty edit; never stored.
  void ShowNumber(int phone);

  TRecordList* ListSMSK_Phones = nullptr;
  TCaptionGroupBox* GroupBoxSMSK_Keys = nullptr;
  // The key boxes by key number 1..15 (entry 0 unused).
  std::array<QCheckBox*, Keys + 1> SMSKKeyBoxes{};
  QLabel* LabelSMS_KNumKeys = nullptr;
  QProgressBar* ProgressBarSMSK = nullptr;
  QLineEdit* EditSMSK_PhoneNumber = nullptr;
  QLabel* LabelSMSK_PhoneNumber = nullptr;
};

}  // namespace zhelvin
