// The rules lead the user to controls of the window: every control a rule
// names as its fix target must be there, on the page the rule names, and
// the rules' adapter must get there with the right line of a list selected.
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "model/Cp1251.h"
#include "support/TestSupport.h"
#include "validation/CheckAll.h"
#include "validation/RuleWalk.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// Fix targets on pages that are not built yet; each leaves this list as its page arrives.
const std::set<QString> ExpectedMissing = {
    "ListGSM_Free",
    "ListGSM_Connect",   "ListGSM_Dial",      "E_PK4_Duty1",        "E_PK4_Duty2",     "E_PK4_NoAnswer",       "E_PK4_Answer",
    "E_GPRS_Server1",    "E_GPRS_Server2",     "E_GPRS_Server3",  "E_GPRS_Server4",       "E_GPRS_Server5",
    "E_GPRS_Server6",    "E_GPRS_Port1",       "E_GPRS_Port2",    "E_GPRS_Port3",         "E_GPRS_Port4",
    "E_GPRS_Port5",      "E_GPRS_Port6",       "E_LAN_Server1",   "E_LAN_Server2",        "E_LAN_Server3",
    "E_LAN_Port1",       "E_LAN_Port2",        "E_LAN_Port3",     "E_LAN_IP",             "E_LAN_Mask",
    "E_LAN_GateWay",
};

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<int>(name.size())); }

}  // namespace

class RuleTargetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  void init() {
    work_ = std::make_unique<WorkFolder>();
    runner_ = std::make_unique<ScriptedRunner>();
    window_ = StartWindow({}, runner_.get(), work_->Path());
  }

  void cleanup() {
    window_.reset();
    work_.reset();
  }

  // Each control and list a rule leads to, on the rule's page; the ones on
  // pages still to come are expected missing, and no other may be. A GSM
  // phone is found in the list of its mode: free, connecting or dialling.
  void every_fix_target_is_on_its_page() {
    T_Command_DEVICE config = window_->MainConfig();
    config.SetValue(R_dn, 2, 1, 1);
    config.SetValue(R_dn, 3, 1, 5);
    std::set<QString> missing;
    for (const RuleGroup& group : RuleGroups)
      WalkGroup(group, [&](const Rule& rule, int number) {
        const ControlTarget target = FixTarget(group, rule, config, number);
        const QWidget* page = window_->findChild<QWidget*>(Name(target.page));
        if (page == nullptr) qFatal("no page %s", target.page.data());
        for (const QString& name : {QString::fromStdString(target.control), Name(target.list)})
          if (!name.isEmpty() && page->findChild<QWidget*>(name) == nullptr) missing.insert(name);
        return true;
      });
    for (const QString& name : missing)
      if (!ExpectedMissing.contains(name)) qWarning("missing: %s", qPrintable(name));
    for (const QString& name : ExpectedMissing)
      if (!missing.contains(name)) qWarning("found, no longer expected missing: %s", qPrintable(name));
    QVERIFY(missing == ExpectedMissing);
  }

  // "Исправить" on a broken relay time: the Relays page, relay 3 selected and shown, its time box focused.
  void fix_leads_to_the_control_with_the_line_selected() {
    T_Command_DEVICE& config = window_->MainConfig();
    config.SetValue(R_rm, 3, 1, 1);
    config.SetValue(R_rm, 3, 2, 0);
    window_->Redraw_All();
    runner_->Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, window_->Rules(), G_Rele));
    QCOMPARE(runner_->Shown().back().name, QStringLiteral("FormErrorMessage"));
    auto* pages = window_->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabRele"));
    auto* list = window_->findChild<QListWidget*>(QStringLiteral("L_Rele_Reles"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("E_Rele_Delay"));
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("E_Rele_Delay"))->text(), QStringLiteral("0"));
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
    QTest::newRow("SMS-K phone 1, a key beyond slot 5 only") << int{G_SMSK} << "su1-,,,,,,,9." << "TabSMSK"
                                                             << "ListSMSK_Phones" << 0 << "EditSMSK_PhoneNumber";
  }

  void fix_leads_to_the_phone_number() {
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QString, page);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, edit);
    T_Command_DEVICE& config = window_->MainConfig();
    config = ReadText(text.toStdString() + "\r\n");
    window_->Redraw_All();
    runner_->Then(Press("B_Cancel"));
    QVERIFY(!CheckGroup(config, window_->Rules(), RuleGroupId(group)));
    QCOMPARE(runner_->Shown().back().name, QStringLiteral("FormErrorMessage"));
    auto* pages = window_->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    QCOMPARE(pages->currentWidget()->objectName(), page);
    auto* phones = window_->findChild<QListWidget*>(list);
    QCOMPARE(phones->currentRow(), row);
    QCOMPARE(phones->selectedItems().value(0), phones->item(row));
    auto* number = window_->findChild<QLineEdit*>(edit);
    QVERIFY(number->isEnabled());
    QCOMPARE(QApplication::focusWidget(), number);
    // The number typed there is the phone's.
    QTest::keyClicks(number, QStringLiteral("+79001234567"));
    QCOMPARE(config.Text(group == G_SMS ? R_sn : R_su, row + 1, 2), std::string("+79001234567"));
    QVERIFY(CheckGroup(config, window_->Rules(), RuleGroupId(group)));
  }

  // "Установить по-умолчанию" stores the default, and the page shown draws it.
  void default_answer_stores_and_redraws() {
    T_Command_DEVICE& config = window_->MainConfig();
    config.SetValue(R_el, 0, 1, 0);
    window_->Redraw_All();
    runner_->Then(Press("B_Default"));
    QVERIFY(CheckGroup(config, window_->Rules(), G_RezervAndSignal));
    QCOMPARE(config.Value(R_el, 0, 1), 90);
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("E_Indic_ExtIndic"))->text(), QStringLiteral("90"));
  }

 private:
  QTemporaryDir settings_;
  std::unique_ptr<WorkFolder> work_;
  std::unique_ptr<ScriptedRunner> runner_;
  std::unique_ptr<TForm2> window_;
};

QTEST_MAIN(RuleTargetsTest)
#include "RuleTargets.test.moc"
