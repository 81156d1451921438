#include "pages/TabRele.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <string_view>

#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int Relays = T_Command_DEVICE::Relays;
constexpr int ButtonHeight = 20;
constexpr int ZoneColumns = 8;

constexpr int Sms = 0;      // the relay is switched by SMS: no time, no partitions
constexpr int Locker = 10;  // one partition, chosen with the radio buttons
constexpr int NoTimeMark = 255;
constexpr int NoButton = -1;  // no button of a choice group is checked

struct ModeButton {
  const char* name;
  std::string_view caption;  // also the mode's text in the relay's line
};

// Button N sets mode N ("rm" value 1).
const ModeButton ModeButtonTable[TTabRele::ModeButtons] = {
    {"RB_ReleSMS", "SMS"},
    {"RB_RelePCNGuard", "ПЦН - охрана"_w},
    {"RB_ReleTranspGuard", "Транспарант-охрана"_w},
    {"RB_ReleLamp", "Лампа"_w},
    {"RB_ReleSirena1", "Сирена 1"_w},
    {"RB_ReleSirena2", "Сирена 2"_w},
    {"RB_RelePCNFire", "ПЦН - пожар"_w},
    {"RB_ReleTranspFire", "Транспарант-пожар"_w},
    {"RB_ReleSirena1Fire", "Сирена 1 - пожар"_w},
    {"RB_ReleSirena2Fire", "Сирена 2 - пожар"_w},
    {"RB_ReleLocker", "Замок"_w},
};

bool HasButton(int mode) { return mode >= 0 && mode < TTabRele::ModeButtons; }
const TParamInfo& TimeRange() { return CommandTable[R_rm].param2; }

// "Реле R (mode, time сек.) Раздел: partitions"; SMS and the locker show no time, SMS no partitions.
std::string RelayLine(const T_Command_DEVICE& config, int relay) {
  const int mode = config.Value(R_rm, relay, 1);
  std::string line = std::string("Реле "_w) + std::to_string(relay) + " (";
  if (HasButton(mode)) line += ModeButtonTable[mode].caption;
  if (mode == Sms || mode == Locker || mode == NoTimeMark)
    line += ")";
  else
    line += ", " + std::to_string(config.Value(R_rm, relay, 2)) + std::string(" сек.)"_w);
  if (HasButton(mode) && mode != Sms) {
    std::string partitions;
    for (int partition = 1; partition <= T_Command_DEVICE::Partitions; ++partition)
      if (config.IsReleInZone(relay, partition))
        partitions += (partitions.empty() ? "" : ",") + std::to_string(partition);
    line += std::string(" Раздел: "_w) + (partitions.empty() ? std::string("нет"_w) : partitions);
  }
  return line;
}

}  // namespace

TTabRele::TTabRele(PageContext& context) : TParamPage(PageRele, context) {
  CreateRelayList();
  CreateModeGroup();
  // The relays react to a panic loop ("br") and to the tamper ("tb"): checked when not 0.
  Bindings().Switch(
      MakeCheckBox(this, "CB_Rele_ActiveKTS", "Активация реле при нарушении шлейфа КТС"_w, QRect(12, 392, 500, 20)),
      {R_br, 0, 1}, SwitchSense::NotZero);
  Bindings().Switch(
      MakeCheckBox(this, "CB_Rele_ActiveTamper", "Активация реле при нарушении тампера"_w, QRect(12, 414, 500, 20)),
      {R_tb, 0, 1}, SwitchSense::NotZero);
}

void TTabRele::CreateRelayList() {
  QStringList lines;
  for (int relay = 1; relay <= Relays; ++relay)
    lines << platform::FromWin1251(std::string("Реле "_w) + std::to_string(relay));
  L_Rele_Reles = new TRecordList(this, "L_Rele_Reles", QRect(8, 8, 761, 78), lines, false);
  L_Rele_Reles->SetRedrawLine([this](int relay) { Rele_RedrawRem(relay); });
  connect(L_Rele_Reles, &TRecordList::RecordSelected, this, &TTabRele::L_Rele_RelesClick);
}

void TTabRele::CreateModeGroup() {
  GroupBoxReleMode = new TCaptionGroupBox(this, "GroupBoxReleMode", "Режим работы реле"_w, QRect(8, 92, 761, 294));
  constexpr int rows = 6;
  modeButtons_ = MakeChoiceGroup(this);
  for (int mode = 0; mode < ModeButtons; ++mode) {
    const QRect place(12 + mode / rows * 170, 20 + mode % rows * ButtonHeight, 165, ButtonHeight);
    modeButtons_->addButton(
        MakeRadioButton(GroupBoxReleMode, ModeButtonTable[mode].name, ModeButtonTable[mode].caption, place), mode);
  }
  connect(modeButtons_, &QButtonGroup::idToggled, this, [this](int /*mode*/, bool checked) {
    if (checked) RB_ReleModeClick();
  });
  Bindings().Edits(modeButtons_, {R_rm, AnyInstance, 1});

  constexpr int timeTop = 20 + rows * ButtonHeight + 6;
  delay_ = MakeNumberBox(GroupBoxReleMode, "E_Rele_Delay", "UD_Rele_Delay", InputOf(R_rm, 2).length,
                         QRect(140, timeTop, 39, EditHeight));
  L_Rele_Delay1 = MakeCaption(GroupBoxReleMode, "L_Rele_Delay1", "Время работы реле:"_w,
                              QPoint(12, timeTop + LabelDrop), delay_.edit);
  L_Rele_Delay2 = MakeLabel(GroupBoxReleMode, "L_Rele_Delay2", " сек."_w,
                            QPoint(delay_.upDown->geometry().right() + 3, timeTop + LabelDrop));
  // E_Rele_DelayChange.
  L_Rele_Reles->OnEdit(delay_.edit, &QLineEdit::textChanged, [this](int relay) { Rele_SaveDelay(relay); });
  Bindings().Edits(delay_.edit, {R_rm, AnyInstance, 2});

  // A line of underscores under the time; the box is set whole, as the page's font is not yet the window's.
  MakeLabel(GroupBoxReleMode, "L_Rele_Line", std::string(60, '_'), QPoint(12, timeTop + 22))
      ->setGeometry(12, timeTop + 22, 396, 18);
  picture_ = std::make_unique<TModePicture>(
      GroupBoxReleMode, ModePictureNames{"ImageRele", "LabelReleImage1", "LabelReleImageFileName", "LabelReleImage2"},
      QRect(420, 16, 320, 160));

  GB_Rele_Zone =
      new TCaptionGroupBox(GroupBoxReleMode, "GB_Rele_Zone", "Привязка к разделам:"_w, QRect(12, 194, 737, 86));
  Create_Rele();
}

void TTabRele::Create_Rele() {
  // The radio buttons exclude each other only: never the mode buttons of the group around them.
  zoneRadios_ = MakeChoiceGroup(this);
  for (int p = 0; p < Partitions; ++p) {
    const std::string number = std::to_string(p + 1);
    const std::string caption = std::string("разд."_w) + number;
    const QRect place(12 + p % ZoneColumns * 90, 24 + p / ZoneColumns * 28, 85, ButtonHeight);
    zones_[p].check = MakeCheckBox(GB_Rele_Zone, ("CB_Rele_Zone" + number).c_str(), caption, place);
    // The radio button lies over the check box of its partition; only one kind is shown at a time.
    zones_[p].radio = MakeRadioButton(GB_Rele_Zone, ("RB_Rele_Zone" + number).c_str(), caption, place);
    zones_[p].radio->hide();
    zoneRadios_->addButton(zones_[p].radio, p + 1);
    connect(zones_[p].check, &QCheckBox::toggled, this, &TTabRele::E_Rele_ZoneChange_C);
    Bindings().Edits(zones_[p].check, {R_rz, AnyInstance, 1});
  }
  Bindings().Edits(zoneRadios_, {R_rz, AnyInstance, 1});
  connect(zoneRadios_, &QButtonGroup::idToggled, this, [this](int partition, bool checked) {
    if (checked) E_Rele_ZoneChange_R(partition);
  });
}

void TTabRele::ShowZonesInRadios() {
  const auto updating = L_Rele_Reles->Quiet();
  CheckChoice(zoneRadios_, NoButton);
  for (const ZonePair& pair : zones_)
    if (pair.check->isChecked()) pair.radio->setChecked(true);
}

void TTabRele::Redraw_Rele() {
  for (int relay = 1; relay <= Relays; ++relay) Rele_RedrawRem(relay);
  DrawBindings();
  Rele_EnableElements();
  Rele_RedrawImage();
  Rele_RedrawElements();
}

void TTabRele::UnLoad_Rele(T_Command_DEVICE& target) const { StoreBindings(target); }

void TTabRele::Rele_RedrawRem(int relay) {
  L_Rele_Reles->item(relay - 1)->setText(platform::FromWin1251(RelayLine(Context().MainConfig, relay)));
}

void TTabRele::Rele_RedrawElements() {
  const auto updating = L_Rele_Reles->Quiet();
  const int relay = L_Rele_Reles->Selected();
  const T_Command_DEVICE& config = Context().MainConfig;
  const int mode = relay > 0 ? config.Value(R_rm, relay, 1) : -1;
  CheckChoice(modeButtons_, HasButton(mode) ? mode : NoButton);
  // The stored time is shown as it is, also outside the spin's range.
  delay_.Show(relay > 0 ? config.Value(R_rm, relay, 2) : TimeRange().def, TimeRange().min, TimeRange().max);
  for (int p = 0; p < Partitions; ++p) zones_[p].check->setChecked(relay > 0 && config.IsReleInZone(relay, p + 1));
  ShowZonesInRadios();
}

void TTabRele::Rele_EnableElements() {
  const int relay = L_Rele_Reles->Selected();
  const int mode = relay > 0 ? Context().MainConfig.Value(R_rm, relay, 1) : -1;
  // Without a relay the whole group rests disabled, its caption grey.
  GroupBoxReleMode->setEnabled(relay > 0);
  for (QAbstractButton* button : modeButtons_->buttons()) button->setEnabled(relay > 0);

  const bool timed = relay == 0 || mode != Sms;
  const bool usable = relay > 0 && mode != Sms;
  for (QWidget* control :
       std::initializer_list<QWidget*>{delay_.edit, delay_.upDown, L_Rele_Delay1, L_Rele_Delay2, GB_Rele_Zone}) {
    control->setVisible(timed);
    control->setEnabled(usable);
  }
  const bool locker = mode == Locker;
  for (const ZonePair& pair : zones_) {
    pair.check->setVisible(!locker);
    pair.radio->setVisible(locker);
    pair.check->setEnabled(usable);
    pair.radio->setEnabled(usable);
  }
}

QVariant TTabRele::KeptChoices() const {
  return QVariantList{TParamPage::KeptChoices(), QByteArray::fromStdString(picture_->ShownName())};
}

void TTabRele::DrawKeptChoices(const QVariant& kept) {
  const QVariantList choices = kept.toList();
  if (choices.size() != 2) return;
  TParamPage::DrawKeptChoices(choices[0]);
  const std::string picture = choices[1].toByteArray().toStdString();
  if (picture.empty())
    picture_->Clear();
  else
    picture_->Show(Context().ParamWork.ProgramPath, picture);
}

void TTabRele::Rele_RedrawImage() {
  const int relay = L_Rele_Reles->Selected();
  const std::string name = relay > 0 ? Context().MainConfig.GetReleImage(relay) : std::string();
  // A mode without a picture leaves the picture area as it is.
  if (!name.empty()) picture_->Show(Context().ParamWork.ProgramPath, name);
}

void TTabRele::Rele_SaveMode(int relay) {
  int mode = modeButtons_->checkedId();
  if (mode == NoButton) {
    const auto updating = L_Rele_Reles->Quiet();
    CheckChoice(modeButtons_, Sms);
    mode = Sms;
  }
  Context().MainConfig.SetValue(R_rm, relay, 1, mode);
  if (mode != Locker) return;
  // The locker keeps one partition: the lowest ticked one, chosen as the user's click on its radio button would.
  {
    const auto updating = L_Rele_Reles->Quiet();
    CheckChoice(zoneRadios_, NoButton);
  }
  const auto lowest =
      std::find_if(zones_.begin(), zones_.end(), [](const ZonePair& pair) { return pair.check->isChecked(); });
  if (lowest != zones_.end()) lowest->radio->setChecked(true);
}

void TTabRele::Rele_SaveDelay(int relay) {
  // Value(): an empty box, or a pasted text that is not a whole number, stores 0.
  Context().MainConfig.SetValue(R_rm, relay, 2, delay_.Value());
}

void TTabRele::Rele_SaveZone(int relay) {
  T_Command_DEVICE& config = Context().MainConfig;
  // Only the partitions whose tick changed are touched: the rest of the list stays as it was read.
  for (int p = 0; p < Partitions; ++p) {
    const bool ticked = zones_[p].check->isChecked();
    if (ticked != config.IsReleInZone(relay, p + 1)) config.SetReleZone(relay, p + 1, ticked);
  }
}

void TTabRele::L_Rele_RelesClick() {
  Rele_EnableElements();
  Rele_RedrawImage();
  Rele_RedrawElements();
}

void TTabRele::RB_ReleModeClick() {
  L_Rele_Reles->Edit([this](int relay) {
    Rele_SaveMode(relay);
    Rele_RedrawImage();
    Rele_EnableElements();
  });
}

void TTabRele::E_Rele_ZoneChange_C() {
  L_Rele_Reles->Edit([this](int relay) {
    Rele_SaveZone(relay);
    ShowZonesInRadios();
  });
}

void TTabRele::E_Rele_ZoneChange_R(int partition) {
  L_Rele_Reles->Edit([this, partition](int relay) {
    {
      const auto updating = L_Rele_Reles->Quiet();
      for (int p = 0; p < Partitions; ++p) zones_[p].check->setChecked(p + 1 == partition);
    }
    Rele_SaveZone(relay);
  });
}

}  // namespace zhelvin
