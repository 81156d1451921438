#include "pages/TabGPRS.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <string>

#include "input/Colors.h"
#include "format/ShownForms.h"
#include "model/Cp1251.h"
#include "pages/AddressRows.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int LeftColumn = 8;
constexpr int RightColumn = 429;
constexpr int GroupWidth = 340;
constexpr int AccessTop = 44;
constexpr int ServersTop = 170;
constexpr int GroupHeight = 112;
// Rows within a group start at 24, 52 and 80, so a fourth at 108 would not fit the group height of
// 112.
constexpr int RowTop = 24;
constexpr int RowStep = 28;

struct AccessField {
  Row row;
  const char* edit;
  const char* label;
  std::string_view caption;
  TextForm form;
};

// Per SIM card; the names end in the card's number.
const AccessField AccessFields[] = {
    {R_ga, "E_GPRS_APN", "L_GPRS_APN", "APN-сервер"_w, {ShownAccessPoint, StoredAccessPoint}},
    {R_gl, "E_GPRS_Login", "L_GPRS_Login", "Логин"_w, {}},
    {R_gp, "E_GPRS_Password", "L_GPRS_Password", "Пароль"_w, {}},
};

constexpr ServerColumns ServerPlaces = {12, 45, 182, 220};

// Callers pass c_str() of this temporary, which is valid only until the end of the calling
// statement.
std::string Numbered(const char* name, int number) { return name + std::to_string(number); }

int ColumnOf(int sim) { return sim == 1 ? LeftColumn : RightColumn; }

// The servers of SIM card 2 repeat those of SIM card 1: the same address texts and ports.
bool ServersEqual(const T_Command_DEVICE& config, int perSim) {
  // With three servers per card, server 1 is compared with 4, 2 with 5 and 3 with 6.
  for (int server = 1; server <= perSim; ++server)
    if (config.Value(R_gs, server, 2) != config.Value(R_gs, server + perSim, 2) ||
        config.Text(R_gs, server, 1) != config.Text(R_gs, server + perSim, 1))
      return false;
  // Servers left blank on both cards are equal too, so the option then comes up ticked.
  return true;
}

}  // namespace

TTabGPRS::TTabGPRS(PageContext& context) : TParamPage(PageGPRS, context) {
  CB_GPRS_Active = MakeCheckBox(this, "CB_GPRS_Active", "GPRS"_w, QRect(104, 12, 80, 20));
  auto* activeLabel = MakeCaption(this, "L_GPRS_Active", "Активность"_w, QPoint(16, 14), CB_GPRS_Active);
  HighlightCompanions(CB_GPRS_Active, {activeLabel}, QColor(PaleYellow));
  Bindings().Switch(CB_GPRS_Active, {R_sm, 0, 1}, SwitchSense::NotZero);
  connect(CB_GPRS_Active, &QCheckBox::toggled, this, &TTabGPRS::CB_GPRS_ActiveClick);

  // Created in the order of the Tab key: both SIM cards' access, then the
  // servers of SIM card 1, the option, the servers of SIM card 2.
  CreateAccessGroup(1);
  CreateAccessGroup(2);
  CreateServerGroup(1);
  CreateEqualOption();
  CreateServerGroup(2);
}

void TTabGPRS::CreateAccessGroup(int sim) {
  auto* group = new TCaptionGroupBox(this, Numbered("GB_GPRS_SIM", sim).c_str(),
                                     sim == 1 ? "Параметры GPRS SIM-карты №1:"_w : "Параметры GPRS SIM-карты №2:"_w,
                                     QRect(ColumnOf(sim), AccessTop, GroupWidth, GroupHeight));
  int top = RowTop;
  for (const AccessField& field : AccessFields) {
    QLineEdit* edit =
        MakeItemEdit(group, Numbered(field.edit, sim).c_str(), InputOf(field.row, 1), QRect(100, top, 225, EditHeight));
    MakeCaption(group, Numbered(field.label, sim).c_str(), field.caption, QPoint(12, top + LabelDrop), edit);
    Bindings().Text(edit, {field.row, sim, 1}, field.form);
    top += RowStep;
  }
  ShowAsterisks(group->findChild<QLineEdit*>(QString::fromLatin1(Numbered("E_GPRS_Password", sim).c_str())));
  GPRSControls.push_back(group);
}

void TTabGPRS::CreateServerGroup(int sim) {
  auto* group = new TCaptionGroupBox(this, Numbered("GB_GPRS_Servers", sim).c_str(),
                                     sim == 1 ? "Серверы приема сообщений SIM-карты №1"_w
                                              : "Серверы приема сообщений SIM-карты №2"_w,
                                     QRect(ColumnOf(sim), ServersTop, GroupWidth, GroupHeight));
  static const std::string_view Captions[] = {"№1:"_w, "№2:"_w, "№3:"_w};
  for (int server = 1; server <= ServersPerSim; ++server) {
    // Servers are numbered through both cards: with three per card, server 1 of card 2 is number
    // 4, kept at index 3.
    const int number = (sim - 1) * ServersPerSim + server;
    const TServerRow row = MakeServerRow(
        group, Bindings(),
        {"GPRS", number, number, Captions[server - 1], "порт:"_w, RowTop + (server - 1) * RowStep}, ServerPlaces,
        false);
    servers_[number - 1] = row.server;
    ports_[number - 1] = row.port.edit;
    // Only card 1's edits trigger the copy; writing to card 2 therefore starts no further copy.
    if (sim == 1) {
      connect(row.server, &QLineEdit::textChanged, this, &TTabGPRS::CopyServersToSim2);
      connect(row.port.edit, &QLineEdit::textChanged, this, &TTabGPRS::CopyServersToSim2);
    }
  }
  serverGroups_[sim - 1] = group;
  GPRSControls.push_back(group);
}

void TTabGPRS::CreateEqualOption() {
  // Between the two server groups, an "=" on the line of each server pair; the box stands on the middle one.
  constexpr int Middle = (LeftColumn + GroupWidth + RightColumn) / 2;
  // 170 + 24 = 194 is the first server row in page coordinates; the box goes one step lower, at
  // 222.
  const int rowTop = ServersTop + RowTop;
  CB_GPRS_Equal = MakeCheckBox(this, "CB_GPRS_Equal", "=", QRect(Middle - 18, rowTop + RowStep, 40, EditHeight));
  CB_GPRS_Equal->setToolTip(platform::FromWin1251("Серверы SIM-карты №2 те же, что у SIM-карты №1"_w));
  auto* above = MakeCaption(this, "L_GPRS_Equal1", " =", QPoint(Middle - 4, rowTop + LabelDrop), CB_GPRS_Equal);
  auto* below =
      MakeCaption(this, "L_GPRS_Equal2", " =", QPoint(Middle - 4, rowTop + 2 * RowStep + LabelDrop), CB_GPRS_Equal);
  HighlightCompanions(CB_GPRS_Equal, {above, below}, QColor(PaleYellow));
  connect(CB_GPRS_Equal, &QCheckBox::toggled, this, &TTabGPRS::CB_GPRS_EqualClick);
  GPRSControls.insert(GPRSControls.end(), {CB_GPRS_Equal, above, below});
}

void TTabGPRS::CB_GPRS_ActiveClick() {
  if (drawing_) return;
  GPRS_EnableElements();
  GPRS_EqualElements();
}

void TTabGPRS::CB_GPRS_EqualClick() {
  if (drawing_) return;
  GPRS_EqualElements();
}

// Enables card 2's servers along with the rest, so GPRS_EqualElements must follow to lock them
// again when the option is ticked.
void TTabGPRS::GPRS_EnableElements() {
  const bool on = CB_GPRS_Active->isChecked();
  for (QWidget* control : GPRSControls) control->setEnabled(on);
  emit GprsActivityChanged(on);
}

void TTabGPRS::GPRS_EqualElements() {
  const bool equal = CB_GPRS_Equal->isChecked();
  // With GPRS off the group has to stay disabled, whatever the option says.
  if (CB_GPRS_Active->isChecked()) serverGroups_[1]->setEnabled(!equal);
  // Unticking copies nothing: card 2 keeps the copied servers, now open to editing.
  CopyServersToSim2();
}

void TTabGPRS::CopyServersToSim2() {
  // During drawing, a copy would overwrite card 2's edits from rows of card 1 that may not be
  // filled yet.
  if (drawing_ || !CB_GPRS_Equal->isChecked()) return;
  // The display text keeps a blank group in its place.
  for (int server = 0; server < ServersPerSim; ++server) {
    servers_[server + ServersPerSim]->setText(servers_[server]->displayText());
    ports_[server + ServersPerSim]->setText(ports_[server]->text());
  }
}

QVariant TTabGPRS::KeptChoices() const { return CB_GPRS_Equal->isChecked(); }

void TTabGPRS::DrawKeptChoices(const QVariant& kept) {
  CB_GPRS_Equal->setChecked(kept.toBool());
  GPRS_EqualElements();
}

void TTabGPRS::Redraw_GPRS() {
  {
    // The block ends before the two calls below, since CopyServersToSim2 would return at once with
    // the mark still set.
    const QScopedValueRollback marker(drawing_, true);
    DrawBindings();
    CB_GPRS_Equal->setChecked(ServersEqual(Context().MainConfig, ServersPerSim));
  }
  GPRS_EnableElements();
  GPRS_EqualElements();
}

void TTabGPRS::UnLoad_GPRS(T_Command_DEVICE& target) const { StoreBindings(target); }

}  // namespace zhelvin
