#pragma once
// The page "TabDialGSM" ("GSM-дозвон"): how the panel calls phones over GSM
// when an event happens. The nine phones ("dn") stand in three stacked check
// lists: free phones, phones called without a connection and phones called
// with one. The one row selected across the lists is the current phone,
// whose number and message set the controls below the lists edit. Every
// edit is stored at once; the protocol waits for UnLoad_GSM, which also
// sorts the phones. Drawing stores nothing.
#include <array>
#include <string>
#include <vector>

#include "pages/ParamPage.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zhelvin {

class TCaptionGroupBox;
class TCheckList;

class TTabDialGSM final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int Phones = 9;
  // The lists, numbered as GSM_SetListSelect names them.
  enum PhoneList { ListFree = 0, ListDial = 1, ListConnect = 2, ListCount = 3 };
  // The message sets of a phone with connection: "dn" value 1 = 1..4.
  static constexpr int ConnectSets = 4;

  explicit TTabDialGSM(PageContext& context);

  void Redraw_GSM();
  void UnLoad_GSM(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_GSM(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_GSM(target); }
  // The page cycle's take-back: the phones sorted in MainConfig, and the page drawn again.
  void UnLoad() override;
  void StoreShown(T_Command_DEVICE& target) const override;
  // Each list's current, selected and remembered row.
  QVariant KeptChoices() const override;
  void DrawKeptChoices(const QVariant& kept) override;

  void CreateLists();
  void CreateNumber();
  void CreateMessageSet();
  void CreateDataMode();
  void CreateProtocol();

  int Kind(int phone);
  // Phone 1..9 at the row of the list, 0 for none.
  int PhoneAt(int list, int row);
  // The data mode chosen, 0 for any item but the second and the third.
  int ChosenDataMode() const;

  void GSM_Redraw_DataMode();
  void GSM_Unload_DataMode(T_Command_DEVICE& target) const;
  void GSM_EnableProtocol(bool on);
  void GSM_PhoneMode_Rebuld();
  void GSM_ListRebuld();
  void GSM_RedrawPhones(int phone);
  std::string GSM_GetRemPhone(int phone, int listNumber);
  void GSM_SetListSelect(int active);
  int GSM_FindTempPhone();
  int GSM_CalckListTempPhone(int phone);
  void GSM_EnableNumber(bool on);
  void GSM_EnableMode(bool base, bool full, bool service);
  void GSM_Redraw_Number(int phone);
  void GSM_Redraw_Mode(int phone);
  void GSM_SetModeAndPhone();
  static void GSM_SortPhones(T_Command_DEVICE& target);
  void SetTemp_Dial(int kind);
  void SetTemp_Connect(int kind);
  // Both: the current phone gets the kind and is followed into the list.
  void SetTempPhone(int kind, PhoneList list);

  // ListGSM_FreeEnter, ListGSM_DialEnter, ListGSM_ConnectEnter.
  void ListGSM_Enter(PhoneList list);
  // ListGSM_FreeClick, ListGSM_DialClick, ListGSM_ConnectClick.
  void ListGSM_Click(PhoneList list);
  // ListGSM_FreeClickCheck, ListGSM_DialClickCheck, ListGSM_ConnectClickCheck:
  // the phone at the clicked row moves to the other group.
  void ListGSM_ClickCheck(PhoneList list, int row);
  void ComboBoxGSM_DataModeChange();
  void EditGSM_PhoneNumberChange();

  std::array<TCheckList*, ListCount> lists_{};
  std::array<QLabel*, ListCount> listLabels_{};
  QLabel* LabelGSM_DataMode = nullptr;
  QComboBox* ComboBoxGSM_DataMode = nullptr;
  QLabel* LabelGSM_PhoneNumber = nullptr;
  QLineEdit* EditGSM_PhoneNumber = nullptr;
  TCaptionGroupBox* GroupGSM_PhoneMode = nullptr;
  std::vector<QAbstractButton*> messageSet_;  // in the order of the table of message-set controls
  QButtonGroup* modeRadios_ = nullptr;        // ids: the kinds they give (the one of sets 1..4: 1)
  std::array<QCheckBox*, ConnectSets> setBoxes_{};  // set N at N - 1
  TCaptionGroupBox* GroupGSM_TypeProt = nullptr;
  QLabel* LabelGSM_Protocol = nullptr;
  QComboBox* ComboBoxGSM_Protocol = nullptr;
  QLabel* LabelGSM_Transparent = nullptr;
  QCheckBox* CheckBoxGSM_Transparent = nullptr;
  // Set while the lists are rebuilt: a list hidden with the focus passes it
  // on, and the list it lands on is not entered.
  bool rebuilding_ = false;
};

}  // namespace zhelvin
