/*
 * Shows the phones in a checkable list beside editors for the selected one, with the page-wide
 * values below. Redraw_SMS fills everything from MainConfig; selecting a line then loads that
 * phone into the message set buttons and the number box. A change of the tick or of a button goes
 * through ListSMSPhones->Edit to SMS_SaveMode, which reads the controls and stores the set.
 * Drawing emits the same signals as the user's edits, so methods that draw phone data hold the
 * list's Quiet() guard meanwhile.
 */
#include "pages/TabSMS.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <string>
#include <string_view>

#include "input/Controls.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int LineHeight = 21;  // of the phone list
constexpr int NotUsed = 0;
constexpr int Alarms = 1;
// This is also what QButtonGroup::checkedId returns when nothing is checked.
constexpr int NoButton = -1;  // no button of a choice group is checked

// One row per radio button. The order matters: row 0 belongs to set 1, so moving a row changes the
// meaning of stored values.
struct MessageSet {
  const char* name;
  std::string_view caption;  // also the set's text in the phone's line
};

// Button N stands for message set N ("sn" value 1).
const MessageSet MessageSets[] = {
    {"RadioButtonSMSAlarm", "Тревожные"_w},
    {"RadioButtonSMSAlarmService", "Тревожные + Служебные"_w},
    {"RadioButtonSMSAlarmLock", "Тревожные + Постановка/Снятие"_w},
    {"RadioButtonSMSAll", "Все сообщения"_w},
};
constexpr int Sets = static_cast<int>(std::size(MessageSets));

// Values outside the table count as unused too: 0 and 5 both give an unticked line with no button
// checked.
bool IsUsed(int set) { return set >= 1 && set <= Sets; }

// "Телефон N: ", the number and a blank when there is one, and the message set in parentheses.
std::string PhoneLine(const T_Command_DEVICE& config, int phone) {
  // Phone 2 with the number 123 and set 1 gives "Телефон 2: 123 (Тревожные)"; without a number and
  // with set 0 it gives "Телефон 2: (не используется)".
  std::string line = std::string("Телефон "_w) + std::to_string(phone) + ": ";
  const std::string& number = config.Text(R_sn, phone, 2);
  if (!number.empty()) line += number + " ";
  const int set = config.Value(R_sn, phone, 1);
  line += '(';
  line += IsUsed(set) ? MessageSets[set - 1].caption : "не используется"_w;
  line += ')';
  return line;
}

}  // namespace

TTabSMS::TTabSMS(PageContext& context) : TParamPage(PageSMS, context) {
  CreatePhoneList();
  CreateModeGroup();
  CreatePageValues();
}

void TTabSMS::CreatePhoneList() {
  QStringList lines;
  // The lines are placeholders until the first redraw, but their count is final: phone N is found
  // at row N - 1 everywhere on this page.
  for (int phone = 1; phone <= Phones; ++phone)
    lines << platform::FromWin1251(std::string("Телефон "_w) + std::to_string(phone) + ": ");
  // Nine lines fill the box.
  ListSMSPhones = new TRecordList(this, "ListSMSPhones", QRect(8, 8, 490, 9 * LineHeight + 4), lines, true);
  ListSMSPhones->SetLineHeight(LineHeight);
  // The save methods store values without touching the line, so the list is given this function
  // for redrawing one.
  ListSMSPhones->SetRedrawLine([this](int phone) { SMS_RedrawRem(phone); });
  connect(ListSMSPhones, &TRecordList::RecordSelected, this, &TTabSMS::ListSMSPhonesClick);
  connect(ListSMSPhones, &QListWidget::itemChanged, this, &TTabSMS::ListSMSPhonesClickCheck);
  connect(ListSMSPhones, &TRecordList::DoubleClicked, this, &TTabSMS::ListSMSPhonesDblClick);
  // A phone's tick says whether it is used.
  Bindings().Edits(ListSMSPhones, {R_sn, AnyInstance, 1});
}

void TTabSMS::CreateModeGroup() {
  GroupBoxSMSMode = new TCaptionGroupBox(this, "GroupBoxSMSMode", " Набор сообщений "_w, QRect(508, 2, 261, 116));
  messageSets_ = MakeChoiceGroup(this);
  for (int set = 1; set <= Sets; ++set)
    messageSets_->addButton(MakeRadioButton(GroupBoxSMSMode, MessageSets[set - 1].name, MessageSets[set - 1].caption,
                                            QRect(12, 20 + (set - 1) * 22, 241, 20)),
                            set);
  // Moving from set 1 to set 3 emits the signal twice, once for the button going off and once for
  // the one going on. Handling just the latter saves the choice once, when the new button is
  // already checked.
  connect(messageSets_, &QButtonGroup::idToggled, this, [this](int /*set*/, bool checked) {
    if (checked) RadioButtonSMSClick();
  });
  Bindings().Edits(messageSets_, {R_sn, AnyInstance, 1});

  EditSMSPhoneNumber = MakeItemEdit(this, "EditSMSPhoneNumber", InputOf(R_sn, 2), QRect(570, 128, 160, EditHeight));
  LabelSMSPhoneNumber =
      MakeCaption(this, "LabelSMSPhoneNumber", "Номер:"_w, QPoint(514, 128 + LabelDrop), EditSMSPhoneNumber);
  // EditSMSPhoneNumberChange.
  ListSMSPhones->OnEdit(EditSMSPhoneNumber, &QLineEdit::textChanged, [this](int phone) { SMS_SaveNumber(phone); });
  Bindings().Edits(EditSMSPhoneNumber, {R_sn, AnyInstance, 2});
}

void TTabSMS::CreatePageValues() {
  constexpr int top = 214;
  E_SMS_Name = MakeItemEdit(this, "E_SMS_Name", InputOf(R_oa, 1), QRect(98, top, 140, EditHeight));
  MakeCaption(this, "L_SMS_Name", "Псевдоним :"_w, QPoint(8, top + LabelDrop), E_SMS_Name);
  Bindings().Text(E_SMS_Name, {R_oa, 0, 1});

  auto* encoding = new TCaptionGroupBox(this, "GB_SMS_Coding", "Кодировка SMS"_w, QRect(8, top + 32, 240, 70));
  QButtonGroup* encodings = MakeChoiceGroup(this);
  // The button ids are the stored values themselves.
  encodings->addButton(MakeRadioButton(encoding, "RB_SMS_Translit", "\"транслит\""_w, QRect(12, 20, 220, 20)), 0);
  encodings->addButton(MakeRadioButton(encoding, "RB_SMS_Cyrillic", "\"кириллица\""_w, QRect(12, 42, 220, 20)), 1);
  // A value without a button shows none and is kept as stored.
  Bindings().Choice(encodings, {R_sk, 0, 1}, NoButton);

  auto* sending = new TCaptionGroupBox(this, "GB_SMS_Mode", "Режим отправки SMS"_w, QRect(258, top + 32, 240, 70));
  QButtonGroup* modes = MakeChoiceGroup(this);
  // The upper button stands for 1 and the lower for 0, the reverse of the encoding group, so the
  // ids must not be taken from the positions.
  modes->addButton(MakeRadioButton(sending, "RB_SMS_ModeDouble", "дублирование GPRS/CSD"_w, QRect(12, 20, 220, 20)), 1);
  modes->addButton(MakeRadioButton(sending, "RB_SMS_ModeRezerv", "резервирование GPRS/CSD"_w, QRect(12, 42, 220, 20)), 0);
  Bindings().Choice(modes, {R_sg, 0, 1}, NoButton);
}

void TTabSMS::Redraw_SMS() {
  DrawBindings();
  // The lines come first because SMS_EnableElements reads the tick that SMS_RedrawRem sets; in the
  // other order it would act on the ticks of the previous drawing.
  for (int phone = 1; phone <= Phones; ++phone) SMS_RedrawRem(phone);
  SMS_EnableElements();
  SMS_RedrawElements();
}

void TTabSMS::UnLoad_SMS(T_Command_DEVICE& target) const { StoreBindings(target); }

void TTabSMS::SMS_RedrawRem(int phone) {
  // Both setText and setCheckState can emit itemChanged, which leads to ListSMSPhonesClickCheck
  // and would be taken for a tick by the user.
  const auto updating = ListSMSPhones->Quiet();
  const T_Command_DEVICE& config = Context().MainConfig;
  QListWidgetItem* item = ListSMSPhones->item(phone - 1);
  item->setText(platform::FromWin1251(PhoneLine(config, phone)));
  item->setCheckState(IsUsed(config.Value(R_sn, phone, 1)) ? Qt::Checked : Qt::Unchecked);
}

// Goes by the tick in the list, not by the stored set. With no phone selected, Selected() is 0 and
// everything is disabled.
void TTabSMS::SMS_EnableElements() {
  const int phone = ListSMSPhones->Selected();
  const bool used = phone > 0 && ListSMSPhones->item(phone - 1)->checkState() == Qt::Checked;
  GroupBoxSMSMode->setEnabled(used);
  // A button disabled by itself would stay disabled inside an enabled group box, so the buttons
  // follow the same flag as the box.
  for (QAbstractButton* button : messageSets_->buttons()) button->setEnabled(used);
  SetEnabled({EditSMSPhoneNumber, LabelSMSPhoneNumber}, used);
}

void TTabSMS::SMS_RedrawElements() {
  const auto updating = ListSMSPhones->Quiet();
  const int phone = ListSMSPhones->Selected();
  if (phone == 0) {
    CheckChoice(messageSets_, NoButton);
    EditSMSPhoneNumber->clear();
    return;
  }
  const T_Command_DEVICE& config = Context().MainConfig;
  const int set = config.Value(R_sn, phone, 1);
  // An unused phone must clear the choice, or the button of the phone selected before would stay
  // checked and SMS_SaveMode could store it for this one.
  CheckChoice(messageSets_, IsUsed(set) ? set : NoButton);
  ShowText(EditSMSPhoneNumber, InputOf(R_sn, 2).length, config.Text(R_sn, phone, 2));
}

// Takes the set from the controls, so they must already show the given phone. Ticked with button 3
// checked stores 3, ticked without a button stores 1, unticked stores 0.
void TTabSMS::SMS_SaveMode(int phone) {
  int set = NotUsed;
  if (ListSMSPhones->item(phone - 1)->checkState() == Qt::Checked) {
    // Unticking does not clear the buttons here, so a phone ticked again while its old button is
    // still checked gets its former set back.
    set = messageSets_->checkedId();
    // A phone checked without a message set gets the alarms.
    if (set == NoButton) {
      // Checking the button emits idToggled, which would start a second save through
      // RadioButtonSMSClick in the middle of this one.
      const auto updating = ListSMSPhones->Quiet();
      CheckChoice(messageSets_, Alarms);
      set = Alarms;
    }
  }
  // Unchecking a phone keeps its number.
  Context().MainConfig.SetValue(R_sn, phone, 1, set);
}

// Runs on textChanged, so a half-typed number is stored as it stands, and an emptied box stores an
// empty number.
void TTabSMS::SMS_SaveNumber(int phone) { Context().MainConfig.SetText(R_sn, phone, 2, TextOf(*EditSMSPhoneNumber)); }

void TTabSMS::ListSMSPhonesClick() {
  SMS_EnableElements();
  SMS_RedrawElements();
}

void TTabSMS::ListSMSPhonesClickCheck(QListWidgetItem* item) {
  // Ticks set by SMS_RedrawRem arrive here as well and must not be saved as edits.
  if (ListSMSPhones->Updating()) return;
  // The space key toggles the current line even when it is not selected: the toggled phone becomes the selected one.
  if (!item->isSelected()) ListSMSPhones->setCurrentItem(item);
  // Edit is not given the item and works on the selected phone, which is why the selection has to
  // be moved first.
  ListSMSPhones->Edit([this](int phone) {
    SMS_SaveMode(phone);
    // The tick may have changed, so the set buttons and the number box are switched on or off to
    // match.
    SMS_EnableElements();
  });
}

void TTabSMS::ListSMSPhonesDblClick() {
  const int phone = ListSMSPhones->Selected();
  if (phone == 0) return;
  QListWidgetItem* item = ListSMSPhones->item(phone - 1);
  // The toggle runs ListSMSPhonesClickCheck, as the user's click on the check mark does.
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TTabSMS::RadioButtonSMSClick() {
  ListSMSPhones->Edit([this](int phone) {
    SMS_SaveMode(phone);
    SMS_EnableElements();
  });
}

}  // namespace zhelvin
