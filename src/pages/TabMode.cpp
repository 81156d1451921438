#include "pages/TabMode.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "input/Colors.h"
#include "input/Controls.h"
#include "model/Cp1251.h"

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

}  // namespace

TTabMode::TTabMode(PageContext& context) : TParamPage(PageMode, context) {
  const TNumberRow exitDelay = MakeNumberRow(this, {"L_Mode_ExitDelay_1", "Задержка на выход (1..180):"_w, 16,
                                                    "E_Mode_ExitDelay", "UD_Mode_ExitDelay", InputOf(R_xo, 1).length,
                                                    QPoint(200, 40),
                                                    "L_Mode_ExitDelay_2", " сек."_w});
  Bindings().Number(exitDelay.box, {R_xo, 0, 1});
  CB_Mode_LockNoGPRS =
      MakeCheckBox(this, "CB_Mode_LockNoGPRS", "Запрещена постановка на охрану при отсутсвии связи по каналу GPRS"_w,
                   QRect(16, 80, 700, SwitchHeight));
  connect(CB_Mode_LockNoGPRS, &QCheckBox::clicked, this, &TTabMode::CB_Mode_LockNoGPRSClick);
  Bindings().Edits(CB_Mode_LockNoGPRS, {R_ci, 0, 1});
  for (const SwitchField& field : SwitchFields)
    Bindings().Switch(MakeCheckBox(this, field.name, field.text, QRect(16, field.top, 700, SwitchHeight)),
                      {field.row, 0, 1});
  CreateSimGroup();
}

void TTabMode::CreateSimGroup() {
  auto* group = new TCaptionGroupBox(this, "GB_Mode_SIM", "Режим выбора SIM-карты "_w, QRect(8, 190, 761, 150));
  QButtonGroup* simMode = MakeChoiceGroup(this);
  RB_Mode_SIMSymmetr =
      MakeRadioButton(group, "RB_Mode_SIMSymmetr", "симметричный"_w, QRect(200, 24, 130, SwitchHeight));
  RB_Mode_SIMRezerv =
      MakeRadioButton(group, "RB_Mode_SIMRezerv", "резервированный"_w, QRect(340, 24, 160, SwitchHeight));
  simMode->addButton(RB_Mode_SIMSymmetr, SimSymmetric);
  simMode->addButton(RB_Mode_SIMRezerv, SimReserved);
  Bindings().Choice(simMode, {R_cm, 0, 1}, SimSymmetric);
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

  // The return delay and the master SIM are stored in the symmetric mode too, from the disabled controls.
  const TNumberRow simDelay = MakeNumberRow(group, {"L_Mode_SIMDelay_1",
                                                   "Задержка возврата на основную SIM-карту (1..120):"_w, 12,
                                                   "E_Mode_SIMDelay", "UD_Mode_SIMDelay", InputOf(R_cm, 2).length,
                                                   QPoint(400, 54),
                                                   "L_Mode_SIMDelay_2", " мин."_w});
  Bindings().Number(simDelay.box, {R_cm, 0, 2});
  const TNumberRow countConnect =
      MakeNumberRow(group, {"L_Mode_SIM_CountConect", "Число неудачных попыток связи перед переключением(1..20):"_w,
                            12, "E_Mode_SIM_CountConect", "UD_Mode_SIM_CountConect", InputOf(R_ca, 1).length,
                            QPoint(400, 82)});
  Bindings().Number(countConnect.box, {R_ca, 0, 1});

  auto* master = MakeDropDown(group, "CB_Mode_SIM_Master", {"1", "2"}, QRect(400, 110, 48, EditHeight));
  // A master SIM outside the list shows no item and is kept as it is.
  Bindings().DropDown(master, {R_ms, 0, 1});
  auto* masterBlank = MakeCaption(group, "L_Mode_SIM_Master1", "", QPoint(12, 113), master);
  auto* masterCaption = MakeCaption(group, "L_Mode_SIM_Master2", "Основная SIM-карта :"_w, QPoint(260, 113), master);
  HighlightCompanions(master, {masterBlank, masterCaption}, QColor(PaleYellow));
  reservedControls_ = {simDelay.caption, simDelay.box.edit, simDelay.box.upDown, simDelay.unit,
                       masterBlank,      masterCaption,     master};
}

void TTabMode::EnableReservedControls(bool reserved) {
  for (QWidget* control : reservedControls_) control->setEnabled(reserved);
}

void TTabMode::CB_Mode_LockNoGPRSClick() { lockNoGPRSFlag_ = CB_Mode_LockNoGPRS->isChecked() ? 1 : 0; }

void TTabMode::LockNoGPRS_FollowGPRS(bool gprsOn) {
  CB_Mode_LockNoGPRS->setEnabled(gprsOn);
  CB_Mode_LockNoGPRS->setChecked(gprsOn && lockNoGPRSFlag_ == 1);
}

void TTabMode::DrawKeptChoices(const QVariant& kept) {
  lockNoGPRSFlag_ = kept.toInt();
  CB_Mode_LockNoGPRS->setChecked(CB_Mode_LockNoGPRS->isEnabled() && lockNoGPRSFlag_ == 1);
}

void TTabMode::Redraw_Mode() {
  DrawBindings();
  EnableReservedControls(RB_Mode_SIMRezerv->isChecked());
  const T_Command_DEVICE& config = Context().MainConfig;
  const int simMode = config.Value(R_cm, 0, 1);
  lockNoGPRSFlag_ = config.Value(R_ci, 0, 1);
  CB_Mode_LockNoGPRS->setChecked(lockNoGPRSFlag_ == 1 && simMode != 0);
  CB_Mode_LockNoGPRS->setEnabled(simMode != 0);
}

void TTabMode::UnLoad_Mode(T_Command_DEVICE& target) const {
  StoreBindings(target);
  // The box's state, not the remembered flag: with GPRS off "ci" is stored as 0.
  target.SetValue(R_ci, 0, 1, CB_Mode_LockNoGPRS->isChecked() ? 1 : 0);
}

}  // namespace zhelvin
