/*
 * Builds the page's two group boxes and carries their values between the controls and the device
 * configuration. The constructor creates the controls and registers them through Bindings(), which
 * DrawBindings and StoreBindings then work on. The duty check box, its period and the partition
 * list get extra steps of their own, because the first two share one stored number and the list
 * may have no item for the stored partition. Redraw_Indic fills the page from MainConfig and
 * UnLoad_Indic writes it into the given target, while a partition picked by the user goes into
 * MainConfig at once.
 */
#include "pages/TabRezervAndSignal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <string>
#include <vector>

#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int CaptionLeft = 12;
// Used by the rows of the signal group; the captions of the duty group carry the colon in their
// own text.
constexpr int ColonLeft = 380;
constexpr int ControlLeft = 400;
constexpr QSize BoxSize(20, 20);

// The duty period's spin starts at 1: a period of 0 is the duty message switched off.
const TParamInfo& DutyRange() { return CommandTable[R_om].param1; }

// Item 0 is "no partition" and item N is partition N, so the index in the drop-down is also the
// number stored. The texts sit in a static vector because the returned views point into them and
// would dangle if the strings were local.
std::vector<std::string_view> ZoneItems() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> items{std::string("нет раздела"_w)};
    for (int partition = 1; partition <= T_Command_DEVICE::Partitions; ++partition)
      items.push_back(std::string("раздел "_w) + std::to_string(partition));
    return items;
  }();
  return {texts.begin(), texts.end()};
}

QString ZummerLabel(int position) { return QStringLiteral(" (%1)").arg(position); }

}  // namespace

TTabRezervAndSignal::TTabRezervAndSignal(PageContext& context) : TParamPage(PageIndic, context) {
  CreateDutyGroup();
  CreateSignalGroup();
}

void TTabRezervAndSignal::CreateDutyGroup() {
  auto* group = new TCaptionGroupBox(this, "GB_Indic_Duty",
                                     "Параметры формирования сообщения \"Дежурный режим\" "_w, QRect(8, 40, 761, 90));
  CB_Indic_DutyActive = MakeCheckBox(group, "CB_Indic_DutyActive", {}, QRect(QPoint(ControlLeft, 25), BoxSize));
  connect(CB_Indic_DutyActive, &QCheckBox::clicked, this, &TTabRezervAndSignal::CB_Indic_DutyActiveClick);
  MakeCaption(group, "L_Indic_DutyActive_1", "Функция формирования сообщения активна                 :"_w,
              QPoint(CaptionLeft, 27), CB_Indic_DutyActive);
  MakeBlankLabel(group, "L_Indic_DutyActive_2", "     ", QPoint(ControlLeft + BoxSize.width(), 27),
                 CB_Indic_DutyActive);

  dutyDelay_ = MakeNumberRow(group, {"L_Indic_DutyDelay_1", "Периодичность формирования сообщений (1-48)        :"_w,
                                     CaptionLeft, "E_Indic_DutyDelay", "UD_Indic_DutyDelay", InputOf(R_om, 1).length,
                                     QPoint(ControlLeft, 55), "L_Indic_DutyDelay_2", " часов"_w});
  // The period is stored while the function is active, 0 while it is not.
  Bindings().Edits(CB_Indic_DutyActive, {R_om, 0, 1});
  // The check box and the period box describe one number together, so both are registered for the
  // same value: checked with 24 in the box stores 24, unchecked stores 0 whatever the box shows.
  Bindings().Edits(dutyDelay_.box.edit, {R_om, 0, 1});
}

void TTabRezervAndSignal::CreateSignalGroup() {
  auto* group =
      new TCaptionGroupBox(this, "GB_Indic_Signal", "Индикация и сигнализация "_w, QRect(8, 140, 761, 150));
  // Each row: caption, colon and control, in the order of the Tab key.
  const auto caption = [group](const char* name, std::string_view text, const char* colonName, int top,
                               QWidget* control) {
    MakeCaption(group, name, text, QPoint(CaptionLeft, top + LabelDrop), control);
    MakeCaption(group, colonName, ":", QPoint(ColonLeft, top + LabelDrop), control);
  };

  // A local variable is enough here: no other method of the page touches this row, and its box is
  // handed to the binding below.
  const TNumberRow extIndic = MakeNumberRow(group, {"L_Indic_ExtIndic_1", "Время работы выносного индикатора  (1..999 )"_w,
                                                   CaptionLeft, "E_Indic_ExtIndic", "UD_Indic_ExtIndic",
                                                   InputOf(R_el, 1).length, QPoint(ControlLeft, 24),
                                                   "L_Indic_ExtIndic_3", " секунд"_w});
  // MakeNumberRow has already made this row's caption, so the helper above is not used and the
  // colon is added separately.
  MakeCaption(group, "L_Indic_ExtIndic_2", ":", QPoint(ColonLeft, 24 + LabelDrop), extIndic.box.edit);
  Bindings().Number(extIndic.box, {R_el, 0, 1});

  TB_Indic_IntZummer = new QSlider(Qt::Horizontal, group);
  TB_Indic_IntZummer->setObjectName(QStringLiteral("TB_Indic_IntZummer"));
  TB_Indic_IntZummer->setGeometry(ControlLeft, 50, 120, 26);
  // Set before valueChanged is connected: a new range can move the value and emit the signal, and
  // the handler writes to L_Indic_IntZummer_3, which is created further down.
  TB_Indic_IntZummer->setRange(CommandTable[R_bv].param1.min, CommandTable[R_bv].param1.max);
  TB_Indic_IntZummer->setPageStep(1);
  TB_Indic_IntZummer->setTickPosition(QSlider::TicksBelow);
  connect(TB_Indic_IntZummer, &QSlider::valueChanged, this, &TTabRezervAndSignal::TB_Indic_IntZummerChange);
  Bindings().Slider(TB_Indic_IntZummer, {R_bv, 0, 1});
  caption("L_Indic_IntZummer_1", "Уровень громкости встроенного зуммера (0..4)"_w, "L_Indic_IntZummer_2", 54,
          TB_Indic_IntZummer);
  L_Indic_IntZummer_3 = MakeLabel(group, "L_Indic_IntZummer_3", "", QPoint(ControlLeft + 125, 57));
  L_Indic_IntZummer_3->setText(ZummerLabel(0));
  L_Indic_IntZummer_3->adjustSize();

  auto* extZummer = MakeCheckBox(group, "CB_Indic_ExtZumm", {}, QRect(QPoint(ControlLeft, 85), BoxSize));
  Bindings().Switch(extZummer, {R_eb, 0, 1});
  caption("L_Indic_ExtZummerActive_1", "Внешний зуммер включен"_w, "L_Indic_ExtZummerActive_2", 84, extZummer);
  MakeBlankLabel(group, "L_Indic_ExtZummerActive_3", "           ", QPoint(ControlLeft + BoxSize.width(), 87),
                 extZummer);

  CB_Indic_Zone = MakeDropDown(group, "CB_Indic_Zone", ZoneItems(), QRect(ControlLeft, 114, 120, EditHeight));
  // The signal activated comes from a choice by the user, not from setCurrentIndex, so drawing the
  // page does not store a partition.
  connect(CB_Indic_Zone, &QComboBox::activated, this, &TTabRezervAndSignal::E_Indic_ZoneChange);
  Bindings().Edits(CB_Indic_Zone, {R_ez, 0, 1});
  caption("L_Indic_Zone_1", "Привязка выносного индикатора к разделам"_w, "L_Indic_Zone_2", 114, CB_Indic_Zone);
}

// Runs on clicked, which setChecked does not emit; Redraw_Indic therefore calls it itself after
// setting the check box. The text of the period stays in the box while the row is disabled.
void TTabRezervAndSignal::CB_Indic_DutyActiveClick() {
  dutyDelay_.SetEnabled(CB_Indic_DutyActive->isChecked());
}

void TTabRezervAndSignal::TB_Indic_IntZummerChange() {
  L_Indic_IntZummer_3->setText(ZummerLabel(TB_Indic_IntZummer->value()));
  // The label stands in no layout, so it has to be fitted to each new text here.
  L_Indic_IntZummer_3->adjustSize();
}

// The partition of the remote indicator is stored the moment the user chooses it.
void TTabRezervAndSignal::E_Indic_ZoneChange(int index) { Context().MainConfig.SetIndicZone(index); }

// The text is kept rather than a number, so an empty or half-typed period comes back exactly as it
// was.
QVariant TTabRezervAndSignal::KeptChoices() const { return dutyDelay_.box.edit->text(); }

void TTabRezervAndSignal::DrawKeptChoices(const QVariant& kept) { dutyDelay_.box.edit->setText(kept.toString()); }

void TTabRezervAndSignal::Redraw_Indic() {
  DrawBindings();
  const T_Command_DEVICE& config = Context().MainConfig;
  // One number holds both the switch and the period: 24 checks the box and shows 24, while 0
  // unchecks it.
  const int duty = config.Value(R_om, 0, 1);
  const bool active = duty > 0;
  CB_Indic_DutyActive->setChecked(active);
  // With the duty message off the period shows the row's default, ready for switching it on.
  dutyDelay_.box.Show(active ? duty : DutyRange().def, DutyRange().min + 1, DutyRange().max);
  CB_Indic_DutyActiveClick();
  // A partition outside the list shows no item and is kept as it is (see UnLoad_Indic).
  CB_Indic_Zone->setCurrentIndex(config.GetIndicZone());
  // The slider emits valueChanged only when its value really changes. Calling the handler directly
  // keeps the label right even if the drawn volume equals the previous one.
  TB_Indic_IntZummerChange();
}

void TTabRezervAndSignal::UnLoad_Indic(T_Command_DEVICE& target) const {
  StoreBindings(target);
  // An empty period box, or a pasted text that is no whole number, stores 0.
  target.SetValue(R_om, 0, 1, CB_Indic_DutyActive->isChecked() ? dutyDelay_.box.Value() : 0);
  // The index is -1 when the stored partition has no item in the list. Skipping it leaves the
  // partition already in the target instead of overwriting it with -1.
  if (CB_Indic_Zone->currentIndex() >= 0) target.SetIndicZone(CB_Indic_Zone->currentIndex());
}

}  // namespace zhelvin
