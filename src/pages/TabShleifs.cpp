#include "pages/TabShleifs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <string>
#include <string_view>
#include <vector>

#include "input/Colors.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int Loops = T_Command_DEVICE::Loops;
constexpr int ButtonTop = 18;
constexpr int ButtonStep = 16;
constexpr int DelaySpinMin = 0;  // the spin reaches 0, below the delays the rules accept

// Mode 7 is what an unticked loop stores; 0 also reads as not used.
constexpr int NotUsed = 7;
constexpr int Patrol = 14;
// The two modes with an entry delay ("lm" value 2).
constexpr int GuardDelay = 1;
constexpr int GuardFixed = 16;
constexpr int NoButton = -1;  // the mode group's id when no button is checked

struct ModeButton {
  const char* name;
  std::string_view caption;
  int mode;  // "lm" value 1
};

const ModeButton ModeButtonTable[TTabShleifs::ModeButtons] = {
    {"RB_Shleif_GuardDelay", "охранный с задержкой"_w, GuardDelay},
    {"RB_Shleif_Guard", "охранный без задержки"_w, 2},
    {"RB_Shleif_GuardDrop", "охранный без задержки,расщепленный"_w, 3},
    {"RB_Shleif_GuardWalk", "охранный проходной"_w, 4},
    {"RB_Shleif_GuardWalkDrop", "охранный проходной,расщепленный"_w, 5},
    {"RB_Shleif_GuardKTS", "охранный КТС"_w, 6},
    {"RB_Shleif_Fire1", "пожарный тип 1 (дымовые извещатели)"_w, 8},
    {"RB_Shleif_Fire2", "пожарный тип 2 (дымовые+тепловые)"_w, 9},
    {"RB_Shleif_Fire3", "пожарный тип 3 (тепловые извещатели)"_w, 10},
    {"RB_Shleif_Fire4", "пожарный тип 1 (c контрольным сбросом)"_w, 11},  // Latin "c", as the panel's manual has it
    {"RB_Shleif_Fire5", "пожарный тип 2 (с контрольным сбросом)"_w, 12},
    {"RB_Shleif_Patrol", "патруль"_w, Patrol},
    {"RB_Shleif_Rule", "управление"_w, 15},
    {"RB_Shleif_Fixed", "охранный с фиксированной задержкой"_w, GuardFixed},
};


bool HasDelay(int mode) { return mode == GuardDelay || mode == GuardFixed; }
bool IsUsed(int mode) { return mode != 0 && mode != NotUsed; }
const TParamInfo& DelayRange() { return CommandTable[R_lm].param2; }

// Item P - 1 of the partition list, also the partition part of a loop's line.
std::string ZoneItem(int partition) { return std::string("раздел "_w) + std::to_string(partition); }

std::vector<std::string_view> ZoneItems() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> items;
    for (int partition = 1; partition <= T_Command_DEVICE::Partitions; ++partition)
      items.push_back(ZoneItem(partition));
    return items;
  }();
  return {texts.begin(), texts.end()};
}

std::vector<std::string_view> RepeatItems() { return {"Все"_w, "1", "2", "3", "4", "5", "6", "7", "8", "9"}; }

// "Шлейф N", the alias in quotes, the mode in parentheses and the partition.
std::string LoopLine(const T_Command_DEVICE& config, int loop) {
  std::string line = std::string("Шлейф "_w) + std::to_string(loop);
  const std::string& alias = config.Text(R_la, loop, 1);
  line += alias.empty() ? std::string("(") : ": \"" + alias + "\"(";
  line += config.GetShleifModeText(loop) + ")";
  const int mode = config.Value(R_lm, loop, 1);
  if (IsUsed(mode) && mode != Patrol) {
    const int partition = config.GetShleifZone(loop);
    line += ' ';
    if (partition > 0) line += ZoneItem(partition);
  }
  return line;
}

}  // namespace

TTabShleifs::TTabShleifs(PageContext& context) : TParamPage(PageShleifs, context) {
  CreateLoopList();
  CreateRepeatList();
  CreateTypeGroup();
}

void TTabShleifs::CreateLoopList() {
  QStringList lines;
  for (int loop = 1; loop <= Loops; ++loop)
    lines << platform::FromWin1251(std::string("Шлейф "_w) + std::to_string(loop));
  L_Shleif_Shleifs = new TRecordList(this, "L_Shleif_Shleifs", QRect(8, 8, 400, 294), lines, true);
  L_Shleif_Shleifs->SetRedrawLine([this](int loop) { Shleifs_RedrawRem(loop); });
  connect(L_Shleif_Shleifs, &TRecordList::RecordSelected, this, &TTabShleifs::L_Shleif_ShleifsClick);
  connect(L_Shleif_Shleifs, &QListWidget::itemChanged, this, &TTabShleifs::L_Shleif_ShleifsClickCheck);
  connect(L_Shleif_Shleifs, &TRecordList::DoubleClicked, this, &TTabShleifs::L_Shleif_ShleifsDblClick);
  // A loop's tick says whether it is used: its mode.
  Bindings().Edits(L_Shleif_Shleifs, {R_lm, AnyInstance, 1});
}

void TTabShleifs::CreateRepeatList() {
  auto* CB_Shleif_AlarmRepeat = MakeDropDown(this, "CB_Shleif_AlarmRepeat", RepeatItems(), QRect(296, 316, 60, EditHeight));
  // A count the list does not hold (the reader keeps 0..9) shows "Все".
  Bindings().DropDown(CB_Shleif_AlarmRepeat, {R_lc, 0, 1}, 0);
  auto* caption = MakeCaption(this, "L_Shleif_AlarmRepeat2", "  Число повторов тревог по каждому шлейфу:"_w,
                              QPoint(8, 316 + LabelDrop), CB_Shleif_AlarmRepeat);
  auto* blank = MakeCaption(this, "L_Shleif_AlarmRepeat1", {}, QPoint(360, 316), CB_Shleif_AlarmRepeat);
  blank->resize(48, EditHeight);
  HighlightCompanions(CB_Shleif_AlarmRepeat, {blank, caption}, QColor(PaleYellow));
}

void TTabShleifs::CreateTypeGroup() {
  GB_Shleif_Type = new TCaptionGroupBox(this, "GB_Shleif_Type", " Тип шлейфа "_w, QRect(416, 4, 353, 437));
  modeButtons_ = MakeChoiceGroup(this);
  for (int i = 0; i < ModeButtons; ++i)
    modeButtons_->addButton(MakeRadioButton(GB_Shleif_Type, ModeButtonTable[i].name, ModeButtonTable[i].caption,
                                            QRect(10, ButtonTop + i * ButtonStep, 335, ButtonStep)),
                            ModeButtonTable[i].mode);
  connect(modeButtons_, &QButtonGroup::idToggled, this, [this](int /*mode*/, bool checked) {
    if (checked) RadioButton_ShleifModeClick();
  });
  Bindings().Edits(modeButtons_, {R_lm, AnyInstance, 1});

  const int nameTop = ButtonTop + ModeButtons * ButtonStep + 4;
  E_Shleif_Name = MakeItemEdit(GB_Shleif_Type, "E_Shleif_Name", InputOf(R_la, 1), QRect(85, nameTop, 110, EditHeight));
  L_Shleif_Name =
      MakeCaption(GB_Shleif_Type, "L_Shleif_Name", "Псевдоним:"_w, QPoint(10, nameTop + LabelDrop), E_Shleif_Name);
  L_Shleif_Shleifs->OnEdit(E_Shleif_Name, &QLineEdit::textChanged, [this](int loop) { Shleifs_SaveName(loop); });
  Bindings().Edits(E_Shleif_Name, {R_la, AnyInstance, 1});

  const int delayTop = nameTop + 24;
  delay_ = MakeNumberBox(GB_Shleif_Type, "E_Shleif_Delay", "UD_Shleif_Delay", InputOf(R_lm, 2).length,
                         QRect(85, delayTop, 39, EditHeight));
  L_Shleif_Delay1 =
      MakeCaption(GB_Shleif_Type, "L_Shleif_Delay1", "Задержка:"_w, QPoint(10, delayTop + LabelDrop), delay_.edit);
  L_Shleif_Delay2 = MakeLabel(GB_Shleif_Type, "L_Shleif_Delay2", " сек."_w,
                              QPoint(delay_.upDown->geometry().right() + 3, delayTop + LabelDrop));
  L_Shleif_Shleifs->OnEdit(delay_.edit, &QLineEdit::textChanged, [this](int loop) { Shleifs_SaveDelay(loop); });
  Bindings().Edits(delay_.edit, {R_lm, AnyInstance, 2});

  CB_Shleif_Zone = MakeDropDown(GB_Shleif_Type, "CB_Shleif_Zone", ZoneItems(), QRect(248, delayTop, 95, EditHeight));
  L_Shleif_Zone1 =
      MakeCaption(GB_Shleif_Type, "L_Shleif_Zone1", "Привязка:"_w, QPoint(180, delayTop + LabelDrop), CB_Shleif_Zone);
  L_Shleif_Zone2 =
      MakeCaption(GB_Shleif_Type, "L_Shleif_Zone2", " ", QPoint(240, delayTop + LabelDrop), CB_Shleif_Zone);
  HighlightCompanions(CB_Shleif_Zone, {L_Shleif_Zone1, L_Shleif_Zone2}, QColor(PaleYellow));
  L_Shleif_Shleifs->OnEdit(CB_Shleif_Zone, &QComboBox::currentIndexChanged,
                           [this](int loop) { Shleifs_SaveZone(loop); });
  // The partition the selected loop is in: the partitions' lists of loops.
  Bindings().Edits(CB_Shleif_Zone, {R_zn, AnyInstance, 1});

  const int lineTop = delayTop + 22;
  // A line of underscores under the edits; the box is set whole, as the page's font is not yet the window's.
  MakeLabel(GB_Shleif_Type, "L_Shleif_Line", std::string(60, '_'), QPoint(10, lineTop))
      ->setGeometry(10, lineTop, 333, 18);
  picture_ = std::make_unique<TModePicture>(
      GB_Shleif_Type,
      ModePictureNames{"I_Shleif_Image", "L_Shleif_Image1", "L_Shleif_ImageFileName", "L_Shleif_Image2"},
      QRect(51, lineTop + 14, 250, 125));
}

void TTabShleifs::Redraw_Shleifs() {
  for (int loop = 1; loop <= Loops; ++loop) Shleifs_RedrawRem(loop);
  DrawBindings();
  // The controls first: which of them are usable follows the mode button they show.
  Shleifs_RedrawElements();
  Shleifs_RedrawImage();
  Shleifs_EnableElements();
}

void TTabShleifs::UnLoad_Shleifs(T_Command_DEVICE& target) const { StoreBindings(target); }

void TTabShleifs::Shleifs_RedrawRem(int loop) {
  const auto updating = L_Shleif_Shleifs->Quiet();
  const T_Command_DEVICE& config = Context().MainConfig;
  QListWidgetItem* item = L_Shleif_Shleifs->item(loop - 1);
  item->setText(platform::FromWin1251(LoopLine(config, loop)));
  item->setCheckState(IsUsed(config.Value(R_lm, loop, 1)) ? Qt::Checked : Qt::Unchecked);
}

void TTabShleifs::Shleifs_RedrawElements() {
  const auto updating = L_Shleif_Shleifs->Quiet();
  const int loop = L_Shleif_Shleifs->Selected();
  if (loop == 0) {
    CheckChoice(modeButtons_, NoButton);
    E_Shleif_Name->clear();
    delay_.Show(DelayRange().def, DelaySpinMin, DelayRange().max);
    CB_Shleif_Zone->setCurrentIndex(0);
    return;
  }
  const T_Command_DEVICE& config = Context().MainConfig;
  const int mode = config.Value(R_lm, loop, 1);
  // Modes without a button (0, 7, 13, …) show the first one, "охранный с задержкой".
  CheckChoice(modeButtons_, modeButtons_->button(mode) != nullptr ? mode : GuardDelay);
  ShowText(E_Shleif_Name, InputOf(R_la, 1).length, config.Text(R_la, loop, 1));
  // The stored delay is shown as it is, also outside the spin's range.
  delay_.Show(HasDelay(mode) ? config.Value(R_lm, loop, 2) : DelayRange().def, DelaySpinMin, DelayRange().max);
  CB_Shleif_Zone->setCurrentIndex(config.GetShleifZone(loop) - 1);  // -1: no item for no partition
}

void TTabShleifs::Shleifs_EnableElements() {
  const int loop = L_Shleif_Shleifs->Selected();
  const bool active = loop > 0 && L_Shleif_Shleifs->item(loop - 1)->checkState() == Qt::Checked;
  GB_Shleif_Type->setEnabled(active);
  for (QAbstractButton* button : modeButtons_->buttons()) button->setEnabled(active);
  SetEnabled({E_Shleif_Name, L_Shleif_Name}, active);

  const int mode = modeButtons_->checkedId();
  const bool patrol = active && mode == Patrol;
  for (QWidget* control : std::initializer_list<QWidget*>{CB_Shleif_Zone, L_Shleif_Zone1, L_Shleif_Zone2}) {
    control->setVisible(!patrol);
    control->setEnabled(active && !patrol);
  }

  const bool delay = !active || HasDelay(mode);
  for (QWidget* control :
       std::initializer_list<QWidget*>{delay_.edit, delay_.upDown, L_Shleif_Delay1, L_Shleif_Delay2}) {
    control->setVisible(delay);
    control->setEnabled(active && delay);
  }
}

void TTabShleifs::Shleifs_RedrawImage() {
  picture_->Show(Context().ParamWork.ProgramPath, Context().MainConfig.GetShleifImage(L_Shleif_Shleifs->Selected()));
}

void TTabShleifs::Shleifs_SaveMode(int loop) {
  T_Command_DEVICE& config = Context().MainConfig;
  int mode = NotUsed;
  if (L_Shleif_Shleifs->item(loop - 1)->checkState() == Qt::Checked) {
    mode = modeButtons_->checkedId();
    if (mode == NoButton) {
      const auto updating = L_Shleif_Shleifs->Quiet();
      CheckChoice(modeButtons_, GuardDelay);
      mode = GuardDelay;
    }
  }
  config.SetValue(R_lm, loop, 1, mode);
  // Only the modes with a delay keep one; a delay already set survives a change between them.
  if (!HasDelay(mode))
    config.SetValue(R_lm, loop, 2, 0);
  else if (config.Value(R_lm, loop, 2) == 0)
    config.SetValue(R_lm, loop, 2, DelayRange().def);
  {
    const auto updating = L_Shleif_Shleifs->Quiet();
    delay_.Show(config.Value(R_lm, loop, 2), DelaySpinMin, DelayRange().max);
  }
  // A loop that is not used or is a patrol belongs to no partition; any other needs one.
  if (mode == NotUsed || mode == Patrol)
    config.SetShleifZone(loop, 0);
  else if (config.GetShleifZone(loop) == 0)
    config.SetShleifZone(loop, 1);
}

void TTabShleifs::Shleifs_SaveDelay(int loop) {
  // Value(): an empty box, or a pasted text that is not a whole number, stores 0.
  Context().MainConfig.SetValue(R_lm, loop, 2, delay_.Value());
}

void TTabShleifs::Shleifs_SaveName(int loop) { Context().MainConfig.SetText(R_la, loop, 1, TextOf(*E_Shleif_Name)); }

void TTabShleifs::Shleifs_SaveZone(int loop) {
  Context().MainConfig.SetShleifZone(loop, CB_Shleif_Zone->currentIndex() + 1);
}

void TTabShleifs::L_Shleif_ShleifsClick() {
  Shleifs_RedrawElements();
  Shleifs_RedrawImage();
  Shleifs_EnableElements();
}

void TTabShleifs::L_Shleif_ShleifsClickCheck(QListWidgetItem* item) {
  if (L_Shleif_Shleifs->Updating()) return;
  // The space key toggles the current line even when it is not selected: the toggled loop becomes the selected one.
  if (!item->isSelected()) L_Shleif_Shleifs->setCurrentItem(item);
  L_Shleif_Shleifs->Edit([this](int loop) {
    Shleifs_SaveMode(loop);
    Shleifs_EnableElements();
    Shleifs_RedrawImage();
  });
}

void TTabShleifs::RadioButton_ShleifModeClick() {
  L_Shleif_Shleifs->Edit([this](int loop) {
    Shleifs_SaveMode(loop);
    Shleifs_EnableElements();
    Shleifs_RedrawElements();
    Shleifs_RedrawImage();
  });
}

void TTabShleifs::L_Shleif_ShleifsDblClick() {
  const int loop = L_Shleif_Shleifs->Selected();
  if (loop == 0) return;
  QListWidgetItem* item = L_Shleif_Shleifs->item(loop - 1);
  // The toggle runs L_Shleif_ShleifsClickCheck, as the user's click on the check mark does.
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace zhelvin
