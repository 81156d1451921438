#include "pages/TabMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "app/input/Colors.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int SwitchHeight = 20;

// The value 1 of "cm" that selects the reserved mode; any other value shows the symmetric mode.
constexpr int SimReserved = 2;
constexpr int SimSymmetric = 1;

struct SwitchField {
  const char* name;
  std::string_view text;
  Row row;
  int top;
};

const SwitchField SwitchFields[] = {
    {"CB_Mode_LogEnable", "Разрешено ведение LOG-файла работы прибора"_w, R_lf, 104},
    {"CB_Mode_UnlockMode", "При снятии сначала выполняется сброс пожарных шлейфов и сирены"_w, R_es, 128},
    {"CB_Mode_EnterEnable", "Формировать сообщение \"ВХОД\" при нарушении шлейфа с задержкой"_w, R_em, 152},
};

// A numeric edit with its caption on the left and its unit on the right.
TNumberBox MakeCaptionedNumber(QWidget* parent, const char* name, const char* upDown, int digits, QPoint editAt,
                               const char* label, std::string_view caption, int labelLeft, const char* unitLabel,
                               std::string_view unit) {
  const TNumberBox box =
      MakeNumberBox(parent, name, upDown, digits, QRect(editAt.x(), editAt.y(), NumberEditWidth(digits), EditHeight));
  MakeCaption(parent, label, caption, QPoint(labelLeft, editAt.y() + LabelDrop), box.edit);
  if (unitLabel != nullptr)
    MakeLabel(parent, unitLabel, unit, QPoint(box.upDown->geometry().right() + 4, editAt.y() + LabelDrop));
  return box;
}

void ShowRange(const TNumberBox& box, int value, const TParamInfo& range) { box.Show(value, range.min, range.max); }

}  // namespace

TTabMode::TTabMode(PageContext& context) : TParamPage("TabMode", context) {
  exitDelay_ = MakeCaptionedNumber(this, "E_Mode_ExitDelay", "UD_Mode_ExitDelay", 3, QPoint(200, 40),
                                   "L_Mode_ExitDelay_1", "Задержка на выход (1..180):"_w, 16, "L_Mode_ExitDelay_2",
                                   " сек."_w);
  CB_Mode_LockNoGPRS =
      MakeCheckBox(this, "CB_Mode_LockNoGPRS", "Запрещена постановка на охрану при отсутсвии связи по каналу GPRS"_w,
                   QRect(16, 80, 700, SwitchHeight));
  connect(CB_Mode_LockNoGPRS, &QCheckBox::clicked, this, &TTabMode::CB_Mode_LockNoGPRSClick);
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const SwitchField& field = SwitchFields[i];
    switches_[i] = {MakeCheckBox(this, field.name, field.text, QRect(16, field.top, 700, SwitchHeight)), field.row};
  }
  CreateSimGroup();
}

void TTabMode::CreateSimGroup() {
  auto* group = new TCaptionGroupBox(this, "GB_Mode_SIM", "Режим выбора SIM-карты "_w, QRect(8, 190, 761, 150));
  RB_Mode_SIMSymmetr = new QRadioButton(platform::FromWin1251("симметричный"_w), group);
  RB_Mode_SIMSymmetr->setObjectName(QStringLiteral("RB_Mode_SIMSymmetr"));
  RB_Mode_SIMSymmetr->setGeometry(200, 24, 130, SwitchHeight);
  RB_Mode_SIMRezerv = new QRadioButton(platform::FromWin1251("резервированный"_w), group);
  RB_Mode_SIMRezerv->setObjectName(QStringLiteral("RB_Mode_SIMRezerv"));
  RB_Mode_SIMRezerv->setGeometry(340, 24, 160, SwitchHeight);
  // A button the user clicks or reaches with the arrow keys is checked with the
  // focus, and the Tab key only reaches the checked one, so the enabling follows
  // the checked button. A focus given back by the program (the page's focus
  // memory, a label click) never changes the mode.
  connect(RB_Mode_SIMRezerv, &QRadioButton::toggled, this, &TTabMode::EnableReservedControls);

  L_Mode_SIMModeSelect =
      MakeCaption(group, "L_Mode_SIMModeSelect", "Режим выбора SIM-карты:"_w, QPoint(12, 27), RB_Mode_SIMSymmetr);
  // L_Mode_SIMModeSelectClick: the label leads to the checked button. This hook
  // runs before the usual label click, which then focuses the new target.
  OnEvent(L_Mode_SIMModeSelect, QEvent::MouseButtonPress, [this] {
    L_Mode_SIMModeSelect->setBuddy(RB_Mode_SIMRezerv->isChecked() ? RB_Mode_SIMRezerv : RB_Mode_SIMSymmetr);
  });

  simDelay_ = MakeCaptionedNumber(group, "E_Mode_SIMDelay", "UD_Mode_SIMDelay", 3, QPoint(400, 54),
                                  "L_Mode_SIMDelay_1", "Задержка возврата на основную SIM-карту (1..120):"_w, 12,
                                  "L_Mode_SIMDelay_2", " мин."_w);
  L_Mode_SIMDelay_1 = group->findChild<QLabel*>(QStringLiteral("L_Mode_SIMDelay_1"));
  L_Mode_SIMDelay_2 = group->findChild<QLabel*>(QStringLiteral("L_Mode_SIMDelay_2"));
  countConnect_ = MakeCaptionedNumber(group, "E_Mode_SIM_CountConect", "UD_Mode_SIM_CountConect", 2,
                                      QPoint(400, 82), "L_Mode_SIM_CountConect",
                                      "Число неудачных попыток связи перед переключением(1..20):"_w, 12, nullptr, {});

  CB_Mode_SIM_Master = MakeDropDown(group, "CB_Mode_SIM_Master", {"1", "2"}, QRect(400, 110, 48, EditHeight));
  L_Mode_SIM_Master1 = MakeCaption(group, "L_Mode_SIM_Master1", "", QPoint(12, 113), CB_Mode_SIM_Master);
  L_Mode_SIM_Master2 =
      MakeCaption(group, "L_Mode_SIM_Master2", "Основная SIM-карта :"_w, QPoint(260, 113), CB_Mode_SIM_Master);
  HighlightCompanions(CB_Mode_SIM_Master, {L_Mode_SIM_Master1, L_Mode_SIM_Master2}, QColor(PaleYellow));
}

void TTabMode::EnableReservedControls(bool reserved) {
  SetEnabled({L_Mode_SIMDelay_1, simDelay_.edit, simDelay_.upDown, L_Mode_SIMDelay_2, L_Mode_SIM_Master1,
              L_Mode_SIM_Master2, CB_Mode_SIM_Master},
             reserved);
}

void TTabMode::CB_Mode_LockNoGPRSClick() { lockNoGPRSFlag_ = CB_Mode_LockNoGPRS->isChecked() ? 1 : 0; }

void TTabMode::LockNoGPRS_FollowGPRS(bool gprsOn) {
  CB_Mode_LockNoGPRS->setEnabled(gprsOn);
  CB_Mode_LockNoGPRS->setChecked(gprsOn && lockNoGPRSFlag_ == 1);
}

void TTabMode::Redraw_Mode() {
  const T_Command_DEVICE& config = Context().MainConfig;
  ShowRange(countConnect_, config.Value(R_ca, 0, 1), CommandTable[R_ca].param1);
  const int simMode = config.Value(R_cm, 0, 1);
  const bool reserved = simMode == SimReserved;
  (reserved ? RB_Mode_SIMRezerv : RB_Mode_SIMSymmetr)->setChecked(true);
  EnableReservedControls(reserved);
  ShowRange(simDelay_, config.Value(R_cm, 0, 2), CommandTable[R_cm].param2);
  // A master SIM outside the list shows no item and is kept as it is (see UnLoad_Mode).
  CB_Mode_SIM_Master->setCurrentIndex(config.Value(R_ms, 0, 1));
  for (const SwitchBinding& binding : switches_) binding.box->setChecked(config.Value(binding.row, 0, 1) == 1);
  ShowRange(exitDelay_, config.Value(R_xo, 0, 1), CommandTable[R_xo].param1);
  lockNoGPRSFlag_ = config.Value(R_ci, 0, 1);
  CB_Mode_LockNoGPRS->setChecked(lockNoGPRSFlag_ == 1 && simMode != 0);
  CB_Mode_LockNoGPRS->setEnabled(simMode != 0);
}

void TTabMode::UnLoad_Mode() {
  // Numeric boxes: an empty box, or a text that is no whole number (only a
  // paste can bring one, the key filter lets digits alone through), stores 0.
  T_Command_DEVICE& config = Context().MainConfig;
  config.SetValue(R_ca, 0, 1, countConnect_.Value());
  config.SetValue(R_cm, 0, 1, RB_Mode_SIMRezerv->isChecked() ? SimReserved : SimSymmetric);
  // The return delay and the master SIM are stored in the symmetric mode too, from the disabled controls.
  config.SetValue(R_cm, 0, 2, simDelay_.Value());
  if (CB_Mode_SIM_Master->currentIndex() >= 0) config.SetValue(R_ms, 0, 1, CB_Mode_SIM_Master->currentIndex());
  for (const SwitchBinding& binding : switches_) config.SetValue(binding.row, 0, 1, binding.box->isChecked() ? 1 : 0);
  config.SetValue(R_xo, 0, 1, exitDelay_.Value());
  // The box's state, not the remembered flag: with GPRS off "ci" is stored as 0.
  config.SetValue(R_ci, 0, 1, CB_Mode_LockNoGPRS->isChecked() ? 1 : 0);
}

}  // namespace zhelvin
