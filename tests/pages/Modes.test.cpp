// The Modes page: SIM-card selection with its enabling, the switches, the
// numeric boxes and the remembered lock flag that the GPRS page relies on.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "pages/TabMode.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The controls that are usable in the reserved SIM mode only.
constexpr const char* ReservedControls[] = {"L_Mode_SIMDelay_1",  "E_Mode_SIMDelay",    "UD_Mode_SIMDelay",
                                            "L_Mode_SIMDelay_2",  "L_Mode_SIM_Master1", "L_Mode_SIM_Master2",
                                            "CB_Mode_SIM_Master"};

// Starts from the defaults and sets the SIM mode in slot 1 of R_cm. The 45 in slot 2 and the 1 in
// R_ms are known values that a test can look for after taking the page back.
T_Command_DEVICE WithSimMode(int mode) {
  T_Command_DEVICE config = Defaults();
  config.SetValue(R_cm, 0, 1, mode);
  config.SetValue(R_cm, 0, 2, 45);
  config.SetValue(R_ms, 0, 1, 1);
  return config;
}

}  // namespace

// Draw puts a configuration into the page's controls and TakeBack reads them into page_->Config(),
// so a stored value is checked only after TakeBack. Show comes first where a test needs real
// clicks or the keyboard focus. A slot ending in _data supplies the rows of the test of the same
// name.
class ModesPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around every data row too, so no focus, remembered control or
  // flag passes from one row to the next.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // Modes 0 and 7 select no button of their own: they are drawn as symmetric, and taking the page
  // back rewrites them as 1.
  void sim_mode_is_drawn_and_stored_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<int>("stored");
    QTest::newRow("1 symmetric") << 1 << false << 1;
    QTest::newRow("2 reserved") << 2 << true << 2;
    QTest::newRow("0 shows symmetric") << 0 << false << 1;
    QTest::newRow("7 shows symmetric") << 7 << false << 1;
  }

  void sim_mode_is_drawn_and_stored() {
    QFETCH(int, mode);
    QFETCH(bool, reserved);
    QFETCH(int, stored);
    page_->Draw(WithSimMode(mode), {PageMode});
    QCOMPARE(page_->Find<QRadioButton>("RB_Mode_SIMRezerv")->isChecked(), reserved);
    QCOMPARE(page_->Find<QRadioButton>("RB_Mode_SIMSymmetr")->isChecked(), !reserved);
    // The enabled state is set by drawing alone; the page has not been shown here.
    for (const char* name : ReservedControls) QCOMPARE(page_->Find<QWidget>(name)->isEnabled(), reserved);
    // The list shows the SIM card's number while R_ms counts from 0: the stored 1 reads "2", in
    // both modes.
    QCOMPARE(page_->Find<QComboBox>("CB_Mode_SIM_Master")->currentText(), QStringLiteral("2"));
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_cm, 0, 1), stored);
    // The return delay and the master SIM are kept in the symmetric mode as well.
    QCOMPARE(page_->Config().Value(R_cm, 0, 2), 45);
    QCOMPARE(page_->Config().Value(R_ms, 0, 1), 1);
  }

  // Switches one drawn page from symmetric to reserved and back with no Draw in between, so the
  // controls must follow the clicks and not the configuration.
  void choosing_a_sim_mode_switches_the_reserved_controls() {
    page_->Draw(WithSimMode(1), {PageMode});
    page_->Show(PageMode);
    auto* reserved = page_->Find<QRadioButton>("RB_Mode_SIMRezerv");
    auto* symmetric = page_->Find<QRadioButton>("RB_Mode_SIMSymmetr");

    QTest::mouseClick(reserved, Qt::LeftButton);
    QVERIFY(reserved->hasFocus());
    // The message is the control's name, since the line number alone would not tell which turn of
    // the loop failed.
    for (const char* name : ReservedControls) QVERIFY2(page_->Find<QWidget>(name)->isEnabled(), name);
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_cm, 0, 1), 2);

    QTest::mouseClick(symmetric, Qt::LeftButton);
    QVERIFY(symmetric->isChecked());
    for (const char* name : ReservedControls) QVERIFY2(!page_->Find<QWidget>(name)->isEnabled(), name);
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_cm, 0, 1), 1);
  }

  // The page gives the focus back to the button the user left, even when the
  // configuration drawn since then selects the other mode: the mode stays.
  void focus_given_back_to_a_sim_button_keeps_the_mode() {
    page_->Draw(WithSimMode(1), {PageMode});
    page_->Show(PageMode);
    // This button is checked already, so the click changes no mode. It only gives the button the
    // focus, which the page has to remember when PageIndic replaces it.
    QTest::mouseClick(page_->Find<QRadioButton>("RB_Mode_SIMSymmetr"), Qt::LeftButton);
    page_->Show(PageIndic);
    // Drawn while another page is in front: the checked button changes to reserved, but the
    // remembered control is still the symmetric one.
    page_->Draw(WithSimMode(2), {PageMode});
    page_->Show(PageMode);
    // Focus and check mark are now on different buttons. If getting the focus also selected the
    // mode, the next lines would find symmetric checked, the delay edit disabled and 1 stored.
    QVERIFY(page_->Find<QRadioButton>("RB_Mode_SIMSymmetr")->hasFocus());
    QVERIFY(page_->Find<QRadioButton>("RB_Mode_SIMRezerv")->isChecked());
    QVERIFY(page_->Find<QWidget>("E_Mode_SIMDelay")->isEnabled());
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_cm, 0, 1), 2);
  }

  void mode_label_leads_to_the_checked_button_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focused");
    QTest::newRow("symmetric") << 1 << "RB_Mode_SIMSymmetr";
    QTest::newRow("reserved") << 2 << "RB_Mode_SIMRezerv";
  }

  // A label takes no focus itself; the click must pass it to whichever radio button is checked, so
  // the target depends on the mode drawn.
  void mode_label_leads_to_the_checked_button() {
    QFETCH(int, mode);
    QFETCH(QString, focused);
    page_->Draw(WithSimMode(mode), {PageMode});
    page_->Show(PageMode);
    QTest::mouseClick(page_->Find<QLabel>("L_Mode_SIMModeSelect"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
  }

  void master_sim_labels_follow_the_list_highlight() {
    // Mode 2 is needed here: in the symmetric mode the list and the delay edit are disabled, and a
    // disabled widget cannot take the focus.
    page_->Draw(WithSimMode(2), {PageMode});
    page_->Show(PageMode);
    const auto back = [&](const char* name) { return page_->Find<QWidget>(name)->palette().color(QPalette::Window); };
    page_->Find<QComboBox>("CB_Mode_SIM_Master")->setFocus();
    QCOMPARE(back("L_Mode_SIM_Master1"), QColor(PaleYellow));
    QCOMPARE(back("L_Mode_SIM_Master2"), QColor(PaleYellow));
    // Moving the focus to another control takes the highlight off both labels again.
    page_->Find<QWidget>("E_Mode_SIMDelay")->setFocus();
    QCOMPARE(back("L_Mode_SIM_Master1"), ButtonFaceColor());
    QCOMPARE(back("L_Mode_SIM_Master2"), ButtonFaceColor());
  }

  void switches_show_one_as_checked_and_store_one_or_zero_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    // The row goes into the table as a plain int because QFETCH needs exactly the type the column
    // was declared with.
    for (const auto& [name, row] : {std::pair{"CB_Mode_LogEnable", R_lf}, std::pair{"CB_Mode_UnlockMode", R_es},
                                    std::pair{"CB_Mode_EnterEnable", R_em}})
      QTest::newRow(name) << QString::fromLatin1(name) << int{row};
  }

  void switches_show_one_as_checked_and_store_one_or_zero() {
    QFETCH(QString, name);
    QFETCH(int, row);
    // Both directions are tried: 0 is drawn unticked and stored as 1 after the click, 1 is drawn
    // ticked and stored as 0.
    for (const int value : {0, 1}) {
      T_Command_DEVICE config = Defaults();
      config.SetValue(row, 0, 1, value);
      page_->Draw(config, {PageMode});
      auto* box = page_->Find<QCheckBox>(name.toLatin1().constData());
      QCOMPARE(box->isChecked(), value == 1);
      // click() toggles the box from code, so the page need not be shown first.
      box->click();
      page_->TakeBack({PageMode});
      QCOMPARE(page_->Config().Value(row, 0, 1), 1 - value);
    }
  }

  // Only digits can be typed; an empty box and a pasted text that is no whole number store 0.
  void exit_delay_box_keeps_digits_and_stores_zero_for_no_number_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("stored");
    // The letter and the minus sign are dropped while the digits around them stay, which leaves
    // 120. In the next row the fourth digit finds no room, which leaves 123.
    QTest::newRow("digits") << "1a2-0" << "" << 120;
    QTest::newRow("at most three digits") << "1234" << "" << 123;
    QTest::newRow("empty") << "" << "" << 0;
    // The pasted "1x" stays in the box as text, but it is stored as 0 and not as its leading 1.
    QTest::newRow("pasted no number") << "" << "1x" << 0;
    QTest::newRow("pasted number") << "" << "77" << 77;
  }

  void exit_delay_box_keeps_digits_and_stores_zero_for_no_number() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(int, stored);
    page_->Draw(Defaults(), {PageMode});
    page_->Show(PageMode);
    auto* edit = page_->Find<QLineEdit>("E_Mode_ExitDelay");
    edit->setFocus();
    // The drawn default has to go first, or the typed digits would join it and the three-digit
    // limit would cut them off.
    edit->clear();
    TypeText(edit, typed);
    if (!pasted.isEmpty()) edit->insert(pasted);  // what a paste does: the key filter never sees it
    // Taken back with the focus still in the box, so the number must not depend on the user
    // leaving it.
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_xo, 0, 1), stored);
  }

  void lock_box_follows_ci_and_the_sim_mode_data() {
    QTest::addColumn<int>("ci");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ci 1") << 1 << 1 << true << true;
    QTest::newRow("ci 0") << 0 << 2 << false << true;
    // With mode 0 the box is greyed and unticked although "ci" is 1, while the radio buttons show
    // the same mode 0 as symmetric.
    QTest::newRow("ci 1, cm 0") << 1 << 0 << false << false;
  }

  void lock_box_follows_ci_and_the_sim_mode() {
    QFETCH(int, ci);
    QFETCH(int, mode);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    T_Command_DEVICE config = WithSimMode(mode);
    config.SetValue(R_ci, 0, 1, ci);
    page_->Draw(config, {PageMode});
    auto* box = page_->Find<QCheckBox>("CB_Mode_LockNoGPRS");
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(box->isEnabled(), enabled);
    // The flag holds the "ci" that was drawn, even when the box cannot show it: in the last row
    // the box is unticked and the flag is 1.
    QCOMPARE(ModePage()->LockNoGPRSFlag(), ci);
  }

  // GPRS off greys and unticks the box and "ci" is stored as 0; GPRS on again
  // brings back the user's last choice without reopening the configuration.
  void lock_box_remembers_the_choice_while_gprs_is_off() {
    T_Command_DEVICE config = WithSimMode(1);
    config.SetValue(R_ci, 0, 1, 1);
    page_->Draw(config, {PageMode});
    auto* box = page_->Find<QCheckBox>("CB_Mode_LockNoGPRS");

    // Stands in for the GPRS page, which is not drawn here.
    ModePage()->LockNoGPRS_FollowGPRS(false);
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->isChecked());
    // What is stored comes from the unticked box, 0, and not from the remembered 1. Taking the
    // page back must leave that 1 in place for the next step.
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_ci, 0, 1), 0);

    ModePage()->LockNoGPRS_FollowGPRS(true);
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());

    // The user's click is the new choice that GPRS on brings back.
    box->click();
    // The flag changes with the click itself, before any TakeBack, so switching GPRS off straight
    // afterwards already finds the new choice.
    QCOMPARE(ModePage()->LockNoGPRSFlag(), 0);
    ModePage()->LockNoGPRS_FollowGPRS(false);
    ModePage()->LockNoGPRS_FollowGPRS(true);
    // The box was unticked before GPRS went off, so it comes back enabled but unticked; a flag
    // still at 1 would tick it again.
    QVERIFY(!box->isChecked());
    page_->TakeBack({PageMode});
    QCOMPARE(page_->Config().Value(R_ci, 0, 1), 0);
  }

 private:
  // Looks the page up on each call, because init builds a new window for each run and a kept
  // pointer would go stale.
  TTabMode* ModePage() { return qobject_cast<TTabMode*>(page_->Window().Page(PageMode)); }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(ModesPageTest)
#include "Modes.test.moc"
