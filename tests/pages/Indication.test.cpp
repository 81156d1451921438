// The Indication page: the duty message with its period, the remote
// indicator's partition stored at once, the buzzer track bar and the blank
// labels beside the caption-less check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "pages/TabRezervAndSignal.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The controls that set or label the period. They are enabled and greyed together, following the
// duty message's check box.
constexpr const char* DutyPeriodControls[] = {"E_Indic_DutyDelay", "UD_Indic_DutyDelay", "L_Indic_DutyDelay_1",
                                              "L_Indic_DutyDelay_2"};

T_Command_DEVICE With(int row, int value) {
  T_Command_DEVICE config = Defaults();
  config.SetValue(row, 0, 1, value);
  return config;
}

}  // namespace

// Most tests draw a configuration, act on the page and check what TakeBack stores. The partition
// list is the exception, as its choice reaches the configuration without a take-back.
class IndicationPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void duty_message_is_drawn_from_om_data() {
    QTest::addColumn<int>("om");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("stored");
    // One stored number serves as both switch and period. A positive value ticks the box and is
    // the period; zero or less unticks it, shows 24 in the greyed edit and is stored as 0, so -3
    // does not come back.
    QTest::newRow("0 is off, period 24 greyed") << 0 << false << "24" << 0;
    QTest::newRow("negative is off") << -3 << false << "24" << 0;
    QTest::newRow("12") << 12 << true << "12" << 12;
    QTest::newRow("48") << 48 << true << "48" << 48;
    // The spin ends at 48, but drawing and taking back must not cut a larger stored period: 60
    // stays 60.
    QTest::newRow("beyond the spin, shown as stored") << 60 << true << "60" << 60;
  }

  void duty_message_is_drawn_from_om() {
    QFETCH(int, om);
    QFETCH(bool, active);
    QFETCH(QString, period);
    QFETCH(int, stored);
    page_->Draw(With(R_om, om), {PageIndic});
    QCOMPARE(page_->Find<QCheckBox>("CB_Indic_DutyActive")->isChecked(), active);
    QCOMPARE(page_->Find<QLineEdit>("E_Indic_DutyDelay")->text(), period);
    for (const char* name : DutyPeriodControls) QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), active);
    page_->TakeBack({PageIndic});
    QCOMPARE(page_->Config().Value(R_om, 0, 1), stored);
    QCOMPARE(page_->SpinRange("UD_Indic_DutyDelay", "E_Indic_DutyDelay"), std::pair(1, 48));
  }

  void switching_the_duty_message_on_enables_the_period_with_24() {
    page_->Draw(With(R_om, 0), {PageIndic});
    page_->Show(PageIndic);
    QTest::mouseClick(page_->Find<QCheckBox>("CB_Indic_DutyActive"), Qt::LeftButton);
    for (const char* name : DutyPeriodControls) QVERIFY2(page_->Find<QWidget>(name)->isEnabled(), name);
    QCOMPARE(page_->Find<QLineEdit>("E_Indic_DutyDelay")->text(), QStringLiteral("24"));
    page_->TakeBack({PageIndic});
    // The 24 was already in the greyed edit, but it was not stored while the box was off. The tick
    // alone makes it count.
    QCOMPARE(page_->Config().Value(R_om, 0, 1), 24);
  }

  // The blank label stands in for the box's caption: a click toggles the box
  // (with its click handler) and focuses it; while the box has the focus the
  // label is highlighted with it.
  void blank_labels_toggle_and_focus_their_box_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("external buzzer") << "L_Indic_ExtZummerActive_3" << "CB_Indic_ExtZumm";
    QTest::newRow("duty message") << "L_Indic_DutyActive_2" << "CB_Indic_DutyActive";
  }

  void blank_labels_toggle_and_focus_their_box() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    page_->Draw(Defaults(), {PageIndic});
    page_->Show(PageIndic);
    auto* blank = page_->Find<QLabel>(label.toLatin1().constData());
    auto* check = page_->Find<QCheckBox>(box.toLatin1().constData());
    // The state is read first because the defaults decide whether the box starts ticked; the test
    // only expects each click to turn it over.
    const bool before = check->isChecked();
    QVERIFY(blank->text().trimmed().isEmpty());

    QTest::mouseClick(blank, Qt::LeftButton);
    QCOMPARE(check->isChecked(), !before);
    QVERIFY(check->hasFocus());
    QCOMPARE(blank->palette().color(QPalette::Window), QColor(PaleYellow));
    // The period edit follows the duty box only if the box's click handler ran, so this shows that
    // the label does more than set the tick.
    if (box == QLatin1String("CB_Indic_DutyActive"))
      QCOMPARE(page_->Find<QWidget>("E_Indic_DutyDelay")->isEnabled(), check->isChecked());

    QTest::mouseClick(blank, Qt::LeftButton);
    QCOMPARE(check->isChecked(), before);
    // The second click leaves the focus on the box, so the focus has to move to another control
    // before the label can lose its highlight.
    page_->Find<QWidget>("E_Indic_ExtIndic")->setFocus();
    QCOMPARE(blank->palette().color(QPalette::Window), ButtonFaceColor());
  }

  void external_buzzer_stores_one_or_zero() {
    for (const int value : {0, 1}) {
      page_->Draw(With(R_eb, value), {PageIndic});
      auto* box = page_->Find<QCheckBox>("CB_Indic_ExtZumm");
      QCOMPARE(box->isChecked(), value == 1);
      page_->TakeBack({PageIndic});
      QCOMPARE(page_->Config().Value(R_eb, 0, 1), value);
    }
  }

  void zone_list_shows_no_partition_and_stores_the_choice_at_once() {
    T_Command_DEVICE config = Defaults();
    config.SetIndicZone(0);
    page_->Draw(config, {PageIndic});
    page_->Show(PageIndic);
    auto* zones = page_->Find<QComboBox>("CB_Indic_Zone");
    // The list holds "no partition" and 16 partitions, so an entry's index equals the partition
    // number it stands for.
    QCOMPARE(zones->count(), 17);
    QCOMPARE(zones->currentText(), QStringLiteral("нет раздела"));
    QCOMPARE(zones->itemText(16), QStringLiteral("раздел 16"));

    zones->setFocus();
    // Starting from index 0, five presses of the Down key reach index 5, which is partition 5.
    for (int step = 0; step < 5; ++step) QTest::keyClick(zones, Qt::Key_Down);
    QCOMPARE(zones->currentText(), QStringLiteral("раздел 5"));
    QCOMPARE(page_->Config().GetIndicZone(), 5);  // before any take-back
  }

  void zone_outside_the_list_is_kept() {
    T_Command_DEVICE config = Defaults();
    config.SetIndicZone(20);
    page_->Draw(config, {PageIndic});
    // Partition 20 has no entry, so nothing is selected. Taking back must then leave the stored
    // number alone and not write the index -1 over it.
    QCOMPARE(page_->Find<QComboBox>("CB_Indic_Zone")->currentIndex(), -1);
    page_->TakeBack({PageIndic});
    QCOMPARE(page_->Config().GetIndicZone(), 20);
  }

  void track_bar_and_its_value_label() {
    T_Command_DEVICE defaults = Defaults();
    // The context's parts are declared before the tab, so they are destroyed after it.
    const platform::TParamWork work;
    PageContext context{defaults, work};
    const TTabRezervAndSignal fresh(context);
    // This tab was never drawn, so the label must show the bar's starting value from construction
    // on.
    QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("L_Indic_IntZummer_3"))->text(), QStringLiteral(" (0)"));

    page_->Draw(With(R_bv, 3), {PageIndic});
    page_->Show(PageIndic);
    auto* bar = page_->Find<QSlider>("TB_Indic_IntZummer");
    auto* label = page_->Find<QLabel>("L_Indic_IntZummer_3");
    QCOMPARE(bar->value(), 3);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 4);
    QCOMPARE(bar->pageStep(), 1);
    QCOMPARE(label->text(), QStringLiteral(" (3)"));
    bar->setFocus();
    // The Home key takes the bar from 3 to its minimum, 0. The label has to follow at once,
    // without the page being drawn again.
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(label->text(), QStringLiteral(" (0)"));
    page_->TakeBack({PageIndic});
    QCOMPARE(page_->Config().Value(R_bv, 0, 1), 0);
  }

 private:
  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(IndicationPageTest)
#include "Indication.test.moc"
