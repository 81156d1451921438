#include "pages/TabLAN.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "input/Colors.h"
#include "format/ShownForms.h"
#include "model/Cp1251.h"
#include "pages/AddressRows.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int GroupTop = 44;
constexpr int RowTop = 24;
constexpr int RowStep = 28;

// The button ids in addressChoice_, by which Redraw_LAN picks the button to check.
enum AddressChoice { ChoiceDHCP = 0, ChoiceStatic = 1 };

struct StaticField {
  int instance;  // the "ip" instance
  const char* edit;
  const char* label;
  std::string_view caption;
};

// The panel's own address, gateway and mask, in the order of the "ip" instances.
const StaticField StaticFields[] = {
    {1, "E_LAN_IP", "L_LAN_IP", "IP-адрес"_w},
    {2, "E_LAN_GateWay", "L_LAN_GateWay", "Шлюз"_w},
    {3, "E_LAN_Mask", "L_LAN_Mask", "Маска сети"_w},
};

// The drawn form of an address that is all zeros: DHCP, when all three are.
const QString NoAddress = QStringLiteral("000.000.000.000");

// Three groups of four hex digits and two dashes: 3 * 4 + 2 = 14.
constexpr int MacShownLength = 14;  // "0012-ABCD-EF01"

constexpr ServerColumns ServerPlaces = {12, 96, 228, 270};

}  // namespace

TTabLAN::TTabLAN(PageContext& context) : TParamPage(PageLAN, context) {
  CB_LAN_Active = MakeCheckBox(this, "CB_LAN_Active", "Ethernet"_w, QRect(104, 12, 90, 20));
  auto* activeLabel = MakeCaption(this, "L_LAN_Active", "  Активность"_w, QPoint(12, 14), CB_LAN_Active);
  HighlightCompanions(CB_LAN_Active, {activeLabel}, QColor(PaleYellow));
  Bindings().Switch(CB_LAN_Active, {R_ie, 0, 1}, SwitchSense::NotZero);
  connect(CB_LAN_Active, &QCheckBox::toggled, this, &TTabLAN::LAN_EnableElements);

  // The MAC address is the panel's own: shown, never edited nor stored.
  E_LAN_MAC = MakeTextEdit(this, "E_LAN_MAC", MacShownLength, KeyFilter::Hex, QRect(520, 12, 120, EditHeight));
  E_LAN_MAC->setReadOnly(true);
  E_LAN_MAC->setFocusPolicy(Qt::NoFocus);
  QPalette face = E_LAN_MAC->palette();
  face.setColor(QPalette::Base, ButtonFaceColor());
  E_LAN_MAC->setPalette(face);
  MakeLabel(this, "L_LAN_MAC", "МАС-адрес:"_w, QPoint(440, 14));
  Bindings().Shows(E_LAN_MAC, {R_ma, 0, 1});

  CreateAddressGroup();
  CreateServerGroup();
}

void TTabLAN::CreateAddressGroup() {
  auto* group = new TCaptionGroupBox(this, "GB_LAN", "Основные параметры"_w, QRect(8, GroupTop, 340, 202));
  RB_LAN_DHCP = MakeRadioButton(group, "RB_LAN_DHCP", "получить автоматически (DHCP)"_w, QRect(12, 22, 310, 20));
  RB_LAN_StaticIP = MakeRadioButton(group, "RB_LAN_StaticIP", "использовать следующий"_w, QRect(12, 46, 310, 20));
  addressChoice_ = MakeChoiceGroup(this);
  addressChoice_->addButton(RB_LAN_DHCP, ChoiceDHCP);
  addressChoice_->addButton(RB_LAN_StaticIP, ChoiceStatic);
  // RB_LAN_DHCP_Click: whichever button the user chooses.
  connect(RB_LAN_StaticIP, &QRadioButton::toggled, this, &TTabLAN::LAN_DHCP_Disable);

  auto* addresses =
      new TCaptionGroupBox(group, "GB_LAN_StaticIP", "Статический IP-адрес"_w, QRect(12, 74, 316, 116));
  int top = RowTop;
  for (const StaticField& field : StaticFields) {
    QLineEdit* edit = MakeAddressEdit(addresses, field.edit, true, QPoint(100, top));
    QLabel* label = MakeCaption(addresses, field.label, field.caption, QPoint(12, top + LabelDrop), edit);
    Bindings().Text(edit, {R_ip, field.instance, 1}, AddressForm);
    staticEdits_.push_back(edit);
    staticControls_.insert(staticControls_.end(), {edit, label});
    top += RowStep;
  }
  LANControls.push_back(group);
}

void TTabLAN::CreateServerGroup() {
  auto* group = new TCaptionGroupBox(this, "GB_LAN_Servers", "Серверы приема сообщений:"_w,
                                     QRect(360, GroupTop, 409, 116));
  static const std::string_view Captions[] = {"Сервер №1:"_w, "Сервер №2:"_w, "Сервер №3:"_w};
  constexpr int FirstInstance = 7;  // "gs" 7..9 are the Ethernet servers
  // Server 2, for example, gets instance 7 + 2 - 1 = 8, the caption at index 1 and the top 24 + 28
  // = 52.
  for (int server = 1; server <= 3; ++server)
    MakeServerRow(group, Bindings(),
                  {"LAN", server, FirstInstance + server - 1, Captions[server - 1], "порт :"_w,
                   RowTop + (server - 1) * RowStep},
                  ServerPlaces, true);
  LANControls.push_back(group);
}

// Also false when neither button is checked, which UnLoad_LAN then stores as DHCP.
bool TTabLAN::StaticChosen() const { return RB_LAN_StaticIP->isChecked(); }

void TTabLAN::LAN_EnableElements() {
  const bool on = CB_LAN_Active->isChecked();
  for (QWidget* control : LANControls) control->setEnabled(on);
  // Switching Ethernet on must not open the static fields under DHCP, so their own state is
  // applied again.
  if (on) LAN_DHCP_Disable(StaticChosen());
}

// The argument is true for the static choice: despite the name, true enables the fields.
void TTabLAN::LAN_DHCP_Disable(bool on) {
  for (QWidget* control : staticControls_) control->setEnabled(on);
}

void TTabLAN::DrawKeptChoices(const QVariant& kept) {
  const bool chosen = kept.toBool();
  CheckChoice(addressChoice_, chosen ? ChoiceStatic : ChoiceDHCP);
  LAN_DHCP_Disable(chosen);
  LAN_EnableElements();
}

void TTabLAN::Redraw_LAN() {
  DrawBindings();
  const T_Command_DEVICE& config = Context().MainConfig;
  E_LAN_MAC->setText(platform::FromWin1251(ShownMac(config.Text(R_ma, 0, 1))));
  // Reads the texts DrawBindings has just put in. One address that is not zero, such as a mask
  // alone, is enough to show the static choice.
  const bool dhcp =
      std::all_of(staticEdits_.begin(), staticEdits_.end(), [](const QLineEdit* e) { return e->text() == NoAddress; });
  CheckChoice(addressChoice_, dhcp ? ChoiceDHCP : ChoiceStatic);
  // Called directly because toggled is silent when the button already had this state; the same
  // holds for the Ethernet switch below.
  LAN_DHCP_Disable(!dhcp);
  LAN_EnableElements();
}

void TTabLAN::UnLoad_LAN(T_Command_DEVICE& target) const {
  StoreBindings(target);
  // With DHCP the panel takes its addresses from the network: all three are stored as zeros.
  if (!StaticChosen())
    for (const StaticField& field : StaticFields) target.SetText(R_ip, field.instance, 1, StoredAddress({}));
}

}  // namespace zhelvin
