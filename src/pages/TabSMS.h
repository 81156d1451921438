#pragma once
// The page "TabSMS" ("SMS"): the device name, the SMS encoding and sending
// mode, and the nine phones that receive SMS messages, each with its message
// set and number. Every edit of a phone is stored at once; the three
// page-wide values go back when the page is taken back.
#include "pages/ParamPage.h"
#include "pages/RecordList.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidgetItem;

namespace zhelvin {

class TCaptionGroupBox;

class TTabSMS final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int Phones = 9;

  explicit TTabSMS(PageContext& context);

  void Redraw_SMS();
  void UnLoad_SMS(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_SMS(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_SMS(target); }

  void CreatePhoneList();
  void CreateModeGroup();
  void CreatePageValues();

  void SMS_RedrawRem(int phone);
  void SMS_EnableElements();
  void SMS_RedrawElements();
  // Each stores an edit of the selected phone.
  void SMS_SaveMode(int phone);
  void SMS_SaveNumber(int phone);

  void ListSMSPhonesClick();
  void ListSMSPhonesClickCheck(QListWidgetItem* item);
  void ListSMSPhonesDblClick();
  void RadioButtonSMSClick();

  TRecordList* ListSMSPhones = nullptr;
  TCaptionGroupBox* GroupBoxSMSMode = nullptr;
  QButtonGroup* messageSets_ = nullptr;  // ids: the message sets 1..4
  QLineEdit* EditSMSPhoneNumber = nullptr;
  QLabel* LabelSMSPhoneNumber = nullptr;
  QLineEdit* E_SMS_Name = nullptr;
};

}  // namespace zhelvin
