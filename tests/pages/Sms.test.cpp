// The SMS page: the phones' lines and check marks, checking and unchecking a
// phone by its check mark, the space key or a double click, the message-set
// buttons, the number, the three page-wide values, and the page's look.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/Controls.h"
#include "pages/RecordList.h"
#include "format/TextBuffer.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

using platform::FromWin1251;
using platform::ToWin1251;

// The order is the meaning: entry n - 1 is the button that stores message set n. Button() indexes
// by it and the table of the click test takes its row names from it.
constexpr const char* SetButtons[] = {"RadioButtonSMSAlarm", "RadioButtonSMSAlarmService", "RadioButtonSMSAlarmLock",
                                      "RadioButtonSMSAll"};
// What belongs to the selected phone. These are enabled together while the phone is checked and
// disabled together when it is not, or when no phone is selected.
constexpr const char* PhoneControls[] = {"GroupBoxSMSMode", "RadioButtonSMSAlarm", "RadioButtonSMSAlarmService",
                                         "RadioButtonSMSAlarmLock", "RadioButtonSMSAll", "EditSMSPhoneNumber",
                                         "LabelSMSPhoneNumber"};

// Sets one phone in the default configuration; phones count from 1 and the others stay unused. Set
// 0 means not used, and 1 to 4 match the order of SetButtons. The number is stored as given, so it
// can be longer than the edit lets a user type.
T_Command_DEVICE WithSmsPhone(int phone, int set, const QString& number) {
  T_Command_DEVICE config = Defaults();
  config.SetValue(R_sn, phone, 1, set);
  config.SetText(R_sn, phone, 2, ToWin1251(number));
  return config;
}

}  // namespace

// The page has two kinds of values, and the tests treat them differently. A phone's set and number
// must be in page_->Config() right after the edit, together with a new list line. The name, the
// encoding and the mode stay in the controls until TakeBack(). A new page is built for each table
// row.
class SmsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void lines_show_number_and_message_set_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("checked");
    QTest::newRow("not used, no number") << 0 << "" << "Телефон 4: (не используется)" << false;
    // A phone that is not used keeps its number and still shows it, so checking it again does not
    // need the number typed once more.
    QTest::newRow("not used, a number kept") << 0 << "+79001112233" << "Телефон 4: +79001112233 (не используется)"
                                              << false;
    QTest::newRow("alarms") << 1 << "" << "Телефон 4: (Тревожные)" << true;
    QTest::newRow("alarms and service") << 2 << "89001112233" << "Телефон 4: 89001112233 (Тревожные + Служебные)"
                                        << true;
    QTest::newRow("alarms and arming") << 3 << "*100#" << "Телефон 4: *100# (Тревожные + Постановка/Снятие)" << true;
    QTest::newRow("all") << 4 << "+7" << "Телефон 4: +7 (Все сообщения)" << true;
    // Twenty characters come through whole here, although typing stops at 16. The limit applies to
    // typing, not to what is drawn.
    QTest::newRow("number of 20 read from a file") << 4 << "12345678901234567890"
                                                    << "Телефон 4: 12345678901234567890 (Все сообщения)" << true;
  }

  void lines_show_number_and_message_set() {
    QFETCH(int, set);
    QFETCH(QString, number);
    QFETCH(QString, line);
    QFETCH(bool, checked);
    page_->Draw(WithSmsPhone(4, set, number), {PageSMS});
    QCOMPARE(List()->item(3)->text(), line);
    QCOMPARE(List()->item(3)->checkState(), checked ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Телефон 1: (не используется)"));
    Select(4);
    QCOMPARE(page_->Find<QLineEdit>("EditSMSPhoneNumber")->text(), number);
    // Set 0 equals none of 1 to 4, so for a phone that is not used this asks for every button to
    // be unchecked.
    for (int s = 1; s <= 4; ++s) QCOMPARE(Button(s)->isChecked(), s == set);
    for (const char* name : PhoneControls) QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), checked);
  }

  // Checking a phone without a message set gives it the alarms; unchecking stores 0 and keeps the number.
  void checking_and_unchecking_a_phone_data() {
    // Numbers as Toggle() takes them: 0 and 1 are named cases there, and 2 falls to its default
    // branch.
    QTest::addColumn<int>("way");
    QTest::newRow("check mark") << 0;
    QTest::newRow("space key") << 1;
    QTest::newRow("double click on the line") << 2;
  }

  void checking_and_unchecking_a_phone() {
    QFETCH(int, way);
    page_->Draw(WithSmsPhone(5, 0, QStringLiteral("+79005556677")), {PageSMS});
    Select(5);
    QVERIFY(!page_->Find<QWidget>("GroupBoxSMSMode")->isEnabled());
    for (int s = 1; s <= 4; ++s) QVERIFY(!Button(s)->isChecked());

    Toggle(5, way);
    QCOMPARE(Set(5), 1);
    QVERIFY(Button(1)->isChecked());
    for (const char* name : PhoneControls) QVERIFY(page_->Find<QWidget>(name)->isEnabled());
    // Disabling the group has to be visible in its caption too: maroon while the phone is checked,
    // grey once it is not.
    QCOMPARE(page_->Find<TCaptionGroupBox>("GroupBoxSMSMode")->CaptionColor(), QColor(CaptionMaroon));
    QCOMPARE(List()->item(4)->text(), QStringLiteral("Телефон 5: +79005556677 (Тревожные)"));
    QCOMPARE(List()->item(4)->checkState(), Qt::Checked);

    // Moves the phone away from set 1, so that checking it again at the end can tell the set kept
    // by the button, 3, from the alarms given to a phone with no button checked.
    Button(3)->click();
    QCOMPARE(Set(5), 3);
    Toggle(5, way);
    QCOMPARE(Set(5), 0);
    QCOMPARE(FromWin1251(page_->Config().Text(R_sn, 5, 2)), QStringLiteral("+79005556677"));
    QCOMPARE(List()->item(4)->text(), QStringLiteral("Телефон 5: +79005556677 (не используется)"));
    QCOMPARE(List()->item(4)->checkState(), Qt::Unchecked);
    for (const char* name : PhoneControls) QVERIFY(!page_->Find<QWidget>(name)->isEnabled());
    QCOMPARE(page_->Find<TCaptionGroupBox>("GroupBoxSMSMode")->CaptionColor(), QColor(0x80, 0x80, 0x80));
    // Checked again, the phone takes the set its button still shows.
    Toggle(5, way);
    QCOMPARE(Set(5), 3);
  }

  // The space key on a line that is not the selected one edits that phone.
  void toggling_a_line_that_is_not_selected_edits_that_phone() {
    page_->Draw(Defaults(), {PageSMS});
    Select(2);
    // Makes phone 7 current while phone 2 stays selected, since NoUpdate leaves the selection as
    // it is. The key must follow the current line.
    List()->setCurrentItem(List()->item(6), QItemSelectionModel::NoUpdate);
    QTest::keyClick(List(), Qt::Key_Space);
    QCOMPARE(List()->currentRow(), 6);
    QCOMPARE(Set(7), 1);
    QCOMPARE(Set(2), 0);
  }

  void message_set_buttons_store_data() {
    QTest::addColumn<int>("clicked");
    for (int set = 1; set <= 4; ++set) QTest::newRow(SetButtons[set - 1]) << set;
  }

  void message_set_buttons_store() {
    QFETCH(int, clicked);
    // Starts from set 4, so three rows change the set and the last clicks the button already
    // checked, which must leave 4 stored.
    page_->Draw(WithSmsPhone(9, 4, QStringLiteral("112")), {PageSMS});
    Select(9);
    // A real mouse click near the button's left edge, where its round mark is drawn, rather than a
    // call of click().
    QTest::mouseClick(Button(clicked), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(Set(9), clicked);
    // The expected words come from the button's own caption, so the list and the buttons have to
    // use the same wording.
    QCOMPARE(List()->item(8)->text(), QStringLiteral("Телефон 9: 112 (%1)").arg(Button(clicked)->text()));
  }

  void number_edit_stores_what_it_holds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The brackets are refused while the digits, plus, hash and star pass, so ten typed characters
    // leave eight.
    QTest::newRow("digits and signs") << "+7(912)#*1" << "+7912#*1";
    QTest::newRow("16 characters at most") << QString(20, QLatin1Char('5')) << QString(16, QLatin1Char('5'));
    QTest::newRow("emptied") << "" << "";
  }

  void number_edit_stores_what_it_holds() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    page_->Draw(WithSmsPhone(3, 2, QStringLiteral("000")), {PageSMS});
    Select(3);
    auto* edit = page_->Find<QLineEdit>("EditSMSPhoneNumber");
    edit->setFocus();
    edit->selectAll();
    // Removes the old 000. In the row that types nothing, this keystroke is the edit that empties
    // the stored number.
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, typed);
    QCOMPARE(FromWin1251(page_->Config().Text(R_sn, 3, 2)), stored);
    // Without a number the line has a single space between the colon and the bracket, so the two
    // forms need separate texts.
    QCOMPARE(List()->item(2)->text(), stored.isEmpty() ? QStringLiteral("Телефон 3: (Тревожные + Служебные)")
                                                       : QStringLiteral("Телефон 3: %1 (Тревожные + Служебные)").arg(stored));
    QCOMPARE(Set(3), 2);
  }

  // A double click on a line's tick acts once, as on the lists of GSM
  // dialling: its first click toggles the tick, the second does nothing more.
  void a_double_click_on_a_tick_toggles_it_once_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("selectedBefore");
    QTest::newRow("used phone, selected") << 3 << true;
    QTest::newRow("phone not used, selected") << 0 << true;
    // Here the first click has to select the phone's line and toggle its tick at once.
    QTest::newRow("used phone, another one selected") << 3 << false;
  }

  void a_double_click_on_a_tick_toggles_it_once() {
    QFETCH(int, set);
    QFETCH(bool, selectedBefore);
    page_->Draw(WithSmsPhone(5, set, QStringLiteral("+7900")), {PageSMS});
    page_->Show(PageSMS);
    Select(selectedBefore ? 5 : 2);
    QList<Qt::CheckState> ticks;
    // Connected after Select(), so that changes caused by the selection are not recorded.
    connect(List(), &QListWidget::itemChanged, this, [&ticks](QListWidgetItem* item) {
      // itemChanged also fires when a line's text is rewritten. Recording a state only when it
      // differs from the last one keeps such signals out, yet a tick that flips and flips back
      // would still leave two entries.
      if (ticks.isEmpty() || ticks.back() != item->checkState()) ticks << item->checkState();
    });
    // Takes a row counted from 0, so 4 is phone 5.
    const QPoint tick = static_cast<TRecordList*>(List())->CheckMarkRect(4).center();
    // The three calls play the events of a double click: a complete first click, the double-click
    // event, and the release that ends it.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, tick);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, tick);
    QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, tick);
    const bool wasFree = set == 0;
    // Exactly one entry is expected. Checking the final state alone would miss a tick toggled
    // three times.
    QCOMPARE(ticks, QList<Qt::CheckState>{wasFree ? Qt::Checked : Qt::Unchecked});
    QCOMPARE(List()->item(4)->checkState(), wasFree ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(Set(5), wasFree ? 1 : 0);
    QCOMPARE(List()->item(4)->text(),
             wasFree ? QStringLiteral("Телефон 5: +7900 (Тревожные)") : QStringLiteral("Телефон 5: +7900 (не используется)"));
    QCOMPARE(List()->currentRow(), 4);
    List()->disconnect(this);
  }

  // Before any phone is selected nothing can be edited and clicks store nothing.
  void no_phone_selected_disables_and_stores_nothing() {
    const T_Command_DEVICE config = WithSmsPhone(1, 2, QStringLiteral("123"));
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageSMS});
    page_->Show(PageSMS);
    for (const char* name : PhoneControls) QVERIFY(!page_->Find<QWidget>(name)->isEnabled());
    QVERIFY(page_->Find<QLineEdit>("EditSMSPhoneNumber")->text().isEmpty());
    for (int s = 1; s <= 4; ++s) QVERIFY(!Button(s)->isChecked());
    QTest::mouseClick(Button(4), Qt::LeftButton, {}, QPoint(6, 10));
    // Aims 3 pixels above the bottom of the list, which must be below the last line: a double
    // click on a line would toggle that phone.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(50, List()->viewport()->height() - 3));
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  void page_wide_values_are_drawn_and_taken_back_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("encodingButton");
    QTest::addColumn<QString>("modeButton");
    QTest::newRow("Cyrillic, duplication") << "Склад" << 1 << 1 << "RB_SMS_Cyrillic" << "RB_SMS_ModeDouble";
    QTest::newRow("transliteration, reserve") << "Dom_2" << 0 << 0 << "RB_SMS_Translit" << "RB_SMS_ModeRezerv";
    QTest::newRow("name of 14 read from a file") << "ABCDEFGHIJKLMN" << 0 << 1 << "RB_SMS_Translit"
                                                 << "RB_SMS_ModeDouble";
    // 7 and -1 belong to no button, and the empty names stand for none checked. The numbers must
    // still come back unchanged from an unedited page, not be replaced by a default.
    QTest::newRow("values without buttons") << "" << 7 << -1 << "" << "";
  }

  void page_wide_values_are_drawn_and_taken_back() {
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(int, mode);
    QFETCH(QString, encodingButton);
    QFETCH(QString, modeButton);
    T_Command_DEVICE config = Defaults();
    config.SetText(R_oa, 0, 1, ToWin1251(name));
    config.SetValue(R_sk, 0, 1, encoding);
    config.SetValue(R_sg, 0, 1, mode);
    page_->Draw(config, {PageSMS});
    QCOMPARE(page_->Find<QLineEdit>("E_SMS_Name")->text(), name);
    // A button must be checked exactly when it is one of the two the row names, so this also
    // catches a second button left checked in either pair.
    for (const char* button : {"RB_SMS_Cyrillic", "RB_SMS_Translit", "RB_SMS_ModeDouble", "RB_SMS_ModeRezerv"})
      QCOMPARE(page_->Find<QRadioButton>(button)->isChecked(),
               encodingButton == QLatin1String(button) || modeButton == QLatin1String(button));
    // Taken back without an edit first, so the name of 14 characters has to survive even though
    // the edit accepts 10.
    page_->TakeBack({PageSMS});
    QCOMPARE(FromWin1251(page_->Config().Text(R_oa, 0, 1)), name);
    QCOMPARE(page_->Config().Value(R_sk, 0, 1), encoding);
    QCOMPARE(page_->Config().Value(R_sg, 0, 1), mode);

    // The edits reach the configuration when the page is taken back.
    page_->Find<QRadioButton>("RB_SMS_Cyrillic")->click();
    page_->Find<QRadioButton>("RB_SMS_ModeRezerv")->click();
    auto* edit = page_->Find<QLineEdit>("E_SMS_Name");
    edit->clear();
    TypeText(edit, QStringLiteral("Дача 12345678"));
    // The click alone must not reach the configuration. The rows with encoding 0 or 7 prove it, as
    // the clicked button would store 1.
    QCOMPARE(page_->Config().Value(R_sk, 0, 1), encoding);
    page_->TakeBack({PageSMS});
    // At most 10 characters, however long the stored name shown before.
    QCOMPARE(FromWin1251(page_->Config().Text(R_oa, 0, 1)), QStringLiteral("Дача123456"));
    QCOMPARE(page_->Config().Value(R_sk, 0, 1), 1);
    QCOMPARE(page_->Config().Value(R_sg, 0, 1), 0);
  }

 private:
  QListWidget* List() const { return page_->Find<QListWidget>("ListSMSPhones"); }
  // Needs a set from 1 to 4. 0, the value of a phone not used, has no button and would index
  // before the array.
  QRadioButton* Button(int set) const { return page_->Find<QRadioButton>(SetButtons[set - 1]); }
  // The stored set, read from the configuration and not from the buttons. The two can differ:
  // after unchecking, this is 0 while a button stays checked.
  int Set(int phone) const { return page_->Config().Value(R_sn, phone, 1); }

  // The user's click on the phone's line.
  void Select(int phone) {
    // Shown first, so that the list is laid out before the line's rectangle is taken.
    page_->Show(PageSMS);
    const QRect line = List()->visualItemRect(List()->item(phone - 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, line.center());
    // A failure here returns from this helper alone. The test continues, but is already counted as
    // failed.
    QCOMPARE(List()->selectedItems().value(0), List()->item(phone - 1));
  }

  // The user toggles the selected phone's check mark.
  void Toggle(int phone, int way) {
    const QRect line = List()->visualItemRect(List()->item(phone - 1));
    switch (way) {
      case 0: {
        // The check mark sits at the line's left, within its first line height.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(line.left() + line.height() / 2, line.center().y()));
        break;
      }
      case 1:
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Space);
        break;
      default:
        // Stays clear of the check mark, since on the mark it is the first click of a pair that
        // toggles and the second does nothing.
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(line.right() - 10, line.center().y()));
    }
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(SmsPageTest)
#include "Sms.test.moc"
