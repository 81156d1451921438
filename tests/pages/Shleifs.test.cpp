// The Loops page: list lines and check marks, ticking and unticking loops,
// the mode buttons with the delay and the partition, the alias, the
// repetition count, the mode picture, and drawing that stores nothing.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "PageTestSupport.h"
#include "PictureFolder.h"
#include "app/TestClasses.h"
#include "input/UpDown.h"
#include "format/TextBuffer.h"
#include "input/Controls.h"
#include "platform/Win1251.h"
#include "support/ConfigurationMaker.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

// Registers the type with Qt's meta-type system so that addColumn<Spoilt> and QFETCH can carry it
// in the spoilt-picture test. The macro specialises a Qt template, so it has to stand at global
// scope, outside both namespaces.
Q_DECLARE_METATYPE(zhelvin::test::Spoilt)

namespace {

using platform::FromWin1251;

// The delay's controls are tested as one unit: a mode with a delay shows and enables them
// together, and a mode without one hides and disables them together.
constexpr const char* DelayControls[] = {"E_Shleif_Delay", "UD_Shleif_Delay", "L_Shleif_Delay1", "L_Shleif_Delay2"};
// These are hidden for a mode that takes no partition, such as patrol. Unlike the delay controls,
// the tests look just at whether they are hidden, not at whether they are enabled.
constexpr const char* ZoneControls[] = {"CB_Shleif_Zone", "L_Shleif_Zone1"};
// Together these labels stand in for the picture: they are visible exactly when the picture's own
// label is hidden, which the picture tests check in both directions.
constexpr const char* MissingLoopLabels[] = {"L_Shleif_Image1", "L_Shleif_ImageFileName", "L_Shleif_Image2"};

// The raw values to store for one loop, including combinations the page's buttons would not
// produce, such as a patrol loop in a partition. Tests fill it by position, so the order of the
// fields matters; the alias may be left out.
struct Loop {
  // The stored number, not a button's position: the button named Fire5 stores 12, and modes 7 and
  // 13 both show the first button.
  int mode;
  // In seconds, as the list line prints it. It may be set for a mode that shows no delay, such as
  // 45 in mode 2.
  int delay;
  int partition;  // 0: none
  // Bytes in Windows-1251, so callers convert a QString with ToWin1251 or write a literal with the
  // _w suffix.
  std::string alias = {};
};

// Builds on Defaults() and overwrites a single loop, so the other loops keep their default mode
// and partition. Several tests lean on those defaults, for instance loop 2 being mode 4 in
// partition 1. Loops count from 1.
T_Command_DEVICE WithLoop(int number, const Loop& loop) {
  T_Command_DEVICE config = Defaults();
  // Field 1 of the R_lm record is the mode and field 2 the delay. Mode() and Delay() read the same
  // two places, so the indexes have to agree.
  config.SetValue(R_lm, number, 1, loop.mode);
  config.SetValue(R_lm, number, 2, loop.delay);
  config.SetShleifZone(number, loop.partition);
  config.SetText(R_la, number, 1, loop.alias);
  return config;
}

}  // namespace

// Tests run one pattern: draw a configuration, act on the page as a user would, then compare both
// the list line and the values in page_->Config(). A function ending in _data fills the table for
// the test of the same name, and QFETCH finds its columns by name and exact type. Loop edits are
// expected in the configuration at once; the repetition count arrives with TakeBack().
class ShleifsPageTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each row of a table, not just once per function, so neither a
  // selection nor an edit carries over from one row to the next.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // The tick and the text are separate columns because they can disagree: mode 13 is ticked
  // although its line reads as not used, while modes 7 and 0 are not ticked.
  void lines_show_alias_mode_and_partition_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("partition");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("delay") << 1 << 1 << 90 << 1 << "" << "Шлейф 1(охранный с задержкой 90 сек.) раздел 1" << true;
    QTest::newRow("alias") << 2 << 4 << 0 << 3 << "Вход" << "Шлейф 2: \"Вход\"(охранный проходной) раздел 3" << true;
    QTest::newRow("fixed delay") << 3 << 16 << 30 << 16 << ""
                                 << "Шлейф 3(охранный с фиксированной задержкой 30 сек.) раздел 16" << true;
    // Partition 0 leaves out the partition's words but keeps the space after the bracket, so the
    // expected line ends in a blank. The lines of loops that are not used have no such blank.
    QTest::newRow("used without partition") << 4 << 2 << 0 << 0 << "" << "Шлейф 4(охранный без задержки) " << true;
    QTest::newRow("13: used, no name") << 4 << 13 << 0 << 2 << "" << "Шлейф 4(не используется) раздел 2" << true;
    QTest::newRow("7: not used") << 5 << 7 << 0 << 0 << "" << "Шлейф 5(не используется)" << false;
    // An alias is still shown for a loop that is not used.
    QTest::newRow("0: not used") << 6 << 0 << 0 << 0 << "A" << "Шлейф 6: \"A\"(не используется)" << false;
    // Partition 4 is stored, yet the patrol line does not mention it.
    QTest::newRow("patrol: no partition") << 7 << 14 << 0 << 4 << "" << "Шлейф 7(ПАТРУЛЬ)" << true;
    QTest::newRow("control") << 8 << 15 << 0 << 5 << "" << "Шлейф 8(УПРАВЛЕНИЕ) раздел 5" << true;
    // The letter before the second bracketed word is Latin here and Cyrillic in the text of mode
    // 12. They look the same but compare as different, so retyping this string on a Russian
    // keyboard would fail the row.
    QTest::newRow("mode 11: Latin c") << 16 << 11 << 0 << 1 << ""
                                      << "Шлейф 16(пожарный тип 1 (c контрольным сбросом)) раздел 1" << true;
  }

  void lines_show_alias_mode_and_partition() {
    QFETCH(int, number);
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(int, partition);
    QFETCH(QString, alias);
    QFETCH(QString, line);
    QFETCH(bool, ticked);
    page_->Draw(WithLoop(number, {mode, delay, partition, platform::ToWin1251(alias)}), {PageShleifs});
    // List rows count from 0 and loops from 1, so loop 16 is row 15.
    QListWidgetItem* item = List()->item(number - 1);
    QCOMPARE(item->text(), line);
    QCOMPARE(item->checkState() == Qt::Checked, ticked);
  }

  // These rows separate what the controls show from what is stored. Modes without a button of
  // their own fall back to the first button, and a mode without a delay shows 90 whatever its
  // stored delay is.
  void selecting_shows_the_loop_and_stores_nothing_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shownDelay");
    QTest::newRow("13 shows the first button") << 13 << 0 << "RB_Shleif_GuardDelay" << "90";
    QTest::newRow("7 shows the first button") << 7 << 0 << "RB_Shleif_GuardDelay" << "90";
    QTest::newRow("delay 0 shown as stored") << 1 << 0 << "RB_Shleif_GuardDelay" << "0";
    // 500 lies above the spin's upper end of 180; drawing must not pull it into range, or merely
    // looking at a loop would alter it.
    QTest::newRow("delay beyond the spin shown as stored") << 16 << 500 << "RB_Shleif_Fixed" << "500";
    QTest::newRow("no delay in mode 2") << 2 << 45 << "RB_Shleif_Guard" << "90";
  }

  void selecting_shows_the_loop_and_stores_nothing() {
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(QString, button);
    QFETCH(QString, shownDelay);
    // A used loop outside every partition: the mode handler would put it into partition 1.
    const T_Command_DEVICE config = WithLoop(4, {mode, delay, 0, std::string("Дверь"_w)});
    // The whole written text is the reference, so a change to another loop or to a partition would
    // be noticed as well as one to loop 4.
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageShleifs});
    Select(4);
    QVERIFY(page_->Find<QRadioButton>(qPrintable(button))->isChecked());
    QCOMPARE(page_->Find<QLineEdit>("E_Shleif_Delay")->text(), shownDelay);
    QCOMPARE(page_->Find<QLineEdit>("E_Shleif_Name")->text(), QStringLiteral("Дверь"));
    // The list's index is the partition less 1, so a loop outside every partition gives -1, an
    // empty choice.
    QCOMPARE(page_->Find<QComboBox>("CB_Shleif_Zone")->currentIndex(), -1);
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  // Draws without clicking a line. The delay box and the partition list then hold their starting
  // values, 90 and the first entry, rather than those of some loop.
  void nothing_selected_leaves_the_controls_empty_and_disabled() {
    page_->Draw(Defaults(), {PageShleifs});
    for (const char* name : {"RB_Shleif_GuardDelay", "RB_Shleif_Guard", "RB_Shleif_Patrol", "RB_Shleif_Fixed"}) {
      QVERIFY(!page_->Find<QRadioButton>(name)->isChecked());
      QVERIFY(!page_->Find<QRadioButton>(name)->isEnabled());
    }
    QVERIFY(!page_->Find<TCaptionGroupBox>("GB_Shleif_Type")->isEnabled());
    QCOMPARE(page_->Find<QLineEdit>("E_Shleif_Name")->text(), QString());
    QCOMPARE(page_->Find<QLineEdit>("E_Shleif_Delay")->text(), QStringLiteral("90"));
    QCOMPARE(page_->Find<QComboBox>("CB_Shleif_Zone")->currentIndex(), 0);
    // isHidden() reports whether the control itself was hidden. isVisible() would also depend on
    // its parents being shown.
    for (const char* name : DelayControls) QVERIFY(!page_->Find<QWidget>(name)->isHidden());
  }

  // Ticking gives a loop the checked button's mode (the first button for a
  // loop that is not used), its default delay unless one is set, and
  // partition 1 unless it has one; unticking takes all that away again.
  void ticking_and_unticking_data() {
    // The last two columns are the values expected after the first toggle. The second toggle needs
    // no columns, since it ends at mode 7, delay 0 and partition 0 in each row.
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("partition");
    QTest::addColumn<int>("tickedDelay");
    QTest::addColumn<int>("tickedPartition");
    QTest::newRow("space key") << false << 0 << 0 << 90 << 1;
    QTest::newRow("double click") << true << 0 << 0 << 90 << 1;
    // A preset delay survives ticking but not unticking: 45 stays 45 on the first toggle and
    // becomes 0 on the second.
    QTest::newRow("delay already set") << false << 45 << 0 << 45 << 1;
    QTest::newRow("partition already set") << true << 0 << 6 << 90 << 6;
  }

  void ticking_and_unticking() {
    QFETCH(bool, doubleClick);
    QFETCH(int, delay);
    QFETCH(int, partition);
    QFETCH(int, tickedDelay);
    QFETCH(int, tickedPartition);
    // Mode 7 makes the loop unused while a delay or partition can still be stored beside it, which
    // is how the rows with preset values start.
    page_->Draw(WithLoop(3, {7, delay, partition}), {PageShleifs});
    Select(3);
    QVERIFY(!page_->Find<QWidget>("GB_Shleif_Type")->isEnabled());

    Toggle(3, doubleClick);
    QCOMPARE(Mode(3), 1);
    QCOMPARE(Delay(3), tickedDelay);
    QCOMPARE(page_->Config().GetShleifZone(3), tickedPartition);
    QVERIFY(page_->Find<QRadioButton>("RB_Shleif_GuardDelay")->isChecked());
    QVERIFY(page_->Find<QWidget>("GB_Shleif_Type")->isEnabled());
    QCOMPARE(page_->Find<QLineEdit>("E_Shleif_Delay")->text(), QString::number(tickedDelay));
    QCOMPARE(List()->item(2)->text(), QStringLiteral("Шлейф 3(охранный с задержкой %1 сек.) раздел %2")
                                          .arg(tickedDelay)
                                          .arg(tickedPartition));
    QCOMPARE(List()->item(2)->checkState(), Qt::Checked);

    // Unticking does not restore the values from before the tick. In the last row partition 6 was
    // there from the start and is still cleared.
    Toggle(3, doubleClick);
    QCOMPARE(Mode(3), 7);
    QCOMPARE(Delay(3), 0);
    QCOMPARE(page_->Config().GetShleifZone(3), 0);
    QCOMPARE(List()->item(2)->text(), QStringLiteral("Шлейф 3(не используется)"));
    QCOMPARE(List()->item(2)->checkState(), Qt::Unchecked);
    QVERIFY(!page_->Find<QWidget>("GB_Shleif_Type")->isEnabled());
  }

  void toggling_a_line_that_is_not_selected_edits_that_loop() {
    page_->Draw(WithLoop(5, {7, 0, 0}), {PageShleifs});
    Select(2);
    // NoUpdate moves the current line without touching the selection, so loop 2 stays selected
    // while loop 5 is current. The space key has to act on the current line.
    List()->setCurrentItem(List()->item(4), QItemSelectionModel::NoUpdate);
    QTest::keyClick(List(), Qt::Key_Space);
    QCOMPARE(List()->currentRow(), 4);
    QCOMPARE(Mode(5), 1);
    // 4 is the default mode of loop 2, so this shows that the selected loop was left alone.
    QCOMPARE(Mode(2), 4);
  }

  // The rows pair a starting loop with one button click. Between modes with a delay the value is
  // carried over; a mode without a delay stores 0, and coming back from 0 gives 90.
  void mode_buttons_store_mode_delay_and_partition_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("partition");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<int>("storedDelay");
    QTest::addColumn<int>("storedPartition");
    QTest::addColumn<bool>("delayShown");
    QTest::addColumn<bool>("zoneShown");
    QTest::addColumn<QString>("line");
    QTest::newRow("1 -> 16 keeps the delay") << 1 << 30 << 2 << "RB_Shleif_Fixed" << 16 << 30 << 2 << true << true
                                             << "Шлейф 9(охранный с фиксированной задержкой 30 сек.) раздел 2";
    QTest::newRow("1 -> 2 drops the delay") << 1 << 30 << 2 << "RB_Shleif_Guard" << 2 << 0 << 2 << false << true
                                            << "Шлейф 9(охранный без задержки) раздел 2";
    QTest::newRow("2 -> 1 takes the default delay") << 2 << 0 << 2 << "RB_Shleif_GuardDelay" << 1 << 90 << 2 << true
                                                    << true << "Шлейф 9(охранный с задержкой 90 сек.) раздел 2";
    // Patrol takes the loop out of its partition, 2 becoming 0, and so the partition's controls
    // disappear too.
    QTest::newRow("patrol leaves the partition") << 1 << 30 << 2 << "RB_Shleif_Patrol" << 14 << 0 << 0 << false
                                                 << false << "Шлейф 9(ПАТРУЛЬ)";
    // Starts from the state the patrol row ends in: a mode that needs a partition finds 0 and puts
    // the loop into partition 1.
    QTest::newRow("control after patrol: partition 1") << 14 << 0 << 0 << "RB_Shleif_Rule" << 15 << 0 << 1 << false
                                                       << true << "Шлейф 9(УПРАВЛЕНИЕ) раздел 1";
    QTest::newRow("fire keeps the partition") << 2 << 0 << 7 << "RB_Shleif_Fire5" << 12 << 0 << 7 << false << true
                                              << "Шлейф 9(пожарный тип 2 (с контрольным сбросом)) раздел 7";
  }

  void mode_buttons_store_mode_delay_and_partition() {
    QFETCH(int, mode);
    QFETCH(int, delay);
    QFETCH(int, partition);
    QFETCH(QString, button);
    QFETCH(int, storedMode);
    QFETCH(int, storedDelay);
    QFETCH(int, storedPartition);
    QFETCH(bool, delayShown);
    QFETCH(bool, zoneShown);
    QFETCH(QString, line);
    page_->Draw(WithLoop(9, {mode, delay, partition}), {PageShleifs});
    Select(9);
    // A line has to be selected first: without one the buttons are disabled, and click() does
    // nothing on a disabled button.
    page_->Find<QRadioButton>(qPrintable(button))->click();
    QCOMPARE(Mode(9), storedMode);
    QCOMPARE(Delay(9), storedDelay);
    QCOMPARE(page_->Config().GetShleifZone(9), storedPartition);
    QCOMPARE(List()->item(8)->text(), line);
    for (const char* name : DelayControls) {
      QCOMPARE(!page_->Find<QWidget>(name)->isHidden(), delayShown);
      QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), delayShown);
    }
    for (const char* name : ZoneControls) QCOMPARE(!page_->Find<QWidget>(name)->isHidden(), zoneShown);
    // Partition 7 is entry 6 of the list. The check is skipped when the list is hidden, since the
    // loop then has no partition.
    if (zoneShown) QCOMPARE(page_->Find<QComboBox>("CB_Shleif_Zone")->currentIndex(), storedPartition - 1);
  }

  void typing_an_alias_updates_the_line_at_every_key() {
    page_->Draw(Defaults(), {PageShleifs});
    Select(2);
    auto* name = page_->Find<QLineEdit>("E_Shleif_Name");
    name->setFocus();
    const QString alias = QStringLiteral("Окно1");
    for (int length = 1; length <= alias.size(); ++length) {
      // One character goes in at a time, so the line is checked for each prefix: after two keys
      // the alias in quotes is the first two letters.
      TypeText(name, alias.mid(length - 1, 1));
      QCOMPARE(List()->item(1)->text(),
               QStringLiteral("Шлейф 2: \"%1\"(охранный проходной) раздел 1").arg(alias.left(length)));
    }
    QCOMPARE(FromWin1251(page_->Config().Text(R_la, 2, 1)), alias);
    // The cursor is still at the end after typing, so one Backspace per character empties the box.
    // The line must then lose its colon and quotes along with the alias.
    for (int length = alias.size(); length > 0; --length) QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Шлейф 2(охранный проходной) раздел 1"));
    QCOMPARE(page_->Config().Text(R_la, 2, 1), std::string());
  }

  // A row uses either typing or pasting. Typed letters are refused key by key, but pasted text
  // arrives whole, and text that is not a number counts as 0.
  void delay_box_stores_what_it_holds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("stored");
    QTest::newRow("typed") << "120" << "" << 120;
    QTest::newRow("typed beyond 3 digits") << "1234" << "" << 123;
    QTest::newRow("letters refused") << "4a5" << "" << 45;
    QTest::newRow("empty box stores 0") << "" << "" << 0;
    QTest::newRow("pasted text that is no number stores 0") << "" << "1x2" << 0;
  }

  void delay_box_stores_what_it_holds() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, stored);
    page_->Draw(Defaults(), {PageShleifs});
    page_->Show(PageShleifs);
    Select(1);
    auto* delay = page_->Find<QLineEdit>("E_Shleif_Delay");
    delay->setFocus();
    delay->selectAll();
    // Clears the default delay first. In the row with an empty box this keystroke is the only
    // edit, so it is what stores the 0.
    QTest::keyClick(delay, Qt::Key_Backspace);
    TypeText(delay, typed);
    if (!pasted.isEmpty()) {
      QGuiApplication::clipboard()->setText(pasted);
      delay->paste();
    }
    QCOMPARE(Delay(1), stored);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Шлейф 1(охранный с задержкой %1 сек.) раздел 1").arg(stored));
  }

  void delay_spin_steps_within_0_to_180() {
    page_->Draw(WithLoop(1, {1, 180, 1}), {PageShleifs});
    Select(1);
    auto* spin = page_->Find<TUpDown>("UD_Shleif_Delay");
    spin->Step(+1);
    QCOMPARE(Delay(1), 180);
    spin->Step(-1);
    QCOMPARE(Delay(1), 179);
    // The text is replaced behind the spin's back. The next step has to start from the box's 0 and
    // stop there; counting on from the previous 179 would give 178.
    page_->Find<QLineEdit>("E_Shleif_Delay")->setText(QStringLiteral("0"));
    spin->Step(-1);
    QCOMPARE(Delay(1), 0);
  }

  void choosing_a_partition_moves_the_loop() {
    page_->Draw(Defaults(), {PageShleifs});
    Select(2);
    page_->Find<QComboBox>("CB_Shleif_Zone")->setCurrentIndex(2);
    QCOMPARE(page_->Config().GetShleifZone(2), 3);
    // Partition 1's record has one place per loop, holding the loop's number while it belongs and
    // 0 otherwise. Moving loop 2 therefore clears the second place and leaves the other numbers
    // where they were.
    QCOMPARE(ListOf(page_->Config().At(R_zn, 1)),
             (std::vector<int>{1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Шлейф 2(охранный проходной) раздел 3"));
  }

  void partition_list_highlights_its_labels() {
    page_->Draw(Defaults(), {PageShleifs});
    // The page must be visible before setFocus(), because Qt gives a hidden widget the focus only
    // once it is shown.
    page_->Show(PageShleifs);
    Select(1);
    page_->Find<QComboBox>("CB_Shleif_Zone")->setFocus();
    for (const char* name : {"L_Shleif_Zone1", "L_Shleif_Zone2"})
      QCOMPARE(page_->Find<QLabel>(name)->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x96));
    page_->Find<QComboBox>("CB_Shleif_AlarmRepeat")->setFocus();
    for (const char* name : {"L_Shleif_AlarmRepeat1", "L_Shleif_AlarmRepeat2"})
      QCOMPARE(page_->Find<QLabel>(name)->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x96));
    // The focus has moved to the other list by now, so the highlight has to have left the
    // partition's label.
    QVERIFY(page_->Find<QLabel>("L_Shleif_Zone1")->palette().color(QPalette::Window) != QColor(0xFF, 0xFF, 0x96));
  }

  void repetitions_are_drawn_and_taken_back_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("0: every alarm") << 0 << "Все" << 0;
    QTest::newRow("5") << 5 << "5" << 5;
    QTest::newRow("9") << 9 << "9" << 9;
    // Values without an entry in the list show the first one and come back as 0, so 12 is replaced
    // even without an edit. A delay out of range, by contrast, is kept as stored.
    QTest::newRow("12 shows every alarm") << 12 << "Все" << 0;
    QTest::newRow("-1 shows every alarm") << -1 << "Все" << 0;
  }

  void repetitions_are_drawn_and_taken_back() {
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_lc, 0, 1, value);
    page_->Draw(config, {PageShleifs});
    QCOMPARE(page_->Find<QComboBox>("CB_Shleif_AlarmRepeat")->currentText(), shown);
    page_->TakeBack({PageShleifs});
    QCOMPARE(page_->Config().Value(R_lc, 0, 1), stored);
  }

  void picture_of_the_selected_mode() {
    // The pictures are put under the program's own path before Draw(), so that they are there when
    // the page looks for them.
    PlacePictures(page_->Window().ParamWork().ProgramPath);
    page_->Draw(WithLoop(6, {14, 0, 0}), {PageShleifs});
    auto* image = page_->Find<QLabel>("I_Shleif_Image");
    QVERIFY(!image->isHidden());  // no loop selected: the picture of a loop not used
    Select(6);
    QVERIFY(!image->isHidden());
    QCOMPARE(image->pixmap().size(), QSize(320, 160));
    for (const char* name : MissingLoopLabels) QVERIFY(page_->Find<QLabel>(name)->isHidden());
  }

  // The picture keeps its colours while the loop's group is disabled (a loop not used, or none selected).
  void picture_is_not_greyed_with_its_group() {
    PlacePictures(page_->Window().ParamWork().ProgramPath);
    page_->Draw(WithLoop(6, {14, 0, 0}), {PageShleifs});
    Select(6);
    auto* image = page_->Find<QLabel>("I_Shleif_Image");
    // Taken while the group is enabled, as the reference for the disabled state. QLabel would by
    // default paint a disabled pixmap greyed.
    const QImage active = image->grab().toImage();
    page_->Find<QGroupBox>("GB_Shleif_Type")->setEnabled(false);
    QCOMPARE(image->grab().toImage(), active);
    // Equal grabs alone would also pass if both were grey, so the centre pixel is compared with
    // the pixmap itself, scaled to the size of the grab.
    QCOMPARE(QColor(active.pixel(active.rect().center())),
             QColor(image->pixmap().toImage().scaled(active.size()).pixel(active.rect().center())));
  }

  // An absent file and an unreadable one must give the same message, so the rows differ only in
  // how the file is spoilt.
  void picture_that_cannot_be_shown_is_named_data() {
    QTest::addColumn<Spoilt>("how");
    QTest::newRow("missing") << Spoilt::Missing;
    QTest::newRow("cut short") << Spoilt::CutShort;
    QTest::newRow("not a JPEG picture") << Spoilt::NotJpeg;
  }

  void picture_that_cannot_be_shown_is_named() {
    QFETCH(Spoilt, how);
    // Patrol.jpg is the picture of mode 14, the mode drawn next. The other pictures remain usable,
    // which the click on another mode at the end relies on.
    PlacePictures(page_->Window().ParamWork().ProgramPath, {QStringLiteral("Patrol.jpg")}, how);
    page_->Draw(WithLoop(6, {14, 0, 0}), {PageShleifs});
    Select(6);
    QVERIFY(page_->Find<QLabel>("I_Shleif_Image")->isHidden());
    QCOMPARE(page_->Find<QLabel>("L_Shleif_Image1")->text(), QStringLiteral("Файл с изображением"));
    QCOMPARE(page_->Find<QLabel>("L_Shleif_ImageFileName")->text(), QStringLiteral("Image/Patrol.jpg"));
    QCOMPARE(page_->Find<QLabel>("L_Shleif_Image2")->text(), QStringLiteral("не найден"));
    for (const char* name : MissingLoopLabels) QVERIFY(!page_->Find<QLabel>(name)->isHidden());
    // Another mode whose picture is there shows it again.
    page_->Find<QRadioButton>("RB_Shleif_Rule")->click();
    QVERIFY(!page_->Find<QLabel>("I_Shleif_Image")->isHidden());
    for (const char* name : MissingLoopLabels) QVERIFY(page_->Find<QLabel>(name)->isHidden());
  }

  // Drawing any configuration, with any loop selected, and taking it back
  // without edits leaves the written text as it was.
  void draw_then_take_back_changes_nothing_data() {
    QTest::addColumn<unsigned>("seed");
    // The seed doubles as the row's name, so a failing configuration can be run again by itself by
    // giving its number after the function's name.
    for (unsigned seed = 1; seed <= 40; ++seed) QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }

  void draw_then_take_back_changes_nothing() {
    QFETCH(unsigned, seed);
    ConfigurationMaker maker(seed);
    const T_Command_DEVICE config = maker.Loops();
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageShleifs});
    // The same maker yields the loops and then the numbers to select, so the order of these calls
    // is part of what a seed stands for.
    Select(maker.Number(1, T_Command_DEVICE::Loops));
    page_->Draw(config, {PageShleifs});  // a redraw keeps the selected loop
    Select(maker.Number(1, T_Command_DEVICE::Loops));
    page_->TakeBack({PageShleifs});
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

 private:
  // Looked up on each call, because init() builds a new page for each row and a kept pointer would
  // dangle.
  QListWidget* List() const { return page_->Find<QListWidget>("L_Shleif_Shleifs"); }
  // Reads the stored value rather than the buttons, so a test can tell a control that merely looks
  // right from an edit that arrived.
  int Mode(int loop) const { return page_->Config().Value(R_lm, loop, 1); }
  int Delay(int loop) const { return page_->Config().Value(R_lm, loop, 2); }

  // The user's click on the loop's line (away from its check mark).
  void Select(int loop) {
    // The page has to be shown first so that the list is laid out and the line's rectangle is
    // where the click will land.
    page_->Show(PageShleifs);
    const QRect line = List()->visualItemRect(List()->item(loop - 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(line.right() - 10, line.center().y()));
    // value(0) gives null for an empty selection instead of asserting. A failure here ends this
    // helper only; the calling test goes on, already marked as failed.
    QCOMPARE(List()->selectedItems().value(0), List()->item(loop - 1));
  }

  // The user toggles the selected loop's check mark with the space key or a double click.
  void Toggle(int loop, bool doubleClick) {
    if (doubleClick) {
      const QRect line = List()->visualItemRect(List()->item(loop - 1));
      QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(line.right() - 10, line.center().y()));
    } else {
      List()->setFocus();
      QTest::keyClick(List(), Qt::Key_Space);
    }
  }

  // Holds a page only between init() and cleanup().
  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(ShleifsPageTest)
#include "Shleifs.test.moc"
