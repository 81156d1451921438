// The rules lead the user to controls of the window: every control a rule
// names as its fix target must be there, on the page the rule names, and
// the rules' adapter must get there with the right line of a list selected.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "model/Cp1251.h"
#include "support/TestSupport.h"
#include "validation/CheckAll.h"
#include "validation/RuleWalk.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<int>(name.size())); }

}  // namespace

class RuleTargetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->Start();
  }

  void cleanup() { FinishWindow(fixture_); }

  // Each control and list a rule leads to is on the rule's page. A GSM
  // phone is found in the list of its mode: free, connecting or dialling.
  void every_fix_target_is_on_its_page() {
    T_Command_DEVICE config = fixture_->window->MainConfig();
    config.SetValue(R_dn, 2, 1, 1);
    config.SetValue(R_dn, 3, 1, 5);
    std::set<QString> missing;
    for (const RuleGroup& group : RuleGroups)
      WalkGroup(group, [&](const Rule& rule, int number) {
        const ControlTarget target = FixTarget(group, rule, config, number);
        const QWidget* page = fixture_->window->findChild<QWidget*>(Name(target.page));
        if (page == nullptr) qFatal("no page %s", target.page.data());
        for (const QString& name : {QString::fromStdString(target.control), Name(target.list)})
          if (!name.isEmpty() && page->findChild<QWidget*>(name) == nullptr) missing.insert(name);
        return true;
      });
    for (const QString& name : missing) qWarning("missing: %s", qPrintable(name));
    QVERIFY(missing.empty());
  }

  // "Исправить" on a broken relay time: the Relays page, relay 3 selected and shown, its time box focused.
  void fix_leads_to_the_control_with_the_line_selected() {
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    config.SetValue(R_rm, 3, 1, 1);
    config.SetValue(R_rm, 3, 2, 0);
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, fixture_->window->Rules(), G_Rele));
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    auto* pages = fixture_->window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabRele"));
    auto* list = fixture_->window->findChild<QListWidget*>(QStringLiteral("L_Rele_Reles"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("E_Rele_Delay"));
    QCOMPARE(fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Rele_Delay"))->text(), QStringLiteral("0"));
  }

  // "Исправить" on a phone of GSM dialling: the phone's row selected in the
  // list of its group, the list focused, and the controls showing the phone,
  // also when the list had the focus with another row selected.
  void fix_leads_to_the_phone_in_its_gsm_list_data() {
    QTest::addColumn<std::vector<int>>("kinds");  // of the phones 1.., each with a number unless 0 is given
    QTest::addColumn<int>("withoutNumber");       // 0: every phone has one
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("checked");  // the message-set control shown checked
    QTest::addColumn<QString>("number");
    QTest::newRow("connected phone without number")
        << std::vector<int>{1, 0, 5, 0, 3} << 5 << "ListGSM_Connect" << 1 << "CheckBoxConnectAlarmLockUnlock" << "";
    // Dialling by arming and duty messages, but by no disarming and no alarms.
    QTest::newRow("incomplete set, the list focused before") << std::vector<int>{5, 7} << 0 << "ListGSM_Dial" << 0
                                                             << "RadioButtonDialLock" << "+71";
  }

  void fix_leads_to_the_phone_in_its_gsm_list() {
    QFETCH(std::vector<int>, kinds);
    QFETCH(int, withoutNumber);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, checked);
    QFETCH(QString, number);
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    for (int phone = 1; phone <= int(kinds.size()); ++phone) {
      config.SetValue(R_dn, phone, 1, kinds[phone - 1]);
      if (phone != withoutNumber) config.SetText(R_dn, phone, 2, "+7" + std::to_string(phone));
    }
    fixture_->window->Redraw_All();
    auto* phones = fixture_->window->findChild<QListWidget*>(list);
    fixture_->window->GotoItem(fixture_->window->Page(PageGSM), phones);
    phones->setCurrentRow(phones->count() - 1);
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, fixture_->window->Rules(), G_DialGSM));
    auto* pages = fixture_->window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabDialGSM"));
    QCOMPARE(QApplication::focusWidget(), phones);
    QCOMPARE(phones->selectedItems(), QList<QListWidgetItem*>{phones->item(row)});
    QVERIFY(fixture_->window->findChild<QAbstractButton*>(checked)->isChecked());
    auto* edit = fixture_->window->findChild<QLineEdit*>(QStringLiteral("EditGSM_PhoneNumber"));
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), number);
  }

  // "Исправить" on a broken value of the IP/UDP, GPRS and Ethernet pages: the page shown, the control focused.
  void fix_leads_to_the_network_pages_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("slot");  // 1, 2: a value; 0: text 1
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("unanswered messages") << int{G_PK4} << int{R_gt} << 0 << 2 << "0" << "TabPK4" << "E_PK4_NoAnswer";
    QTest::newRow("duty period 1") << int{G_PK4} << int{R_gd} << 0 << 1 << "5" << "TabPK4" << "E_PK4_Duty1";
    QTest::newRow("SIM 2 server 2") << int{G_GPRS} << int{R_gs} << 5 << 0 << "300,000,000,001" << "TabGPRS"
                                    << "E_GPRS_Server5";
    QTest::newRow("SIM 1 port 2") << int{G_GPRS} << int{R_gs} << 2 << 2 << "0" << "TabGPRS" << "E_GPRS_Port2";
    QTest::newRow("gateway") << int{G_LAN} << int{R_ip} << 2 << 0 << "192,168,000,256" << "TabLAN"
                             << "E_LAN_GateWay";
    QTest::newRow("Ethernet port 3") << int{G_LAN} << int{R_gs} << 9 << 2 << "70000" << "TabLAN" << "E_LAN_Port3";
  }

  void fix_leads_to_the_network_pages() {
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(int, slot);
    QFETCH(QString, value);
    QFETCH(QString, page);
    QFETCH(QString, control);
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    config.SetValue(R_sm, 0, 1, 1);
    config.SetValue(R_ie, 0, 1, 1);
    config.SetText(R_ip, 1, 1, "192,168,000,050");  // a static address: its edits are enabled
    if (slot == 0)
      config.SetText(row, number, 1, value.toStdString());
    else
      config.SetValue(row, number, slot, value.toInt());
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, fixture_->window->Rules(), static_cast<RuleGroupId>(group)));
    auto* pages = fixture_->window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), page);
    QCOMPARE(QApplication::focusWidget()->objectName(), control);
  }

  // The default port of a SIM card 1 server is repeated in SIM card 2 while
  // "=" is ticked; with "=" unticked it stays unticked (and SIM card 2's
  // servers usable) even where the default makes both cards' servers equal.
  void default_port_follows_the_equal_option_data() {
    QTest::addColumn<int>("sim2Port");
    QTest::addColumn<bool>("equal");
    QTest::newRow("ticked") << 0 << true;
    QTest::newRow("unticked") << 10001 << false;
  }

  void default_port_follows_the_equal_option() {
    QFETCH(int, sim2Port);
    QFETCH(bool, equal);
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    config.SetValue(R_sm, 0, 1, 1);
    config.SetValue(R_gs, 1, 2, 0);
    config.SetValue(R_gs, 4, 2, sim2Port);
    fixture_->window->Redraw_All();
    auto* option = fixture_->window->findChild<QCheckBox*>(QStringLiteral("CB_GPRS_Equal"));
    QCOMPARE(option->isChecked(), equal);
    fixture_->runner.Then(Press("B_Default"));
    QVERIFY(CheckGroup(config, fixture_->window->Rules(), G_GPRS));
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{1});
    QCOMPARE(config.Value(R_gs, 1, 2), 10001);
    QCOMPARE(config.Value(R_gs, 4, 2), 10001);
    QCOMPARE(option->isChecked(), equal);
    QCOMPARE(fixture_->window->findChild<QWidget*>(QStringLiteral("GB_GPRS_Servers2"))->isEnabled(), !equal);
    QCOMPARE(fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_GPRS_Port4"))->text(), QStringLiteral("10001"));
  }

  // "Исправить" on a used phone without number: its page, its line selected and shown, its number edit focused.
  void fix_leads_to_the_phone_number_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");  // the broken phone as read from a file
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("edit");
    QTest::newRow("SMS phone 5") << int{G_SMS} << "sn5-2." << "TabSMS" << "ListSMSPhones" << 4 << "EditSMSPhoneNumber";
    QTest::newRow("SMS phone 9") << int{G_SMS} << "sn9-4." << "TabSMS" << "ListSMSPhones" << 8 << "EditSMSPhoneNumber";
    QTest::newRow("SMS-K phone 3") << int{G_SMSK} << "su3-2,7." << "TabSMSK" << "ListSMSK_Phones" << 2
                                   << "EditSMSK_PhoneNumber";
    QTest::newRow("SMS-K phone 1, a key in slot 5 only") << int{G_SMSK} << "su1-,,,,9." << "TabSMSK"
                                                         << "ListSMSK_Phones" << 0 << "EditSMSK_PhoneNumber";
  }

  void fix_leads_to_the_phone_number() {
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, edit);
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    config = ReadText(text.toStdString() + "\r\n");
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, fixture_->window->Rules(), RuleGroupId(group)));
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    auto* pages = fixture_->window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), page);
    auto* phones = fixture_->window->findChild<QListWidget*>(list);
    QCOMPARE(phones->currentRow(), row);
    QCOMPARE(phones->selectedItems().value(0), phones->item(row));
    auto* number = fixture_->window->findChild<QLineEdit*>(edit);
    QVERIFY(number->isEnabled());
    QCOMPARE(QApplication::focusWidget(), number);
    // The number typed there is the phone's.
    QTest::keyClicks(number, QStringLiteral("+79001234567"));
    QCOMPARE(config.Text(group == G_SMS ? R_sn : R_su, row + 1, 2), std::string("+79001234567"));
    QVERIFY(CheckGroup(config, fixture_->window->Rules(), RuleGroupId(group)));
  }

  // "Установить по-умолчанию" stores the default, and the page shown draws it.
  void default_answer_stores_and_redraws() {
    T_Command_DEVICE& config = fixture_->window->MainConfig();
    config.SetValue(R_el, 0, 1, 0);
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Default"));
    QVERIFY(CheckGroup(config, fixture_->window->Rules(), G_RezervAndSignal));
    QCOMPARE(config.Value(R_el, 0, 1), 90);
    QCOMPARE(fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Indic_ExtIndic"))->text(), QStringLiteral("90"));
  }

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(RuleTargetsTest)
#include "RuleTargets.test.moc"
