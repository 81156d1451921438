// The Relays page: list lines, the mode buttons with the enabling they
// bring, the partition check boxes and the locker's radio buttons, the time
// box, the two switches, the mode picture, and drawing that stores nothing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "PageTestSupport.h"
#include "PictureFolder.h"
#include "app/TestClasses.h"
#include "input/UpDown.h"
#include "format/TextBuffer.h"
#include "platform/Win1251.h"
#include "support/ConfigurationMaker.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

// Draws chosen relay settings into a real main window, works the page as a user would, and checks
// the list text, the controls and the stored configuration against each other. A test builds its
// configuration, passes it to Draw, selects a relay by clicking its line, then acts on the
// controls. Relay edits are read straight from the window's configuration, while the two switches
// are read only after TakeBack. Relays are numbered from 1 and list rows from 0, so relay 2 is
// item(1).
Q_DECLARE_METATYPE(std::set<int>)

namespace {

using platform::FromWin1251;

constexpr int Partitions = T_Command_DEVICE::Partitions;
// Everything that disappears for a relay in SMS mode: the time box with its up-down and labels,
// and the whole partition group.
constexpr const char* TimeControls[] = {"E_Rele_Delay", "UD_Rele_Delay", "L_Rele_Delay1", "L_Rele_Delay2",
                                        "GB_Rele_Zone"};
// These labels stand in for the picture when its file can't be shown; the middle one carries the
// file name.
constexpr const char* MissingRelayLabels[] = {"LabelReleImage1", "LabelReleImageFileName", "LabelReleImage2"};

struct Relay {
  // The codes used below, as the list words them: 0 SMS, 1 ПЦН - охрана, 2 Транспарант-охрана, 3
  // Лампа, 4 Сирена 1, 8 Сирена 1 - пожар, 10 Замок. The codes 11 and 255 have no caption.
  int mode;
  int time;
  std::vector<int> list;  // the "rz" entries as stored, holes and order included
};

// Overwrites the relay's mode, time and complete partition list. Slots past the end of the given
// list are set to 0, otherwise partitions from the defaults would remain: {3} is stored as 3, 0, 0
// and so on.
void SetRelay(T_Command_DEVICE& config, int number, const Relay& relay) {
  config.SetValue(R_rm, number, 1, relay.mode);
  config.SetValue(R_rm, number, 2, relay.time);
  T_Command& list = config.At(R_rz, number);
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    list.SetListItem(entry, entry <= int(relay.list.size()) ? relay.list[entry - 1] : 0);
}

// Relays not named keep their factory settings, and some tests rely on those: relay 1 is Сирена 1
// with 90 seconds and partition 1, and relay 3 is in SMS mode.
T_Command_DEVICE WithRelays(std::initializer_list<std::pair<int, Relay>> relays) {
  T_Command_DEVICE config = Defaults();
  for (const auto& [number, relay] : relays) SetRelay(config, number, relay);
  return config;
}

// Asks the configuration about each partition instead of reading the "rz" slots, so order, holes
// and repeats don't matter: 4, 0, 2 gives {2, 4}.
std::set<int> ServedBy(const T_Command_DEVICE& config, int relay) {
  std::set<int> served;
  for (int partition = 1; partition <= Partitions; ++partition)
    if (config.IsReleInZone(relay, partition)) served.insert(partition);
  return served;
}

// Builds a numbered control name, such as CB_Rele_Zone3. Callers wrap it in qPrintable inside the
// Find call, because that pointer is valid only until the end of the full expression.
QString Number(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

}  // namespace

class RelePageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each data row as well, so no selection or edit carries over from one
  // row to the next.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void lines_show_mode_time_and_partitions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("time");
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<QString>("line");
    QTest::newRow("guard, 1 and 3") << 1 << 90 << std::vector<int>{1, 3}
                                    << "Реле 2 (ПЦН - охрана, 90 сек.) Раздел: 1,3";
    // The line sorts the partitions and drops zeros and repeats: 0, 7, 0, 2, 7 reads as 2,7.
    QTest::newRow("ascending, holes and repeats") << 8 << 15 << std::vector<int>{0, 7, 0, 2, 7}
                                                  << "Реле 2 (Сирена 1 - пожар, 15 сек.) Раздел: 2,7";
    QTest::newRow("no partition") << 3 << 999 << std::vector<int>{} << "Реле 2 (Лампа, 999 сек.) Раздел: нет";
    QTest::newRow("SMS") << 0 << 90 << std::vector<int>{1, 2} << "Реле 2 (SMS)";
    QTest::newRow("locker: no time") << 10 << 90 << std::vector<int>{5} << "Реле 2 (Замок) Раздел: 5";
    QTest::newRow("time 0 shown as stored") << 2 << 0 << std::vector<int>{16}
                                            << "Реле 2 (Транспарант-охрана, 0 сек.) Раздел: 16";
    // The two codes without a caption differ: 255 leaves the brackets empty, while 11 still shows
    // the time after an empty name. Neither shows partitions.
    QTest::newRow("255: no mode, no time") << 255 << 90 << std::vector<int>{1} << "Реле 2 ()";
    QTest::newRow("11: no mode") << 11 << 90 << std::vector<int>{1} << "Реле 2 (, 90 сек.)";
  }

  void lines_show_mode_time_and_partitions() {
    QFETCH(int, mode);
    QFETCH(int, time);
    QFETCH(std::vector<int>, list);
    QFETCH(QString, line);
    page_->Draw(WithRelays({{2, {mode, time, list}}}), {PageRele});
    QCOMPARE(List()->item(1)->text(), line);
    // Relay 1 was not set, so its factory line shows that relay 2's settings stayed in their own
    // row.
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Реле 1 (Сирена 1, 90 сек.) Раздел: 1"));
  }

  void removing_the_last_partition_shows_none() {
    page_->Draw(WithRelays({{1, {1, 90, {3}}}}), {PageRele});
    Select(1);
    // The box is checked for partition 3, so this click clears the relay's only partition and the
    // line must change to "нет".
    page_->Find<QCheckBox>("CB_Rele_Zone3")->click();
    QCOMPARE(ServedBy(page_->Config(), 1), std::set<int>{});
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Реле 1 (ПЦН - охрана, 90 сек.) Раздел: нет"));
  }

  void selecting_a_relay_shows_exactly_its_partitions() {
    page_->Draw(WithRelays({{1, {1, 90, {1, 2}}}, {2, {4, 30, {3, 9}}}}), {PageRele});
    // Relay 1 goes first so that its boxes 1 and 2 are checked beforehand; selecting relay 2 must
    // clear them as well as check 3 and 9.
    Select(1);
    Select(2);
    for (int p = 1; p <= Partitions; ++p)
      QCOMPARE(page_->Find<QCheckBox>(qPrintable(Number("CB_Rele_Zone", p)))->isChecked(), p == 3 || p == 9);
    QVERIFY(page_->Find<QRadioButton>("RB_ReleSirena1")->isChecked());
    QCOMPARE(page_->Find<QLineEdit>("E_Rele_Delay")->text(), QStringLiteral("30"));
    page_->Find<QCheckBox>("CB_Rele_Zone7")->click();
    QCOMPARE(ServedBy(page_->Config(), 2), (std::set<int>{3, 7, 9}));
    // The click on partition 7 must reach the selected relay alone, not the one selected before
    // it.
    QCOMPARE(ServedBy(page_->Config(), 1), (std::set<int>{1, 2}));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Реле 2 (Сирена 1, 30 сек.) Раздел: 3,7,9"));
  }

  // Switching to the locker keeps only the lowest partition, selected as its radio button.
  void locker_keeps_the_lowest_partition_data() {
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<int>("kept");  // 0: none
    QTest::newRow("2 and 4") << std::vector<int>{2, 4} << 2;
    // Lowest means the smallest number, not the first slot: 4, 0, 2 keeps 2.
    QTest::newRow("stored as 4, 2") << std::vector<int>{4, 0, 2} << 2;
    QTest::newRow("1 and 3") << std::vector<int>{3, 1} << 1;
    QTest::newRow("16 alone") << std::vector<int>{16} << 16;
    QTest::newRow("none") << std::vector<int>{} << 0;
  }

  void locker_keeps_the_lowest_partition() {
    QFETCH(std::vector<int>, list);
    QFETCH(int, kept);
    page_->Draw(WithRelays({{2, {4, 60, list}}}), {PageRele});
    Select(2);
    page_->Find<QRadioButton>("RB_ReleLocker")->click();
    QCOMPARE(Mode(2), 10);
    QCOMPARE(ServedBy(page_->Config(), 2), kept == 0 ? std::set<int>{} : std::set<int>{kept});
    // The locker serves one partition at most, so radio buttons replace the check boxes. With kept
    // at 0 no p matches, and none of them may be checked.
    for (int p = 1; p <= Partitions; ++p) {
      auto* radio = page_->Find<QRadioButton>(qPrintable(Number("RB_Rele_Zone", p)));
      QVERIFY(!radio->isHidden());
      QVERIFY(radio->isEnabled());
      QCOMPARE(radio->isChecked(), p == kept);
      QVERIFY(page_->Find<QCheckBox>(qPrintable(Number("CB_Rele_Zone", p)))->isHidden());
    }
    QCOMPARE(List()->item(1)->text(),
             QStringLiteral("Реле 2 (Замок) Раздел: %1")
                 .arg(kept == 0 ? QStringLiteral("нет") : QString::number(kept)));

    page_->Find<QRadioButton>("RB_Rele_Zone5")->click();
    QCOMPARE(ServedBy(page_->Config(), 2), std::set<int>{5});
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Реле 2 (Замок) Раздел: 5"));
    // The locker's line shows no time, yet the stored 60 seconds must survive both the mode change
    // and the choice of partition.
    QCOMPARE(Value(2, 2), 60);
  }

  // The mode buttons and the partition buttons are separate choices: clicking
  // the checked mode changes nothing, and choosing a partition keeps the mode.
  void clicking_the_checked_mode_changes_nothing() {
    // A locker stored with two partitions makes an unwanted rewrite visible: handling the click as
    // a switch to the locker would reduce 3 and 5 to 3 and change the written text.
    const T_Command_DEVICE config = WithRelays({{4, {10, 0, {3, 5}}}});
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageRele});
    Select(4);
    auto* locker = page_->Find<QRadioButton>("RB_ReleLocker");
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(locker, Qt::LeftButton);
      QVERIFY(locker->isChecked());
    }
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
    QTest::mouseClick(page_->Find<QRadioButton>("RB_Rele_Zone3"), Qt::LeftButton);
    QVERIFY(locker->isChecked());
    // Choosing a partition is a real edit, so it replaces the whole list and 5 is gone.
    QCOMPARE(ServedBy(page_->Config(), 4), std::set<int>{3});
  }

  void selecting_a_locker_after_another_relay_changes_nothing_data() {
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<int>("shown");
    QTest::newRow("partition 5") << std::vector<int>{5} << 5;
    // Only one radio button can be checked, so 3 and 9 show as 9 while both stay stored. This
    // differs from switching to the locker, which would keep 3.
    QTest::newRow("several: the highest shown") << std::vector<int>{3, 9} << 9;
    QTest::newRow("none") << std::vector<int>{} << 0;
  }

  void selecting_a_locker_after_another_relay_changes_nothing() {
    QFETCH(std::vector<int>, list);
    QFETCH(int, shown);
    const T_Command_DEVICE config = WithRelays({{1, {1, 90, {1}}}, {3, {10, 0, list}}});
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageRele});
    // Starting from relay 1 in mode 1 makes the next selection move the checked mode button to the
    // locker. That move comes from the program, not the user, and must not trim the stored
    // partitions.
    Select(1);
    Select(3);
    QVERIFY(page_->Find<QRadioButton>("RB_ReleLocker")->isChecked());
    for (int p = 1; p <= Partitions; ++p)
      QCOMPARE(page_->Find<QRadioButton>(qPrintable(Number("RB_Rele_Zone", p)))->isChecked(), p == shown);
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  void sms_hides_time_and_partitions_and_keeps_them() {
    page_->Draw(WithRelays({{1, {4, 45, {2, 6}}}}), {PageRele});
    Select(1);
    page_->Find<QRadioButton>("RB_ReleSMS")->click();
    QCOMPARE(Mode(1), 0);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Реле 1 (SMS)"));
    for (const char* name : TimeControls) QVERIFY(page_->Find<QWidget>(name)->isHidden());
    // Hiding is only a matter of display: the time and partitions stay stored, which is why
    // choosing the lamp below brings back 45 seconds and partitions 2 and 6.
    QCOMPARE(Value(1, 2), 45);
    QCOMPARE(ServedBy(page_->Config(), 1), (std::set<int>{2, 6}));

    page_->Find<QRadioButton>("RB_ReleLamp")->click();
    for (const char* name : TimeControls) QVERIFY(!page_->Find<QWidget>(name)->isHidden());
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Реле 1 (Лампа, 45 сек.) Раздел: 2,6"));
  }

  void no_relay_selected_clears_and_disables_and_changes_nothing() {
    const T_Command_DEVICE config = WithRelays({{1, {1, 90, {1, 2}}}});
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageRele});
    // Without a call to Select nothing else brings the page to the front, and the mouse clicks
    // below need it there.
    page_->Show(PageRele);
    for (int p = 1; p <= Partitions; ++p) {
      auto* check = page_->Find<QCheckBox>(qPrintable(Number("CB_Rele_Zone", p)));
      auto* radio = page_->Find<QRadioButton>(qPrintable(Number("RB_Rele_Zone", p)));
      // With no relay selected the check boxes are the visible set, though disabled, and the radio
      // buttons stay hidden.
      QVERIFY(!check->isChecked() && !check->isEnabled() && !check->isHidden());
      QVERIFY(!radio->isChecked() && !radio->isEnabled() && radio->isHidden());
    }
    QVERIFY(!page_->Find<QRadioButton>("RB_ReleSMS")->isChecked());
    QVERIFY(!page_->Find<QRadioButton>("RB_ReleSMS")->isEnabled());
    QCOMPARE(page_->Find<QLineEdit>("E_Rele_Delay")->text(), QStringLiteral("90"));
    for (const char* name : TimeControls) QVERIFY(!page_->Find<QWidget>(name)->isHidden());
    // Clicks on disabled controls and on the bare page must leave the configuration alone, since
    // there is no relay to store them for.
    QTest::mouseClick(page_->Find<QCheckBox>("CB_Rele_Zone1"), Qt::LeftButton);
    QTest::mouseClick(page_->Find<QRadioButton>("RB_ReleLamp"), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(page_->Find<QWidget>("TabRele"), Qt::LeftButton);
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  void time_box_stores_what_it_holds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("typed") << "120" << 120;
    QTest::newRow("letters refused") << "9z" << 9;
    QTest::newRow("empty box stores 0") << "" << 0;
  }

  void time_box_stores_what_it_holds() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    page_->Draw(Defaults(), {PageRele});
    Select(2);
    auto* time = page_->Find<QLineEdit>("E_Rele_Delay");
    time->setFocus();
    // Selecting everything lets one Backspace empty the box. The row with no typed text stops
    // there and expects 0, not the earlier time.
    time->selectAll();
    QTest::keyClick(time, Qt::Key_Backspace);
    TypeText(time, typed);
    // Read without TakeBack: the time is stored as it is typed, and the list line follows it.
    QCOMPARE(Value(2, 2), stored);
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Реле 2 (Транспарант-охрана, %1 сек.) Раздел: 1").arg(stored));
  }

  void time_spin_steps_within_1_to_999_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("stored");
    QTest::newRow("up") << 90 << +1 << 91;
    QTest::newRow("not beyond 999") << 999 << +1 << 999;
    QTest::newRow("not below 1") << 1 << -1 << 1;
    // A stored 0 lies outside the range but is drawn as it is; one step up brings it to 1.
    QTest::newRow("0 steps up into the range") << 0 << +1 << 1;
  }

  void time_spin_steps_within_1_to_999() {
    QFETCH(int, time);
    QFETCH(int, direction);
    QFETCH(int, stored);
    page_->Draw(WithRelays({{1, {1, time, {1}}}}), {PageRele});
    Select(1);
    QCOMPARE(page_->Find<QLineEdit>("E_Rele_Delay")->text(), QString::number(time));
    page_->Find<TUpDown>("UD_Rele_Delay")->Step(direction);
    QCOMPARE(Value(1, 2), stored);
  }

  void switches_are_drawn_and_taken_back_data() {
    QTest::addColumn<int>("br");
    QTest::addColumn<int>("tb");
    QTest::addColumn<int>("storedBr");
    QTest::addColumn<int>("storedTb");
    QTest::newRow("br 1, tb 0") << 1 << 0 << 1 << 0;
    QTest::newRow("br 0, tb 1") << 0 << 1 << 0 << 1;
    // A check box holds only on or off, so 5 and -1 both come back as 1 after TakeBack.
    QTest::newRow("any non-zero is on") << 5 << -1 << 1 << 1;
  }

  void switches_are_drawn_and_taken_back() {
    QFETCH(int, br);
    QFETCH(int, tb);
    QFETCH(int, storedBr);
    QFETCH(int, storedTb);
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_br, 0, 1, br);
    config.SetValue(R_tb, 0, 1, tb);
    page_->Draw(config, {PageRele});
    QCOMPARE(page_->Find<QCheckBox>("CB_Rele_ActiveKTS")->isChecked(), br != 0);
    QCOMPARE(page_->Find<QCheckBox>("CB_Rele_ActiveTamper")->isChecked(), tb != 0);
    page_->TakeBack({PageRele});
    QCOMPARE(page_->Config().Value(R_br, 0, 1), storedBr);
    QCOMPARE(page_->Config().Value(R_tb, 0, 1), storedTb);
  }

  void picture_of_the_selected_mode() {
    // Only the lamp's picture is left out, so relay 1 in mode 3 meets a missing file while the SMS
    // and locker pictures load.
    PlacePictures(page_->Window().ParamWork().ProgramPath, {QStringLiteral("Lamp.jpg")});
    page_->Draw(WithRelays({{1, {3, 90, {1}}}, {2, {11, 90, {1}}}}), {PageRele});
    auto* image = page_->Find<QLabel>("ImageRele");
    for (const char* name : MissingRelayLabels) QVERIFY(page_->Find<QLabel>(name)->isHidden());

    Select(3);  // SMS
    QVERIFY(!image->isHidden());
    QCOMPARE(image->pixmap().size(), QSize(320, 160));

    Select(1);  // the lamp's picture is missing
    QVERIFY(image->isHidden());
    for (const char* name : MissingRelayLabels) QVERIFY(!page_->Find<QLabel>(name)->isHidden());
    QCOMPARE(page_->Find<QLabel>("LabelReleImageFileName")->text(), QStringLiteral("Image/Lamp.jpg"));

    // The order matters: relay 2 in mode 11 follows the failed lamp picture, so an area left
    // untouched still names Image/Lamp.jpg.
    Select(2);  // a mode without picture leaves the area as it was
    QVERIFY(image->isHidden());
    QCOMPARE(page_->Find<QLabel>("LabelReleImageFileName")->text(), QStringLiteral("Image/Lamp.jpg"));

    // Relay 2 is still selected, so this gives it a mode whose picture exists; the picture must
    // return and the labels must go.
    page_->Find<QRadioButton>("RB_ReleLocker")->click();
    QVERIFY(!image->isHidden());
    for (const char* name : MissingRelayLabels) QVERIFY(page_->Find<QLabel>(name)->isHidden());
  }

  // Drawing any configuration, with any relay selected, and taking it back
  // without edits leaves the written text as it was.
  void draw_then_take_back_changes_nothing_data() {
    QTest::addColumn<unsigned>("seed");
    // The seed is also the row's name, so a failure shows which configuration caused it.
    for (unsigned seed = 1; seed <= 40; ++seed) QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }

  void draw_then_take_back_changes_nothing() {
    QFETCH(unsigned, seed);
    ConfigurationMaker maker(seed);
    const T_Command_DEVICE config = maker.Relays();
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageRele});
    // Three clicks on relays picked by the same maker load different modes and partitions into the
    // controls, which must not count as edits.
    for (int selections = 3; selections > 0; --selections) Select(maker.Number(1, T_Command_DEVICE::Relays));
    page_->Draw(config, {PageRele});  // a redraw keeps the selected relay
    page_->TakeBack({PageRele});
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

 private:
  QListWidget* List() const { return page_->Find<QListWidget>("L_Rele_Reles"); }
  int Mode(int relay) const { return page_->Config().Value(R_rm, relay, 1); }
  // Slot 1 of "rm" holds the mode and slot 2 the time in seconds.
  int Value(int relay, int slot) const { return page_->Config().Value(R_rm, relay, slot); }

  // The user's click on the relay's line.
  void Select(int relay) {
    // The page has to be in front before the line's rectangle is taken, so that the click lands on
    // a list that is laid out and visible.
    page_->Show(PageRele);
    const QRect line = List()->visualItemRect(List()->item(relay - 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, line.center());
    // value(0) gives null when nothing is selected, so a click that misses the line fails the
    // comparison instead of reading past an empty list.
    QCOMPARE(List()->selectedItems().value(0), List()->item(relay - 1));
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(RelePageTest)
#include "Rele.test.moc"
