// The Ethernet page: activity, the MAC address that is only shown, DHCP or a
// static address, the servers, and drawing then taking back.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/Controls.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// Edits and their captions switch together, so each test loops over both; where the name goes to
// QVERIFY2, a failure tells which control was wrong.
constexpr const char* StaticControls[] = {"E_LAN_IP", "L_LAN_IP", "E_LAN_GateWay", "L_LAN_GateWay",
                                          "E_LAN_Mask", "L_LAN_Mask"};
constexpr const char* Groups[] = {"GB_LAN", "GB_LAN_StaticIP", "GB_LAN_Servers"};

// Entries 1 to 3 of R_ip hold the address, the gateway and the mask, taken from list positions 0
// to 2. The list must therefore have at least three strings, and an unset address is passed as an
// empty one.
T_Command_DEVICE WithAddresses(const QStringList& addresses, int ie = 1) {
  T_Command_DEVICE config = Defaults();
  config.SetValue(R_ie, 0, 1, ie);
  for (int address = 1; address <= 3; ++address) config.SetText(R_ip, address, 1, addresses[address - 1].toStdString());
  return config;
}

}  // namespace

// Each test draws a configuration into the page, acts on the widgets or the configuration, and
// calls TakeBack before it reads a stored value, because the checks are about what TakeBack
// writes.
class LanPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row, so no row sees the widgets or
  // the configuration left by the one before.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // An empty text and zeros of any width count as zero alike. One address that is not zero is
  // enough for the static choice, even when it is the mask alone.
  void dhcp_is_shown_when_all_three_addresses_are_zero_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("empty") << QStringList{"", "", ""} << true;
    QTest::newRow("zeros") << QStringList{"000,000,000,000", "0,0,0,0", ""} << true;
    QTest::newRow("an address") << QStringList{"192,168,0,50", "", ""} << false;
    QTest::newRow("a mask only") << QStringList{"", "", "255,255,255,0"} << false;
  }

  void dhcp_is_shown_when_all_three_addresses_are_zero() {
    QFETCH(QStringList, addresses);
    QFETCH(bool, dhcp);
    page_->Draw(WithAddresses(addresses), {PageLAN});
    QCOMPARE(page_->Find<QRadioButton>("RB_LAN_DHCP")->isChecked(), dhcp);
    QCOMPARE(page_->Find<QRadioButton>("RB_LAN_StaticIP")->isChecked(), !dhcp);
    for (const char* name : StaticControls) QVERIFY2(page_->Find<QWidget>(name)->isEnabled() == !dhcp, name);
  }

  // Choosing DHCP greys the static address and stores all three as zeros;
  // choosing the static address again stores what its edits show.
  void choosing_dhcp_stores_zero_addresses() {
    page_->Draw(WithAddresses({"192,168,0,50", "192,168,0,1", "255,255,255,0"}), {PageLAN});
    page_->Show(PageLAN);
    auto* dhcp = page_->Find<QRadioButton>("RB_LAN_DHCP");
    // The click lands 5 pixels from the left edge at mid height, on the button's indicator; the
    // middle of a wide button can lie outside the area that reacts to the mouse.
    QTest::mouseClick(dhcp, Qt::LeftButton, {}, QPoint(5, dhcp->height() / 2));
    QVERIFY(dhcp->isChecked());
    for (const char* name : StaticControls) QVERIFY2(!page_->Find<QWidget>(name)->isEnabled(), name);
    // The greyed edit keeps its text while zeros are stored. The later switch back to the static
    // address depends on this, as the edits are then the only source of the old values.
    QCOMPARE(page_->Find<QLineEdit>("E_LAN_GateWay")->text(), QStringLiteral("192.168.000.001"));
    page_->TakeBack({PageLAN});
    for (int address = 1; address <= 3; ++address) QCOMPARE(page_->Config().Text(R_ip, address, 1), "000,000,000,000");

    auto* fixed = page_->Find<QRadioButton>("RB_LAN_StaticIP");
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(5, fixed->height() / 2));
    for (const char* name : StaticControls) QVERIFY2(page_->Find<QWidget>(name)->isEnabled(), name);
    page_->TakeBack({PageLAN});
    // Storing pads each group to three digits and joins them with commas, so the 192,168,0,50 that
    // was drawn comes back as 192,168,000,050.
    QCOMPARE(page_->Config().Text(R_ip, 1, 1), "192,168,000,050");
    QCOMPARE(page_->Config().Text(R_ip, 2, 1), "192,168,000,001");
    QCOMPARE(page_->Config().Text(R_ip, 3, 1), "255,255,255,000");
  }

  // The address edits take digits only; the mask keeps the groups in place.
  void address_edits_take_digits_data() {
    QTest::addColumn<QString>("edit");
    // Row constants are streamed as int{...} because Qt Test needs the value's type to match the
    // type declared for the column.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The letter, dot, blank and minus drop out and leave 1001. The first three digits fill group
    // one as 100, the last one becomes 001, and the untouched groups are stored as 000.
    QTest::newRow("address") << "E_LAN_IP" << int{R_ip} << 1 << "1a0.0 -1" << "100,001,000,000";
    QTest::newRow("gateway") << "E_LAN_GateWay" << int{R_ip} << 2 << "192168000001" << "192,168,000,001";
    QTest::newRow("server") << "E_LAN_Server2" << int{R_gs} << 8 << "8" << "008,000,000,000";
  }

  void address_edits_take_digits() {
    QFETCH(QString, edit);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Addresses that are not zero select the static choice; with DHCP the address edits would be
    // disabled and would take no keys.
    page_->Draw(WithAddresses({"1", "1", "1"}), {PageLAN});
    page_->Show(PageLAN);
    auto* box = page_->Find<QLineEdit>(edit.toLatin1().constData());
    box->setFocus();
    box->clear();
    // Typing starts at the first group; from a later cursor position the digits would land in
    // other groups.
    box->setCursorPosition(0);
    TypeText(box, typed);
    page_->TakeBack({PageLAN});
    QCOMPARE(QString::fromStdString(page_->Config().Text(row, number, 1)), stored);
  }

  void servers_and_ports_are_drawn_and_stored() {
    T_Command_DEVICE config = WithAddresses({"", "", ""});
    // Servers 1 to 3 live in entries 7 to 9 of R_gs, with the address in field 1 and the port in
    // field 2. Server 2 is entry 8 with port 8002.
    for (int server = 1; server <= 3; ++server) {
      config.SetText(R_gs, 6 + server, 1, "10,0,0," + std::to_string(server));
      config.SetValue(R_gs, 6 + server, 2, 8000 + server);
    }
    page_->Draw(config, {PageLAN});
    for (int server = 1; server <= 3; ++server) {
      QCOMPARE(page_->Find<QLineEdit>(QStringLiteral("E_LAN_Server%1").arg(server).toLatin1().constData())->text(),
               QStringLiteral("010.000.000.00%1").arg(server));
      QCOMPARE(page_->Find<QLineEdit>(QStringLiteral("E_LAN_Port%1").arg(server).toLatin1().constData())->text(),
               QString::number(8000 + server));
    }
    // An emptied port is stored as 0, and its neighbour in entry 9 must still hold 8003.
    page_->Find<QLineEdit>("E_LAN_Port2")->clear();
    page_->TakeBack({PageLAN});
    QCOMPARE(page_->Config().Text(R_gs, 9, 1), "010,000,000,003");
    QCOMPARE(page_->Config().Value(R_gs, 9, 2), 8003);
    QCOMPARE(page_->Config().Value(R_gs, 8, 2), 0);
  }

  // The MAC address is the panel's: shown grouped, read only, never written back.
  void mac_address_is_shown_and_never_stored() {
    T_Command_DEVICE config = WithAddresses({"", "", ""});
    config.SetText(R_ma, 0, 1, "0012abcdef01");
    page_->Draw(config, {PageLAN});
    auto* mac = page_->Find<QLineEdit>("E_LAN_MAC");
    QCOMPARE(mac->text(), QStringLiteral("0012-abcd-ef01"));
    QVERIFY(mac->isReadOnly());
    QCOMPARE(mac->focusPolicy(), Qt::NoFocus);
    // The box and the configuration both change after drawing. If AB survives TakeBack, neither
    // the text in the box nor the address drawn earlier was written back.
    mac->setText(QStringLiteral("FFFF-FFFF-FFFF"));
    page_->Config().SetText(R_ma, 0, 1, "AB");
    page_->TakeBack({PageLAN});
    QCOMPARE(page_->Config().Text(R_ma, 0, 1), "AB");
  }

  // Ethernet off greys every control but the activity and the MAC address;
  // Ethernet on gives them back, the static address only without DHCP.
  void activity_enables_the_page_data() {
    QTest::addColumn<int>("ie");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("off") << 0 << QStringList{"1", "", ""};
    QTest::newRow("on, static") << 1 << QStringList{"1", "", ""};
    QTest::newRow("on, DHCP") << 1 << QStringList{"", "", ""};
  }

  void activity_enables_the_page() {
    QFETCH(int, ie);
    QFETCH(QStringList, addresses);
    page_->Draw(WithAddresses(addresses, ie), {PageLAN});
    page_->Show(PageLAN);
    const bool on = ie == 1;
    // The first address alone decides here, since the other two are empty in every row.
    const bool fixed = addresses[0] != QLatin1String("");
    QCOMPARE(page_->Find<QCheckBox>("CB_LAN_Active")->isChecked(), on);
    for (const char* name : Groups) {
      auto* group = page_->Find<TCaptionGroupBox>(name);
      QCOMPARE(group->isEnabled(), on);
      QCOMPARE(group->CaptionColor(), on ? QColor(CaptionMaroon) : QColor(0x80, 0x80, 0x80));
    }
    for (const char* name : StaticControls) QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), on && fixed);
    for (const char* name : {"CB_LAN_Active", "L_LAN_Active", "E_LAN_MAC", "L_LAN_MAC"})
      QVERIFY2(page_->Find<QWidget>(name)->isEnabled(), name);

    auto* active = page_->Find<QCheckBox>("CB_LAN_Active");
    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(5, active->height() / 2));
    // The click has flipped the activity, hence !on. The row that began off with address 1 now has
    // its static controls enabled, while the DHCP row keeps them disabled both before and after.
    for (const char* name : StaticControls) QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), !on && fixed);
    page_->TakeBack({PageLAN});
    QCOMPARE(page_->Config().Value(R_ie, 0, 1), on ? 0 : 1);
  }

 private:
  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(LanPageTest)
#include "LAN.test.moc"
