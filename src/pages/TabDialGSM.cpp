#include "pages/TabDialGSM.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "input/Colors.h"
#include "input/Controls.h"
#include "format/TakeBackForms.h"
#include "model/Cp1251.h"
#include "pages/CheckList.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

using PhoneList = TTabDialGSM::PhoneList;

constexpr int Phones = TTabDialGSM::Phones;
constexpr int FreeKind = 0;
constexpr int ConnectKind = 1;  // the kind RadioButtonConnect gives: alarms
constexpr int DutyKind = 7;     // a ticked free phone is called with the duty messages
constexpr int NoButton = -1;    // no radio button of the message set is checked

// The lists stand one under the other from the top of the page; the other controls below them.
constexpr int ListLeft = 8;
constexpr int ListWidth = 761;
constexpr int ListGap = 3;
constexpr int LowerTop = 252;
constexpr int ButtonHeight = 20;

// The group of a phone follows from its kind alone.
PhoneList ListOfKind(int kind) {
  if (kind >= 1 && kind <= TTabDialGSM::ConnectSets) return TTabDialGSM::ListConnect;
  if (kind >= 5 && kind <= 7) return TTabDialGSM::ListDial;
  return TTabDialGSM::ListFree;
}

// Where the selection goes when a tick empties a list.
struct Fallback {
  PhoneList list;
  bool firstRow;  // the list's first row, else its last
};

struct PhoneListRow {
  const char* list;
  const char* label;
  std::string_view caption;
  QRgb colour;           // 0: the window colour
  bool doubleClickTicks;
  int kindWhenTicked;    // the kind a click on the tick gives
  bool forgetsNumber;    // the tick forgets the phone's number
  Fallback fallbacks[2];  // tried in turn; ListCount: none
};

const PhoneListRow PhoneLists[TTabDialGSM::ListCount] = {
    {"ListGSM_Free", "LabelGSM_Free", "\"Свободные\" телефоны:"_w, 0, true, DutyKind, false,
     {{TTabDialGSM::ListDial, true}, {TTabDialGSM::ListCount, false}}},
    {"ListGSM_Dial", "LabelGSM_Dial", "Телефоны для дозвона без соединения:"_w, qRgb(192, 255, 192), true,
     FreeKind, true, {{TTabDialGSM::ListFree, false}, {TTabDialGSM::ListCount, false}}},
    // A connected phone keeps its number, which it shows again when it is ticked anew.
    {"ListGSM_Connect", "LabelGSM_Connect", "Телефоны для дозвона с соединением:"_w, qRgb(170, 170, 255), false,
     FreeKind, false, {{TTabDialGSM::ListDial, false}, {TTabDialGSM::ListFree, false}}},
};

enum class Enabling { Base, Service, Full };

// The controls of the message set; each gives the current phone its kind.
struct MessageSetControl {
  const char* name;
  std::string_view caption;
  int kind;
  bool radio;  // else a check box of the sets 1..4, indented under RadioButtonConnect
  Enabling enabledBy;
};

const MessageSetControl MessageSetControls[] = {
    {"RadioButtonDialDuty", "Дозвон: Дежурные режимы"_w, 7, true, Enabling::Base},
    {"RadioButtonDialLock", "Дозвон: Взятия"_w, 5, true, Enabling::Base},
    {"RadioButtonDialUnLock", "Дозвон: Снятия"_w, 6, true, Enabling::Base},
    {"RadioButtonConnect", "Дозвон/Соединение: Тревоги"_w, ConnectKind, true, Enabling::Base},
    {"CheckBoxConnectAlarmOnly", "Тревожные"_w, 1, false, Enabling::Base},
    {"CheckBoxConnectAlarmService", "Тревожные + Служебные"_w, 2, false, Enabling::Service},
    {"CheckBoxConnectAlarmLockUnlock", "Тревожные + Постановка/Снятие"_w, 3, false, Enabling::Full},
    {"CheckBoxConnectAll", "Все сообщения"_w, 4, false, Enabling::Full},
};

std::string_view CaptionOf(int kind, bool radio) {
  for (const MessageSetControl& control : MessageSetControls)
    if (control.kind == kind && control.radio == radio) return control.caption;
  return {};
}

// The message set as a row shows it: with connection the radio button's
// caption followed directly by the set's check box caption.
std::string KindText(int kind) {
  if (ListOfKind(kind) == TTabDialGSM::ListConnect)
    return std::string(CaptionOf(ConnectKind, true)) + std::string(CaptionOf(kind, false));
  return std::string(CaptionOf(kind, true));
}

// "ds" value 1 is the index of the item.
struct DataMode {
  std::string_view item;
  bool full;        // the message-set controls of the sets 3 and 4
  bool service;     // the one of set 2
  bool protocol;    // the protocol group
};

const DataMode DataModes[] = {
    {"Звонок с соединением при событии"_w, true, true, true},
    {"Звонок без соединения, затем с соединением"_w, false, true, false},
    {"Только звонок без соединения"_w, false, false, false},
};
constexpr int DataModeCount = static_cast<int>(std::size(DataModes));

// "dp" value 1 is the index of the item.
const std::vector<std::string_view> Protocols = {"Автоопр."_w, "v.32"_w, "v.34"_w, "v.120"_w, "v.110"_w};
const int HighestProtocol = static_cast<int>(Protocols.size()) - 1;

}  // namespace

TTabDialGSM::TTabDialGSM(PageContext& context) : TParamPage(PageGSM, context) {
  // Made in the order of the Tab key.
  CreateLists();
  CreateNumber();
  CreateMessageSet();
  CreateDataMode();
  CreateProtocol();
}

void TTabDialGSM::CreateLists() {
  for (int list = 0; list < ListCount; ++list) {
    const PhoneListRow& row = PhoneLists[list];
    auto* phones = new TCheckList(this, row.list, row.colour == 0 ? WindowColor() : QColor(row.colour));
    lists_[list] = phones;
    listLabels_[list] = MakeCaption(this, row.label, row.caption, QPoint(ListLeft, ListGap), phones);
    const auto which = static_cast<PhoneList>(list);
    // A list entered, or a row of it clicked, makes its selected row the current phone.
    connect(phones, &TCheckList::Entered, this, [this, which] { ListGSM_Enter(which); });
    connect(phones, &TCheckList::RowClicked, this, [this, which] { ListGSM_Enter(which); });
    const auto tick = [this, which](int clicked) { ListGSM_ClickCheck(which, clicked); };
    connect(phones, &TCheckList::CheckClicked, this, tick);
    if (row.doubleClickTicks) connect(phones, &TCheckList::RowDoubleClicked, this, tick);
    // A tick moves the phone between the lists: its kind.
    Bindings().Edits(phones, {R_dn, AnyInstance, 1});
  }
}

void TTabDialGSM::CreateNumber() {
  EditGSM_PhoneNumber =
      MakeItemEdit(this, "EditGSM_PhoneNumber", InputOf(R_dn, 2), QRect(64, LowerTop, 150, EditHeight));
  LabelGSM_PhoneNumber = MakeCaption(this, "LabelGSM_PhoneNumber", "Номер:"_w,
                                     QPoint(ListLeft, LowerTop + LabelDrop), EditGSM_PhoneNumber);
  connect(EditGSM_PhoneNumber, &QLineEdit::textChanged, this, &TTabDialGSM::EditGSM_PhoneNumberChange);
  Bindings().Edits(EditGSM_PhoneNumber, {R_dn, AnyInstance, 2});
}

void TTabDialGSM::CreateMessageSet() {
  GroupGSM_PhoneMode = new TCaptionGroupBox(this, "GroupGSM_PhoneMode", " Набор сообщений для телефона"_w,
                                            QRect(392, LowerTop - 6, 377, 190));
  modeRadios_ = MakeChoiceGroup(this);
  int top = 22;
  for (const MessageSetControl& control : MessageSetControls) {
    const QRect place(control.radio ? 12 : 32, top, control.radio ? 340 : 320, ButtonHeight);
    top += ButtonHeight;
    QAbstractButton* button = nullptr;
    if (control.radio) {
      button = MakeRadioButton(GroupGSM_PhoneMode, control.name, control.caption, place);
      modeRadios_->addButton(button, control.kind);
    } else {
      auto* box = MakeCheckBox(GroupGSM_PhoneMode, control.name, control.caption, place);
      setBoxes_[control.kind - 1] = box;
      button = box;
    }
    messageSet_.push_back(button);
    Bindings().Edits(button, {R_dn, AnyInstance, 1});
    const int kind = control.kind;
    connect(button, &QAbstractButton::clicked, this, [this, kind] {
      if (ListOfKind(kind) == ListDial)
        SetTemp_Dial(kind);
      else
        SetTemp_Connect(kind);
    });
  }
}

void TTabDialGSM::CreateDataMode() {
  std::vector<std::string_view> items;
  for (const DataMode& mode : DataModes) items.push_back(mode.item);
  ComboBoxGSM_DataMode = MakeDropDown(this, "ComboBoxGSM_DataMode", items, QRect(ListLeft, LowerTop + 52, 360, 22));
  LabelGSM_DataMode = MakeCaption(this, "LabelGSM_DataMode", "Способ передачи сообщения о событии:"_w,
                                  QPoint(ListLeft, LowerTop + 34), ComboBoxGSM_DataMode);
  HighlightCompanions(ComboBoxGSM_DataMode, {LabelGSM_DataMode}, QColor(PaleYellow));
  // The user's choice only: the page's own setting of the item is no change of the mode.
  connect(ComboBoxGSM_DataMode, &QComboBox::activated, this, &TTabDialGSM::ComboBoxGSM_DataModeChange);
  Bindings().Edits(ComboBoxGSM_DataMode, {R_ds, 0, 1});
}

void TTabDialGSM::CreateProtocol() {
  GroupGSM_TypeProt = new TCaptionGroupBox(this, "GroupGSM_TypeProt",
                                           "Протокол для связи при дозвоне с соединением:"_w,
                                           QRect(ListLeft, LowerTop + 86, 360, 98));
  ComboBoxGSM_Protocol = MakeDropDown(GroupGSM_TypeProt, "ComboBoxGSM_Protocol", Protocols, QRect(80, 20, 110, 22));
  LabelGSM_Protocol =
      MakeCaption(GroupGSM_TypeProt, "LabelGSM_Protocol", "Протокол"_w, QPoint(12, 23), ComboBoxGSM_Protocol);
  HighlightCompanions(ComboBoxGSM_Protocol, {LabelGSM_Protocol}, QColor(PaleYellow));
  // The transparency is kept in the configuration but not offered.
  CheckBoxGSM_Transparent = MakeCheckBox(GroupGSM_TypeProt, "CheckBoxGSM_Transparent", {}, QRect(310, 22, 20, 20));
  LabelGSM_Transparent = MakeCaption(GroupGSM_TypeProt, "LabelGSM_Transparent", "Прозрачность:"_w, QPoint(210, 23),
                                     CheckBoxGSM_Transparent);
  HighlightCompanions(CheckBoxGSM_Transparent, {LabelGSM_Transparent}, QColor(PaleYellow));
  CheckBoxGSM_Transparent->hide();
  LabelGSM_Transparent->hide();
  Bindings().Edits(ComboBoxGSM_Protocol, {R_dp, 0, 1});
  Bindings().Edits(CheckBoxGSM_Transparent, {R_dp, 0, 2});
}

int TTabDialGSM::Kind(int phone) { return Context().MainConfig.Value(R_dn, phone, 1); }

int TTabDialGSM::PhoneAt(int list, int row) {
  int seen = 0;
  for (int phone = 1; phone <= Phones; ++phone)
    if (ListOfKind(Kind(phone)) == list && seen++ == row) return phone;
  return 0;
}

int TTabDialGSM::ChosenDataMode() const {
  const int chosen = ComboBoxGSM_DataMode->currentIndex();
  return chosen > 0 && chosen < DataModeCount ? chosen : 0;
}

void TTabDialGSM::Redraw_GSM() {
  const T_Command_DEVICE& config = Context().MainConfig;
  const int protocol = config.Value(R_dp, 0, 1);
  const bool known = protocol <= HighestProtocol;
  ComboBoxGSM_Protocol->setCurrentIndex(known ? protocol : HighestProtocol);
  CheckBoxGSM_Transparent->setChecked(known && config.Value(R_dp, 0, 2) == 0);
  GSM_ListRebuld();
  GSM_RedrawPhones(0);
  GSM_Redraw_DataMode();
  // A set above the data mode's highest, which only a file made elsewhere
  // holds, is lowered here: the page shows, and saving writes, what the panel can use.
  GSM_PhoneMode_Rebuld();
  GSM_SetModeAndPhone();
}

void TTabDialGSM::UnLoad_GSM(T_Command_DEVICE& target) const {
  StoreShown(target);
  GSM_SortPhones(target);
}

void TTabDialGSM::StoreShown(T_Command_DEVICE& target) const {
  target.SetValue(R_dp, 0, 1, ComboBoxGSM_Protocol->currentIndex());
  target.SetValue(R_dp, 0, 2, CheckBoxGSM_Transparent->isChecked() ? 0 : 1);
  // A stored mode the page does not know was shown as the first one, and is stored so.
  GSM_Unload_DataMode(target);
}

QVariant TTabDialGSM::KeptChoices() const {
  QVariantList kept;
  for (const TCheckList* list : lists_) kept << QVariant::fromValue(list->Rows());
  return kept;
}

void TTabDialGSM::DrawKeptChoices(const QVariant& kept) {
  const QVariantList rows = kept.toList();
  if (rows.size() != ListCount) return;
  for (int list = 0; list < ListCount; ++list) lists_[list]->ShowRows(rows[list].value<TCheckList::RowChoice>());
  GSM_SetModeAndPhone();
}

void TTabDialGSM::UnLoad() {
  UnLoad_GSM(Context().MainConfig);
  // The phones stand in their new places: the page shows them there.
  Redraw_GSM();
}

void TTabDialGSM::GSM_Redraw_DataMode() {
  const int stored = Context().MainConfig.Value(R_ds, 0, 1);
  ComboBoxGSM_DataMode->setCurrentIndex(stored >= 0 && stored < DataModeCount ? stored : 0);
}

void TTabDialGSM::GSM_Unload_DataMode(T_Command_DEVICE& target) const {
  target.SetValue(R_ds, 0, 1, ComboBoxGSM_DataMode->currentIndex());
}

void TTabDialGSM::GSM_EnableProtocol(bool on) {
  SetEnabled({LabelGSM_Protocol, ComboBoxGSM_Protocol, GroupGSM_TypeProt, CheckBoxGSM_Transparent}, on);
}

void TTabDialGSM::GSM_PhoneMode_Rebuld() {
  const DataMode& mode = DataModes[ChosenDataMode()];
  GSM_EnableProtocol(mode.protocol);
  const int current = GSM_FindTempPhone();
  if (current != 0) GSM_EnableMode(true, mode.full, mode.service);
  if (!LowerDialSets(Context().MainConfig)) return;
  GSM_RedrawPhones(0);
  GSM_Redraw_Mode(current);
}

void TTabDialGSM::GSM_ListRebuld() {
  const QScopedValueRollback rebuilding(rebuilding_, true);
  std::array<int, ListCount> counts{};
  for (int phone = 1; phone <= Phones; ++phone) ++counts[ListOfKind(Kind(phone))];
  int top = ListGap;
  for (int list = 0; list < ListCount; ++list) {
    lists_[list]->SetRowCount(counts[list]);
    const bool shown = counts[list] > 0;
    listLabels_[list]->setVisible(shown);
    lists_[list]->setVisible(shown);
    // A hidden list stands where it would be shown, taking no room: its
    // place follows the phones alone, whatever was shown before.
    listLabels_[list]->move(ListLeft, top);
    const int listTop = top + listLabels_[list]->height();
    lists_[list]->setGeometry(ListLeft, listTop, ListWidth, TCheckList::HeightFor(counts[list]));
    if (shown) top = listTop + lists_[list]->height() + ListGap;
  }
}

void TTabDialGSM::GSM_RedrawPhones(int only) {
  std::array<int, ListCount> rows{};
  for (int phone = 1; phone <= Phones; ++phone) {
    const PhoneList list = ListOfKind(Kind(phone));
    const int row = rows[list]++;
    if (only != 0 && only != phone) continue;
    // The called phones are numbered on through both lists.
    int listNumber = 0;
    if (list == ListDial) listNumber = row + 1;
    if (list == ListConnect) listNumber = lists_[ListDial]->count() + row + 1;
    lists_[list]->SetRow(row, platform::FromWin1251(GSM_GetRemPhone(phone, listNumber)), list != ListFree);
  }
}

std::string TTabDialGSM::GSM_GetRemPhone(int phone, int listNumber) {
  const std::string position = std::to_string(phone);
  const int kind = Kind(phone);
  if (ListOfKind(kind) == ListFree)
    return std::string("Телефон (поз."_w) + position + "): " + std::string("(не используется"_w) + ")";
  std::string text =
      std::string("Телефон "_w) + std::to_string(listNumber) + std::string(" (поз."_w) + position + "): ";
  const std::string& number = Context().MainConfig.Text(R_dn, phone, 2);
  if (!number.empty()) text += number + " ";
  return text + "(" + KindText(kind) + ")";
}

void TTabDialGSM::GSM_SetListSelect(int active) {
  for (int list = 0; list < ListCount; ++list) {
    if (list == active)
      lists_[list]->SelectRemembered();
    else
      lists_[list]->Unselect();
  }
}

int TTabDialGSM::GSM_FindTempPhone() {
  // One list holds the selection; were there more, the last of free, without and with connection would decide.
  for (int list = ListCount - 1; list >= 0; --list)
    if (const int row = lists_[list]->SelectedRow(); row >= 0) return PhoneAt(list, row);
  return 0;
}

int TTabDialGSM::GSM_CalckListTempPhone(int phone) {
  if (phone < 1 || phone > Phones) return -1;
  const PhoneList list = ListOfKind(Kind(phone));
  int row = 0;
  for (int before = 1; before < phone; ++before)
    if (ListOfKind(Kind(before)) == list) ++row;
  return row;
}

void TTabDialGSM::GSM_EnableNumber(bool on) { SetEnabled({EditGSM_PhoneNumber, LabelGSM_PhoneNumber}, on); }

void TTabDialGSM::GSM_EnableMode(bool base, bool full, bool service) {
  GroupGSM_PhoneMode->setEnabled(base || full || service);
  for (std::size_t i = 0; i < messageSet_.size(); ++i) {
    const Enabling by = MessageSetControls[i].enabledBy;
    messageSet_[i]->setEnabled(by == Enabling::Base ? base : by == Enabling::Full ? full : service);
  }
  if (base || full) return;
  const QScopedValueRollback suppress(Context().SuppressChangeEvents, true);
  CheckChoice(modeRadios_, NoButton);
  for (QCheckBox* box : setBoxes_) box->setChecked(false);
}

void TTabDialGSM::GSM_Redraw_Number(int phone) {
  {
    const QScopedValueRollback suppress(Context().SuppressChangeEvents, true);
    if (phone == 0)
      EditGSM_PhoneNumber->clear();
    else
      ShowText(EditGSM_PhoneNumber, InputOf(R_dn, 2).length, Context().MainConfig.Text(R_dn, phone, 2));
  }
  // Only a called phone's number is edited; a free phone's kept number shows greyed.
  GSM_EnableNumber(phone != 0 && ListOfKind(Kind(phone)) != ListFree);
}

void TTabDialGSM::GSM_Redraw_Mode(int phone) {
  const QScopedValueRollback suppress(Context().SuppressChangeEvents, true);
  const int kind = phone != 0 ? Kind(phone) : FreeKind;
  const PhoneList list = ListOfKind(kind);
  CheckChoice(modeRadios_, list == ListConnect ? ConnectKind : list == ListDial ? kind : NoButton);
  for (int set = 1; set <= ConnectSets; ++set) setBoxes_[set - 1]->setChecked(list == ListConnect && set == kind);
}

void TTabDialGSM::GSM_SetModeAndPhone() {
  const int phone = GSM_FindTempPhone();
  if (phone != 0) {
    const DataMode& mode = DataModes[ChosenDataMode()];
    GSM_EnableMode(true, mode.full, mode.service);
  } else {
    GSM_EnableMode(false, false, false);
  }
  GSM_Redraw_Number(phone);
  GSM_Redraw_Mode(phone);
}

void TTabDialGSM::GSM_SortPhones(T_Command_DEVICE& target) {
  target.SortInstances(R_dn, DialPhoneSortRank);
}

void TTabDialGSM::SetTemp_Dial(int kind) { SetTempPhone(kind, ListDial); }

void TTabDialGSM::SetTemp_Connect(int kind) { SetTempPhone(kind, ListConnect); }

void TTabDialGSM::SetTempPhone(int kind, PhoneList list) {
  if (Context().SuppressChangeEvents) return;
  const QScopedValueRollback suppress(Context().SuppressChangeEvents, true);
  const int phone = GSM_FindTempPhone();
  if (phone == 0) return;
  Context().MainConfig.SetValue(R_dn, phone, 1, kind);
  GSM_ListRebuld();
  const int row = GSM_CalckListTempPhone(phone);
  lists_[list]->SelectRow(row < 0 ? 0 : row);
  GSM_SetListSelect(list);
  GSM_SetModeAndPhone();
  GSM_RedrawPhones(0);
}

void TTabDialGSM::ListGSM_Enter(PhoneList list) {
  if (rebuilding_) return;
  GSM_SetListSelect(list);
  GSM_SetModeAndPhone();
}

void TTabDialGSM::ListGSM_ClickCheck(PhoneList list, int row) {
  const int phone = PhoneAt(list, row);
  if (phone == 0) return;
  const PhoneListRow& listRow = PhoneLists[list];
  T_Command_DEVICE& config = Context().MainConfig;
  config.SetValue(R_dn, phone, 1, listRow.kindWhenTicked);
  if (listRow.forgetsNumber) config.SetText(R_dn, phone, 2, {});
  GSM_ListRebuld();
  // A list that lost its selected row selects its last one; an empty list hands the selection and the focus on.
  TCheckList* own = lists_[list];
  if (own->SelectedRow() < 0 && own->count() > 0) own->SelectRow(own->count() - 1);
  if (own->count() == 0) {
    const Fallback* fallback =
        std::find_if(std::begin(listRow.fallbacks), std::end(listRow.fallbacks),
                     [this](const Fallback& f) { return f.list != ListCount && lists_[f.list]->count() > 0; });
    if (fallback != std::end(listRow.fallbacks)) {
      TCheckList* next = lists_[fallback->list];
      next->SelectRow(fallback->firstRow ? 0 : next->count() - 1);
      ListGSM_Enter(fallback->list);  // as the focus does, also in a window that is not active
      next->setFocus(Qt::OtherFocusReason);
    }
  }
  // The controls follow the current phone, also when the selected row stayed and now shows the next phone.
  GSM_SetModeAndPhone();
  GSM_RedrawPhones(0);
}

void TTabDialGSM::ComboBoxGSM_DataModeChange() {
  GSM_Unload_DataMode(Context().MainConfig);
  GSM_PhoneMode_Rebuld();
}

void TTabDialGSM::EditGSM_PhoneNumberChange() {
  if (Context().SuppressChangeEvents) return;
  const int phone = GSM_FindTempPhone();
  if (phone == 0) return;
  const QScopedValueRollback suppress(Context().SuppressChangeEvents, true);
  Context().MainConfig.SetText(R_dn, phone, 2, TextOf(*EditGSM_PhoneNumber));
  GSM_RedrawPhones(phone);
}

}  // namespace zhelvin
