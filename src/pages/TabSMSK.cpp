#include "pages/TabSMSK.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <algorithm>
#include <string>
#include <vector>

#include "input/Controls.h"
#include "input/Fonts.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int LineHeight = 21;  // of the phone list
constexpr int KeyBoxStep = 22;

// A key number with two digits, "01" .. "15".
std::string TwoDigits(int number) {
  std::string digits = number >= 0 && number < 10 ? "0" : "";
  digits += std::to_string(number);
  return digits;
}

// The keys of list slots 1-5, the ones the page counts; empty slots are skipped.
std::vector<int> CountedKeys(const T_Command& phone) {
  std::vector<int> keys;
  for (int slot = 1; slot <= TTabSMSK::MostKeys; ++slot)
    if (phone.GetListItem(slot) != 0) keys.push_back(phone.GetListItem(slot));
  return keys;
}

// A phone whose list holds a key in any slot, counted or not, shows its number.
bool HoldsKeys(const T_Command& phone) {
  for (int slot = 1; slot <= T_Command::ListSize; ++slot)
    if (phone.GetListItem(slot) != 0) return true;
  return false;
}

// "Телефон N: ", the number and a blank when there is one, and the counted keys in parentheses.
std::string PhoneLine(const T_Command_DEVICE& config, int phone) {
  std::string line = std::string("Телефон "_w) + std::to_string(phone) + ": ";
  const std::string& number = config.Text(R_su, phone, 2);
  if (!number.empty()) line += number + " ";
  const std::vector<int> keys = CountedKeys(config.At(R_su, phone));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    line += i == 0 ? '(' : ',';
    line += TwoDigits(keys[i]);
  }
  if (!keys.empty()) line += ')';
  return line;
}

// "Выбрано 0 ключей", "Выбран 1 ключ", "Выбрано 2 ключа" … "Выбрано 5 ключей".
std::string CounterText(int count) {
  const std::string_view verb = count == 1 ? "Выбран "_w : "Выбрано "_w;
  const std::string_view noun = count == 1 ? " ключ"_w : count >= 2 && count <= 4 ? " ключа"_w : " ключей"_w;
  return std::string(verb) + std::to_string(count) + std::string(noun);
}

}  // namespace

TTabSMSK::TTabSMSK(PageContext& context) : TParamPage(PageSMSK, context) {
  CreatePhoneList();
  Create_SMSK();
}

void TTabSMSK::CreatePhoneList() {
  QStringList lines;
  for (int phone = 1; phone <= Phones; ++phone)
    lines << platform::FromWin1251(std::string("Телефон "_w) + std::to_string(phone) + ": ");
  // Nine lines fill the box.
  ListSMSK_Phones = new TRecordList(this, "ListSMSK_Phones", QRect(8, 8, 380, 9 * LineHeight + 4), lines, false);
  ListSMSK_Phones->SetLineHeight(LineHeight);
  ListSMSK_Phones->SetRedrawLine([this](int phone) { SMSK_RedrawRem(phone); });
  connect(ListSMSK_Phones, &TRecordList::RecordSelected, this, &TTabSMSK::ListSMSK_PhonesClick);

  constexpr int top = 212;
  EditSMSK_PhoneNumber =
      MakeItemEdit(this, "EditSMSK_PhoneNumber", InputOf(R_su, 2), QRect(80, top, 160, EditHeight));
  LabelSMSK_PhoneNumber =
      MakeCaption(this, "LabelSMSK_PhoneNumber", "  Номер :"_w, QPoint(8, top + LabelDrop), EditSMSK_PhoneNumber);
  // EditSMSK_PhoneNumberChange.
  ListSMSK_Phones->OnEdit(EditSMSK_PhoneNumber, &QLineEdit::textChanged,
                          [this](int phone) { SMSK_SaveNumber(phone); });
  Bindings().Edits(EditSMSK_PhoneNumber, {R_su, AnyInstance, 2});
}

void TTabSMSK::Create_SMSK() {
  GroupBoxSMSK_Keys =
      new TCaptionGroupBox(this, "GroupBoxSMSK_Keys", " Контролируемые ключи "_w, QRect(396, 2, 373, 414));
  for (int key = 1; key <= Keys; ++key) {
    const std::string name = "CheckBoxSMSK_" + TwoDigits(key);
    SMSKKeyBoxes[key] =
        MakeCheckBox(GroupBoxSMSK_Keys, name.c_str(), TwoDigits(key), QRect(12, 20 + (key - 1) * KeyBoxStep, 349, 20));
    connect(SMSKKeyBoxes[key], &QCheckBox::toggled, this, &TTabSMSK::CheckBoxSMSK_Click);
    Bindings().Edits(SMSKKeyBoxes[key], {R_su, AnyInstance, 1});
  }
  const int counterTop = 20 + Keys * KeyBoxStep + 8;
  LabelSMS_KNumKeys = MakeLabel(GroupBoxSMSK_Keys, "LabelSMS_KNumKeys", CounterText(0), QPoint(12, counterTop));
  LabelSMS_KNumKeys->setFont(ArialFont(13, Bold));
  LabelSMS_KNumKeys->setGeometry(12, counterTop, 349, 18);
  ProgressBarSMSK = new QProgressBar(GroupBoxSMSK_Keys);
  ProgressBarSMSK->setObjectName(QStringLiteral("ProgressBarSMSK"));
  ProgressBarSMSK->setGeometry(12, counterTop + 22, 349, 16);
  ProgressBarSMSK->setRange(0, MostKeys);
  ProgressBarSMSK->setValue(0);
  ProgressBarSMSK->setTextVisible(false);
  ProgressBarSMSK->setEnabled(false);
}

void TTabSMSK::Redraw_SMSK() {
  for (int key = 1; key <= Keys; ++key) SMSK_Redraw_KeyName(key);
  for (int phone = 1; phone <= Phones; ++phone) SMSK_RedrawRem(phone);
  SMSK_EnableElements();
  SMSK_RedrawElements();
}

void TTabSMSK::UnLoad_SMSK(T_Command_DEVICE&) const {}

void TTabSMSK::SMSK_Redraw_KeyName(int key) {
  const std::string& alias = Context().MainConfig.Text(R_ua, key, 1);
  const std::string caption = TwoDigits(key) + (alias.empty() ? std::string() : "(\"" + alias + "\")");
  // An ampersand of the name is shown as it is, not as a shortcut mark.
  SMSKKeyBoxes[key]->setText(platform::FromWin1251(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TTabSMSK::SMSK_RedrawRem(int phone) {
  ListSMSK_Phones->item(phone - 1)->setText(platform::FromWin1251(PhoneLine(Context().MainConfig, phone)));
}

void TTabSMSK::ShowNumber(int phone) {
  const auto updating = ListSMSK_Phones->Quiet();
  // The number belongs to a phone with keys; a phone without keys shows none.
  if (phone > 0 && HoldsKeys(Context().MainConfig.At(R_su, phone)))
    ShowText(EditSMSK_PhoneNumber, InputOf(R_su, 2).length, Context().MainConfig.Text(R_su, phone, 2));
  else
    EditSMSK_PhoneNumber->clear();
}

void TTabSMSK::SMSK_EnableElements() {
  const int phone = ListSMSK_Phones->Selected();
  if (phone == 0) {
    GroupBoxSMSK_Keys->setEnabled(false);
    LabelSMS_KNumKeys->setEnabled(false);
    for (int key = 1; key <= Keys; ++key) SMSKKeyBoxes[key]->setEnabled(false);
    SetEnabled({EditSMSK_PhoneNumber, LabelSMSK_PhoneNumber}, false);
    ShowNumber(0);
    return;
  }
  const T_Command& list = Context().MainConfig.At(R_su, phone);
  const std::vector<int> keys = CountedKeys(list);
  const int count = static_cast<int>(keys.size());
  ProgressBarSMSK->setValue(count);
  LabelSMS_KNumKeys->setText(platform::FromWin1251(CounterText(count)));
  GroupBoxSMSK_Keys->setEnabled(true);
  LabelSMS_KNumKeys->setEnabled(true);
  // With five keys no sixth can be added: only the boxes of the five stay enabled.
  for (int key = 1; key <= Keys; ++key)
    SMSKKeyBoxes[key]->setEnabled(count < MostKeys || std::find(keys.begin(), keys.end(), key) != keys.end());
  // Only a phone with counted keys has its number edited; keys beyond slot 5
  // alone show the number greyed, until a tick puts them into slots 1-5.
  SetEnabled({EditSMSK_PhoneNumber, LabelSMSK_PhoneNumber}, count > 0);
  ShowNumber(phone);
}

void TTabSMSK::SMSK_RedrawElements() {
  const int phone = ListSMSK_Phones->Selected();
  {
    const QScopedValueRollback<bool> suppress(Context().SuppressChangeEvents, true);
    for (int key = 1; key <= Keys; ++key) SMSKKeyBoxes[key]->setChecked(false);
    // Every slot of the list, beyond the five the page counts too.
    if (phone > 0) {
      const T_Command& list = Context().MainConfig.At(R_su, phone);
      for (int slot = 1; slot <= T_Command::ListSize; ++slot)
        if (const int key = list.GetListItem(slot); key >= 1 && key <= Keys) SMSKKeyBoxes[key]->setChecked(true);
    }
  }
  ShowNumber(phone);
}

void TTabSMSK::SMSK_SaveMode(int phone) {
  T_Command_DEVICE& config = Context().MainConfig;
  T_Command& list = config.At(R_su, phone);
  // The checked boxes in key order fill slots 1-5; slots 6-16 keep their
  // keys, but for those that now stand in slots 1-5: a key is listed once.
  int slot = 1;
  for (int key = 1; key <= Keys && slot <= MostKeys; ++key)
    if (SMSKKeyBoxes[key]->isChecked()) list.SetListItem(slot++, key);
  for (int beyond = MostKeys + 1; beyond <= T_Command::ListSize; ++beyond)
    for (int counted = 1; counted < slot; ++counted)
      if (list.GetListItem(beyond) == list.GetListItem(counted)) list.SetListItem(beyond, 0);
  // A phone without keys loses its number.
  if (slot == 1) {
    {
      const auto updating = ListSMSK_Phones->Quiet();
      EditSMSK_PhoneNumber->clear();
    }
    config.SetText(R_su, phone, 2, {});
  }
  for (; slot <= MostKeys; ++slot) list.SetListItem(slot, 0);
}

void TTabSMSK::SMSK_SaveNumber(int phone) {
  Context().MainConfig.SetText(R_su, phone, 2, TextOf(*EditSMSK_PhoneNumber));
}

void TTabSMSK::ListSMSK_PhonesClick() {
  const QScopedValueRollback<bool> suppress(Context().SuppressChangeEvents, true);
  SMSK_EnableElements();
  SMSK_RedrawElements();
}

void TTabSMSK::CheckBoxSMSK_Click() {
  if (Context().SuppressChangeEvents) return;
  ListSMSK_Phones->Edit([this](int phone) {
    SMSK_SaveMode(phone);
    SMSK_EnableElements();
  });
}

}  // namespace zhelvin
