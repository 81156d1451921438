// What every page does alike, one table of pages per behaviour: a number box
// with its up-down, the draw → take-back cycle of a read file, and the look
// of a page filled with its longest texts at the window's fixed size.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "NormalisedText.h"
#include "PageLayout.h"
#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/UpDown.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The configuration a page is checked with for its look.
T_Command_DEVICE LongestSmsTexts() {
  // Gives all nine phones sixteen digits, so every line of the list is filled to the same length.
  T_Command_DEVICE config = Defaults();
  for (int phone = 1; phone <= Phones; ++phone) {
    config.SetValue(R_sn, phone, 1, 3);
    config.SetText(R_sn, phone, 2, std::string(16, '8'));
  }
  return config;
}

T_Command_DEVICE LongestSmsKTexts() {
  T_Command_DEVICE config = Defaults();
  // Captions of ten characters: the mark "!" and nine times W, a letter that is among the widest
  // in a proportional font.
  for (int key = 1; key <= T_Command_DEVICE::Keys; ++key) config.SetText(R_ua, key, 1, "!" + std::string(9, 'W'));
  for (int phone = 1; phone <= Phones; ++phone) {
    // Five keys with two-digit numbers, which take more room in a line than one-digit ones.
    const std::vector<int> keys = {11, 12, 13, 14, 15};
    // A reference, so the list items go straight into config and not into a copy.
    T_Command& command = config.At(R_su, phone);
    // Writes the whole list: slots 1 to 5 get 11 to 15 and the slots after them 0, so nothing from
    // the defaults is left behind.
    for (int slot = 1; slot <= T_Command::ListSize; ++slot)
      command.SetListItem(slot, slot <= int(keys.size()) ? keys[slot - 1] : 0);
    config.SetText(R_su, phone, 2, std::string(16, '8'));
  }
  return config;
}

// A page filled for its look, and the list whose row is selected first (none for a page without a list).
struct LookCase {
  const char* name;
  PageId page;
  // A function and not a ready configuration, so each one is built only when its row runs.
  T_Command_DEVICE (*config)();
  const char* list;
  // Counted from 1 like the lines in Select, and read only when list is set.
  int selectedRow;
};

// The list pages are filled with long texts and have their last line selected, so the ninth line
// is checked in its selected look; the other pages are drawn with the defaults.
const LookCase LookCases[] = {
    {"Indication", PageIndic, Defaults, nullptr, 0},
    {"Keys: fifteen rows of eight partitions", PageKeys, Defaults, nullptr, 0},
    {"SMS: nine lines of the longest texts", PageSMS, LongestSmsTexts, "ListSMSPhones", 9},
    {"SMS-K: the longest captions and lines", PageSMSK, LongestSmsKTexts, "ListSMSK_Phones", 9},
    {"GSM dialling", PageGSM, Defaults, nullptr, 0},
    {"IP/UDP", PagePK4, Defaults, nullptr, 0},
    {"GPRS", PageGPRS, Defaults, nullptr, 0},
    {"Ethernet", PageLAN, Defaults, nullptr, 0},
};

// A configuration whose choices stand at a button other than the first of
// their groups, for the Tab key's way through the pages.
T_Command_DEVICE LaterChoices() {
  T_Command_DEVICE config = Defaults();
  config.SetValue(R_cm, 0, 1, 2);                   // SIM cards reserved
  config.SetValue(R_rm, 1, 1, 4);                   // relay 1: the fifth mode
  config.SetValue(R_sk, 0, 1, 1);                   // Cyrillic SMS
  config.SetValue(R_sg, 0, 1, 0);                   // SMS in reserve
  config.SetValue(R_sn, 1, 1, 3);                   // SMS phone 1: alarms and arming
  config.SetValue(R_dn, 1, 1, 5);                   // dialling phone 1: arming
  config.SetValue(R_ie, 0, 1, 1);                   // Ethernet on,
  config.SetText(R_ip, 1, 1, "192,168,001,010");  // with a fixed address
  return config;
}

// A choice group of a page, the record whose choice it shows (a list line
// from 1; no list for a page-wide choice) and its button that stands checked.
struct ChoiceCase {
  const char* name;
  PageId page;
  const char* list;
  int line;
  std::vector<const char*> buttons;
  const char* checked;
};

const ChoiceCase ChoiceCases[] = {
    {"Modes: SIM mode", PageMode, nullptr, 0, {"RB_Mode_SIMSymmetr", "RB_Mode_SIMRezerv"}, "RB_Mode_SIMRezerv"},
    {"Relays: mode", PageRele, "L_Rele_Reles", 1, {"RB_ReleSMS", "RB_RelePCNGuard", "RB_ReleTranspGuard", "RB_ReleLamp", "RB_ReleSirena1", "RB_ReleSirena2"},
     "RB_ReleSirena1"},
    {"SMS: encoding", PageSMS, nullptr, 0, {"RB_SMS_Translit", "RB_SMS_Cyrillic"}, "RB_SMS_Cyrillic"},
    {"SMS: sending", PageSMS, nullptr, 0, {"RB_SMS_ModeDouble", "RB_SMS_ModeRezerv"}, "RB_SMS_ModeRezerv"},
    {"SMS: message set", PageSMS, "ListSMSPhones", 1,
     {"RadioButtonSMSAlarm", "RadioButtonSMSAlarmService", "RadioButtonSMSAlarmLock", "RadioButtonSMSAll"},
     "RadioButtonSMSAlarmLock"},
    {"GSM: dialling kind", PageGSM, "ListGSM_Dial", 1,
     {"RadioButtonDialDuty", "RadioButtonDialLock", "RadioButtonDialUnLock", "RadioButtonConnect"},
     "RadioButtonDialLock"},
    {"Ethernet: address", PageLAN, nullptr, 0, {"RB_LAN_DHCP", "RB_LAN_StaticIP"}, "RB_LAN_StaticIP"},
};

}  // namespace

class PageBehavioursTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // A number box shows the stored number as it stands, in range or not, and
  // stores what it shows; its up-down keeps the number within the table's
  // range; an empty box stores 0.
  void number_boxes_take_the_table_ranges_and_store_what_they_show_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Takes PageId and Row, so that swapped arguments do not compile, and turns them into the int
    // that the columns are declared with.
    const auto add = [](const char* name, PageId page, const char* edit, const char* upDown, Row row, int instance,
                        int slot, int min, int max) {
      QTest::newRow(name) << int{page} << edit << upDown << int{row} << instance << slot << min << max;
    };
    add("SIM 1 balance period", PageCommon, "E_Common_BalanceDelay1", "UD_Common_BalanceDelay1", R_cb, 1, 1, 0, 48);
    add("SIM 2 balance period", PageCommon, "E_Common_BalanceDelay2", "UD_Common_BalanceDelay2", R_cb, 2, 1, 0, 48);
    add("SIM 1 balance threshold", PageCommon, "E_Common_BalanceVal1", "UD_Common_BalanceVal1", R_ct, 1, 1, 1, 255);
    add("SIM 2 balance threshold", PageCommon, "E_Common_BalanceVal2", "UD_Common_BalanceVal2", R_ct, 2, 1, 1, 255);
    add("exit delay", PageMode, "E_Mode_ExitDelay", "UD_Mode_ExitDelay", R_xo, 0, 1, 1, 180);
    add("SIM return delay", PageMode, "E_Mode_SIMDelay", "UD_Mode_SIMDelay", R_cm, 0, 2, 1, 120);
    add("SIM attempts", PageMode, "E_Mode_SIM_CountConect", "UD_Mode_SIM_CountConect", R_ca, 0, 1, 1, 20);
    add("indicator time", PageIndic, "E_Indic_ExtIndic", "UD_Indic_ExtIndic", R_el, 0, 1, 1, 999);
    add("answer", PagePK4, "E_PK4_Answer", "UD_PK4_Answer", R_gt, 0, 1, 5, 60);
    add("no answer", PagePK4, "E_PK4_NoAnswer", "UD_PK4_NoAnswer", R_gt, 0, 2, 1, 99);
    add("duty 1", PagePK4, "E_PK4_Duty1", "UD_PK4_Duty1", R_gd, 0, 1, 0, 900);
    add("duty 2", PagePK4, "E_PK4_Duty2", "UD_PK4_Duty2", R_gd, 0, 2, 0, 900);
  }

  void number_boxes_take_the_table_ranges_and_store_what_they_show() {
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, upDown);
    QFETCH(int, row);
    QFETCH(int, instance);
    QFETCH(int, slot);
    QFETCH(int, min);
    QFETCH(int, max);
    const auto id = static_cast<PageId>(page);
    // The byte arrays live to the end of the test because Find, SpinRange and the lambda use
    // pointers into them.
    const QByteArray editName = edit.toLatin1();
    const QByteArray upDownName = upDown.toLatin1();
    // Starts from the defaults each time with just this one number changed, so no earlier step
    // affects the next.
    const auto drawn = [&](int value) {
      T_Command_DEVICE config = Defaults();
      config.SetValue(row, instance, slot, value);
      page_->Draw(config, {id});
      return page_->Find<QLineEdit>(editName.constData());
    };
    // The last two can lie outside the range and must still pass through unchanged. For the answer
    // time, 5 to 60, the values are 5, 60, 0 and 61; for the indicator time the last one is 1000,
    // a digit longer than its maximum.
    for (const int value : {min, max, 0, max + 1}) {
      QCOMPARE(drawn(value)->text(), QString::number(value));
      page_->TakeBack({id});
      QCOMPARE(page_->Config().Value(row, instance, slot), value);
    }
    QCOMPARE(page_->SpinRange(upDownName.constData(), editName.constData()), std::pair(min, max));
    // Drawn again because the loop ended on max + 1. One step down from max stays inside the
    // range, so for the answer time 59 is stored.
    drawn(max);
    page_->Find<TUpDown>(upDownName.constData())->Step(-1);
    page_->TakeBack({id});
    QCOMPARE(page_->Config().Value(row, instance, slot), max - 1);
    // An empty box gives 0 even where the range starts higher, such as 5 for the answer time:
    // taking back does not raise it to the minimum.
    drawn(max)->clear();
    page_->TakeBack({id});
    QCOMPARE(page_->Config().Value(row, instance, slot), 0);
  }

  // Drawing a read file and taking it back without edits changes nothing but
  // what the page normalises as it stores it (`normalised`: the lines as
  // stored); the normalised text then comes back unchanged.
  void draw_then_take_back_changes_nothing_but_what_the_page_normalises_data() {
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("normalised");
    // These three pages are drawn and taken back together, so one that overwrote another's values
    // would show up in the text.
    const QList<int> panel = {PageCommon, PageMode, PageIndic};
    QTest::newRow("panel: factory defaults") << panel << "" << QStringList{};
    QTest::newRow("panel: reserved SIM, no duty")
        << panel << "cm-2.60\r\nms-1\r\nom-0\r\nci-1\r\nez-7\r\nbv-0\r\neb-0\r\n" << QStringList{};
    // The replacement by defaults happens in reading, before the expected text is made, so the
    // page itself has nothing to normalise here.
    QTest::newRow("panel: out of range read as defaults")
        << panel << "xo-200\r\nca-0\r\nez-0\r\nel-0\r\nct1-0\r\n" << QStringList{};
    QTest::newRow("panel: keys and phones")
        << panel << "ks1-секрет 2024 ключ\r\nks2-old\r\n!!-Pa55\r\nph1-+79001112233\r\ncb2-12.*102#\r\nct2-50\r\n"
        << QStringList{};

    QTest::newRow("Keys: factory defaults") << QList<int>{PageKeys} << "" << QStringList{};
    QTest::newRow("Keys: names, codes and partitions")
        << QList<int>{PageKeys}
        << "ua01-Вахта.0123456789AB\r\nua02-!Охрана.\r\nua03-*Патруль.************\r\nua15-ABCDEFGHIJKL.\r\n"
           "uz1-1,2\r\nuz2-8,1\r\nuz3-2,2,3\r\nuz15-0,9,4\r\n"
        << QStringList{};

    // GPRS stores the server addresses as four groups of three digits joined by commas, and "sm" as 1 or 0.
    QStringList emptyServers;
    // Builds the lines gs1 to gs6 of an empty address; rows that fill some of the servers add
    // their own lines after these.
    for (int server = 1; server <= 6; ++server) emptyServers << QStringLiteral("gs%1-000,000,000,000.10001").arg(server);
    QTest::newRow("GPRS: factory defaults") << QList<int>{PageGPRS} << "" << emptyServers;
    QTest::newRow("GPRS: two SIM cards")
        << QList<int>{PageGPRS}
        << "sm-1\r\nga1-internet,mts,ru\r\ngl1-mts\r\ngp1-mts\r\nga2-internet,beeline,ru\r\ngl2-beeline\r\n"
           "gp2-beeline\r\ngs1-192,168,001,001.10001\r\ngs2-010,000,000,001.5000\r\ngs3-000,000,000,000.1\r\n"
           "gs4-192,168,001,002.10002\r\ngs5-255,255,255,255.65535\r\ngs6-000,000,000,000.10001\r\n"
        << QStringList{"gs1-192,168,001,001.10001", "gs2-010,000,000,001.5000",  "gs3-000,000,000,000.1",
                       "gs4-192,168,001,002.10002", "gs5-255,255,255,255.65535", "gs6-000,000,000,000.10001"};
    // The later line wins: WrittenText applies the list in order, so gs1 first becomes the line of
    // zeros and is then replaced by 001,002,003,004.
    QTest::newRow("GPRS: equal servers, sm 3")
        << QList<int>{PageGPRS} << "sm-3\r\ngs1-1,2,3,4.7001\r\ngs4-1,2,3,4.7001\r\n"
        << emptyServers + QStringList{"sm-1", "gs1-001,002,003,004.7001", "gs4-001,002,003,004.7001"};
    // Groups are only padded, not limited: 300 stays 300. The texts of ga1, gl2 and gp2 are not in
    // the list, so they must come back as read although "sm" is 0.
    QTest::newRow("GPRS: off keeps its texts")
        << QList<int>{PageGPRS} << "sm-0\r\nga1-apn,net\r\ngl2-user\r\ngp2-secret\r\ngs5-300,1,1,1.80\r\n"
        << emptyServers + QStringList{"gs5-300,001,001,001.80"};

    // Ethernet stores its own three addresses and the servers' as four groups of three digits joined by
    // commas (all zeros with DHCP).
    const QStringList zeros = {"ip1-000,000,000,000",       "ip2-000,000,000,000",       "ip3-000,000,000,000",
                               "gs7-000,000,000,000.10001", "gs8-000,000,000,000.10001", "gs9-000,000,000,000.10001"};
    QTest::newRow("Ethernet: factory defaults") << QList<int>{PageLAN} << "" << zeros;
    // The ip lines are written in full groups already and need no normalised line.
    QTest::newRow("Ethernet: static address")
        << QList<int>{PageLAN}
        << "ie-1\r\nip1-192,168,000,050\r\nip2-192,168,000,001\r\nip3-255,255,255,000\r\nma-0012ABCDEF01\r\n"
           "gs7-192,168,000,010.10001\r\ngs8-010,000,000,001.1\r\ngs9-000,000,000,000.65535\r\n"
        << QStringList{"gs7-192,168,000,010.10001", "gs8-010,000,000,001.1", "gs9-000,000,000,000.65535"};
    // Short groups are filled on the left, 10,0,0,2 becoming 010,000,000,002, and the missing ip2
    // is stored as zeros. "ma-12" is not in the list, so it must stay as short as it is.
    QTest::newRow("Ethernet: short groups, off")
        << QList<int>{PageLAN} << "ie-0\r\nip1-10,0,0,2\r\nip3-255,0,0,0\r\nma-12\r\ngs8-1,2,3,4.5\r\n"
        << QStringList{"ip1-010,000,000,002", "ip2-000,000,000,000", "ip3-255,000,000,000",
                       "gs7-000,000,000,000.10001", "gs8-001,002,003,004.5", "gs9-000,000,000,000.10001"};

    // IP/UDP stores the identifier and the key parts as twelve and sixteen upper-case digits without separators.
    QTest::newRow("IP/UDP: factory defaults")
        << QList<int>{PagePK4} << ""
        << QStringList{"gi-000000000000", "gk1-0000000000000000", "gk2-0000000000000000", "gk3-0000000000000000",
                       "gk4-0000000000000000"};
    // The 100 in "gt" is above the up-down's limit of 99 and must still come back unchanged.
    QTest::newRow("IP/UDP: a configured link")
        << QList<int>{PagePK4}
        << "gi-00A1B2C3D4E5\r\ngk1-0123456789ABCDEF\r\ngk2-7C3AE59D48B6F25E\r\ngk3-FFFFFFFFFFFFFFFF\r\n"
           "gk4-0000000000000001\r\ngd-900.10\r\ngt-60.100\r\n"
        << QStringList{};
    // Short texts are filled with zeros on the left and letters become capitals. gk3 and gk4 are
    // given in full, since empty ones would need normalised lines too.
    QTest::newRow("IP/UDP: short and lower case")
        << QList<int>{PagePK4}
        << "gi-ab\r\ngk1-1f\r\ngk2-0123456789abcdef\r\ngk3-0000000000000000\r\ngk4-0000000000000000\r\n"
        << QStringList{"gi-0000000000AB", "gk1-000000000000001F", "gk2-0123456789ABCDEF"};
  }

  void draw_then_take_back_changes_nothing_but_what_the_page_normalises() {
    QFETCH(QList<int>, pages);
    QFETCH(QString, text);
    QFETCH(QStringList, normalised);
    std::vector<PageId> ids;
    for (const int page : pages) ids.push_back(static_cast<PageId>(page));
    const T_Command_DEVICE config = ReadText(platform::ToWin1251(text));
    // Made from the configuration as read and not from the raw text, so changes made by reading do
    // not count against the page. It is also made before the page is drawn.
    const QString expected = WrittenText(config, normalised);
    page_->Draw(config, ids);
    page_->TakeBack(ids);
    QCOMPARE(WrittenText(page_->Config()), expected);
    // Draws a copy of what was just taken back, which keeps the source apart from the page's own
    // configuration. The second round must give the same text, so zeros are not added twice and no
    // value drifts with each save.
    page_->Draw(T_Command_DEVICE(page_->Config()), ids);
    page_->TakeBack(ids);
    QCOMPARE(WrittenText(page_->Config()), expected);
  }

  // Nothing cut off, nothing over anything else, every line of a list in sight.
  void page_fits_the_window_data() {
    // The row carries an index into LookCases, because the struct itself is not a type that Qt
    // Test can keep in a column.
    QTest::addColumn<int>("look");
    for (std::size_t look = 0; look < std::size(LookCases); ++look)
      QTest::newRow(LookCases[look].name) << static_cast<int>(look);
  }

  void page_fits_the_window() {
    QFETCH(int, look);
    const LookCase& page = LookCases[look];
    page_->Draw(page.config(), {page.page});
    page_->Show(page.page);
    // Comes after Show, since the click needs the list laid out on screen, and before the layout
    // check, so that the selected line is checked too.
    if (page.list != nullptr) Select(page.list, page.selectedRow);
    const QStringList faults = LayoutFaults(*page_->Window().Page(page.page));
    // Joins the faults into one message, so a single run reports everything found on the page.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (page.list == nullptr) return;
    auto* list = page_->Find<QListWidget>(page.list);
    // A maximum of 0 means that the list has nothing to scroll to in that direction.
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    // Asks for the whole rectangle of each line, so a last line that is partly cut off fails as
    // well.
    for (int row = 0; row < list->count(); ++row)
      QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(row))));
  }

  // Tab, as Shift+Tab, enters a group of radio buttons at its checked
  // button and leaves it from there: it never stops at another button of the
  // group, and never passes the checked one by.
  void tab_reaches_the_checked_button_of_each_group_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("backwards");
    for (std::size_t choice = 0; choice < std::size(ChoiceCases); ++choice)
      for (const bool backwards : {false, true})
        QTest::newRow(qPrintable(QString::fromLatin1(ChoiceCases[choice].name) +
                                 (backwards ? QStringLiteral(", Shift+Tab") : QStringLiteral(", Tab"))))
            << static_cast<int>(choice) << backwards;
  }

  void tab_reaches_the_checked_button_of_each_group() {
    QFETCH(int, choice);
    QFETCH(bool, backwards);
    const ChoiceCase& group = ChoiceCases[choice];
    page_->Draw(LaterChoices(), {group.page});
    page_->Show(group.page);
    if (group.list != nullptr) Select(group.list, group.line);
    QWidget* checked = page_->Find<QWidget>(group.checked);
    QVERIFY(checked->property("checked").toBool() && checked->isEnabled());

    // From the tabs on, as the user goes, until the checked button has the focus.
    page_->Window().findChild<QTabBar*>()->setFocus(Qt::OtherFocusReason);
    for (int presses = 0; QApplication::focusWidget() != checked; ++presses) {
      QVERIFY2(presses < 500, "the checked button is never reached");
      QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
      const QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused != nullptr);
      const bool ofGroup =
          std::find(group.buttons.begin(), group.buttons.end(), focused->objectName()) != group.buttons.end();
      QVERIFY2(!ofGroup || focused == checked, qPrintable(QStringLiteral("stops at ") + focused->objectName()));
    }
  }

 private:
  // The user's click on the line (numbered from 1) of the list.
  void Select(const char* listName, int line) {
    auto* list = page_->Find<QListWidget>(listName);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line - 1)).center());
    // Makes sure the click landed; value(0) gives a null pointer when nothing is selected, so the
    // comparison fails instead of reading past an empty list.
    QCOMPARE(list->selectedItems().value(0), list->item(line - 1));
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(PageBehavioursTest)
#include "PageBehaviours.test.moc"
