// The GPRS page: activity, access points, logins and passwords, the servers
// of both SIM cards, the option "=", the Modes page's lock box that follows
// GPRS, and drawing then taking back.
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/Controls.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

using platform::FromWin1251;
using platform::ToWin1251;

// Switching GPRS off greys all four groups. Switching it on does not always bring back the last
// one, since a ticked "=" greys that too.
constexpr const char* PageGroups[] = {"GB_GPRS_SIM1", "GB_GPRS_SIM2", "GB_GPRS_Servers1", "GB_GPRS_Servers2"};

// Joins a control name and a number, so "E_GPRS_Server" and 6 give "E_GPRS_Server6". Callers turn
// the result into Latin-1 bytes inside the Find call itself, because the temporary bytes live only
// until that expression ends.
QString Numbered(const char* name, int number) { return QString::fromLatin1(name) + QString::number(number); }

// The value goes in as given, without being cut to 0 or 1, so a test can also start from an odd
// stored value such as 3.
T_Command_DEVICE WithGprs(int sm) {
  T_Command_DEVICE config = Defaults();
  config.SetValue(R_sm, 0, 1, sm);
  return config;
}

// Servers 1..3 of SIM card 1 and 4..6 of SIM card 2 from their address texts and ports.
T_Command_DEVICE WithServers(const std::vector<std::pair<std::string, int>>& servers) {
  T_Command_DEVICE config = WithGprs(1);
  // The list counts from 0 and the servers from 1, so the fourth entry becomes server 4, the first
  // one of SIM card 2. Servers beyond the end of the list keep their defaults.
  for (std::size_t i = 0; i < servers.size(); ++i) {
    config.SetText(R_gs, int(i) + 1, 1, servers[i].first);
    config.SetValue(R_gs, int(i) + 1, 2, servers[i].second);
  }
  return config;
}

}  // namespace

// The tests share one pattern: draw a prepared configuration, act on the controls as a user would,
// take the page back and read the configuration. Nothing a user changes in an edit is expected in
// the configuration before TakeBack, so a check on stored values has to come after it.
class GprsPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and before every data row, so each row starts
  // with a new window and no text, tick or focus left by the row before.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // Only the access points swap characters: a stored comma is shown as a dot and goes back as a
  // comma. The first password row holds a comma to prove that it is left alone there.
  void access_texts_are_drawn_and_stored_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sim");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("access point 1") << "E_GPRS_APN1" << int{R_ga} << 1 << "internet,mts,ru" << "internet.mts.ru";
    QTest::newRow("access point 2") << "E_GPRS_APN2" << int{R_ga} << 2 << "m2m-net,ru" << "m2m-net.ru";
    QTest::newRow("login 1") << "E_GPRS_Login1" << int{R_gl} << 1 << "mts" << "mts";
    QTest::newRow("login 2") << "E_GPRS_Login2" << int{R_gl} << 2 << "Пользователь" << "Пользователь";
    QTest::newRow("password 1") << "E_GPRS_Password1" << int{R_gp} << 1 << "p@ss,1" << "p@ss,1";
    QTest::newRow("password 2") << "E_GPRS_Password2" << int{R_gp} << 2 << "" << "";
  }

  void access_texts_are_drawn_and_stored() {
    QFETCH(QString, edit);
    QFETCH(int, row);
    QFETCH(int, sim);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    T_Command_DEVICE config = WithGprs(1);
    // The configuration holds its texts in Windows-1251, so the Cyrillic login is converted on the
    // way in and again before it is compared.
    config.SetText(row, sim, 1, ToWin1251(stored));
    page_->Draw(config, {PageGPRS});
    QCOMPARE(page_->Find<QLineEdit>(edit.toLatin1().constData())->text(), shown);
    // The stored text is blanked after drawing, so it can only come back from the edit. Without
    // this the comparison would pass even if TakeBack wrote nothing.
    page_->Config().SetText(row, sim, 1, {});
    page_->TakeBack({PageGPRS});
    QCOMPARE(FromWin1251(page_->Config().Text(row, sim, 1)), stored);
  }

  // A blank, ";" or "$" would end the value in the configuration text, so would
  // a dot in a login or a password; a comma in an access point would come back
  // as a dot. None of them gets in, typed or pasted.
  void access_edits_keep_out_what_the_configuration_cannot_hold_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("stored");
    // In the first row the blank, ";", "$" and the comma drop out while the dot stays, which gives
    // "internet.ru", stored as "internet,ru". The login loses its dot as well. The password loses
    // ";", the dot and the blank but keeps its comma and the Cyrillic letter.
    QTest::newRow("access point") << "E_GPRS_APN1" << "inter net;$,.ru" << "internet.ru" << "internet,ru";
    QTest::newRow("login") << "E_GPRS_Login2" << "us.er na$me" << "username" << "username";
    QTest::newRow("password") << "E_GPRS_Password1" << "p;a.s s,Я" << "pass,Я" << "pass,Я";
  }

  void access_edits_keep_out_what_the_configuration_cannot_hold() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, stored);
    page_->Draw(WithGprs(1), {PageGPRS});
    page_->Show(PageGPRS);
    auto* box = page_->Find<QLineEdit>(edit.toLatin1().constData());
    box->setFocus();
    TypeText(box, typed);
    // An insertion is judged as a whole: the blank makes the edit refuse all of "a b", so not even
    // the "a" may appear. Typing drops just the refused character.
    box->insert(QStringLiteral("a b"));  // what a paste does
    QCOMPARE(box->text(), kept);
    page_->TakeBack({PageGPRS});
    // The last character of the edit's name is the SIM card's number, and a name with neither
    // "APN" nor "Login" counts as a password. A new data row has to follow this naming, or the
    // wrong item is checked.
    const int sim = edit.back().digitValue();
    const Row row = edit.contains(QLatin1String("APN")) ? R_ga : edit.contains(QLatin1String("Login")) ? R_gl : R_gp;
    QCOMPARE(FromWin1251(page_->Config().Text(row, sim, 1)), stored);
  }

  // Nothing is drawn first, so both settings must hold from the moment the window is built. The
  // edit is passed along with the style hint because a style may answer differently for each
  // widget.
  void passwords_show_asterisks() {
    for (const int sim : {1, 2}) {
      auto* password = page_->Find<QLineEdit>(Numbered("E_GPRS_Password", sim).toLatin1().constData());
      QCOMPARE(password->echoMode(), QLineEdit::Password);
      QCOMPARE(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), int{'*'});
    }
  }

  void activity_is_drawn_and_stored_as_one_or_zero_data() {
    QTest::addColumn<int>("sm");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << false << 0;
    QTest::newRow("1") << 1 << true << 1;
    // A check box knows only on and off, so the 3 cannot survive: it is drawn as a tick, and the
    // tick is stored as 1.
    QTest::newRow("3 shows on, stored as 1") << 3 << true << 1;
  }

  void activity_is_drawn_and_stored_as_one_or_zero() {
    QFETCH(int, sm);
    QFETCH(bool, on);
    QFETCH(int, stored);
    page_->Draw(WithGprs(sm), {PageGPRS});
    QCOMPARE(page_->Find<QCheckBox>("CB_GPRS_Active")->isChecked(), on);
    for (const char* group : PageGroups) {
      auto* box = page_->Find<TCaptionGroupBox>(group);
      // The server group of SIM card 2 is expected grey in every row, even with GPRS on, because
      // it also depends on "=", which greys it while ticked.
      QCOMPARE(box->isEnabled(), on && QLatin1String(group) != QLatin1String("GB_GPRS_Servers2"));
      QCOMPARE(box->CaptionColor(), box->isEnabled() ? QColor(CaptionMaroon) : QColor(0x80, 0x80, 0x80));
    }
    QCOMPARE(page_->Find<QWidget>("CB_GPRS_Equal")->isEnabled(), on);
    // The activity box must stay enabled when GPRS is off, or the user could not switch it on
    // again.
    QVERIFY(page_->Find<QWidget>("CB_GPRS_Active")->isEnabled());
    page_->TakeBack({PageGPRS});
    QCOMPARE(page_->Config().Value(R_sm, 0, 1), stored);
  }

  void servers_are_drawn_with_dots_and_stored_with_commas_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedBack");
    // Each group is filled with zeros on the left to three digits, so "0" becomes "000" and "1"
    // becomes "001". Drawing and taking back may therefore change the text of an address, but not
    // the address.
    QTest::newRow("short groups") << "192,168,0,1" << "192.168.000.001" << "192,168,000,001";
    QTest::newRow("as the reader keeps it") << "010.000.000.001" << "010.000.000.001" << "010,000,000,001";
    QTest::newRow("empty") << "" << "000.000.000.000" << "000,000,000,000";
  }

  void servers_are_drawn_with_dots_and_stored_with_commas() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, storedBack);
    // One server of each SIM card is tried. The ports, 5002 and 5006, differ so that a mix-up
    // between the servers would show.
    for (const int server : {2, 6}) {
      T_Command_DEVICE config = WithGprs(1);
      config.SetText(R_gs, server, 1, stored.toStdString());
      config.SetValue(R_gs, server, 2, 5000 + server);
      page_->Draw(config, {PageGPRS});
      QCOMPARE(page_->Find<QLineEdit>(Numbered("E_GPRS_Server", server).toLatin1().constData())->text(), shown);
      QCOMPARE(page_->Find<QLineEdit>(Numbered("E_GPRS_Port", server).toLatin1().constData())->text(),
               QString::number(5000 + server));
      page_->TakeBack({PageGPRS});
      QCOMPARE(QString::fromStdString(page_->Config().Text(R_gs, server, 1)), storedBack);
      QCOMPARE(page_->Config().Value(R_gs, server, 2), 5000 + server);
    }
  }

  // The groups of a partly typed address stay where the mask shows them; an empty port stores 0.
  void a_partly_typed_server_keeps_its_groups_in_place_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("first group") << "1" << "001,000,000,000";
    // The typed dot ends a group early: "10" fills the first group and "2" the second, and each is
    // padded on its own to "010" and "002". The groups never reached become "000".
    QTest::newRow("two groups") << "10.2" << "010,002,000,000";
    QTest::newRow("three groups") << "192.168.1." << "192,168,001,000";
    QTest::newRow("all four") << "192.168.1.20" << "192,168,001,020";
  }

  void a_partly_typed_server_keeps_its_groups_in_place() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    page_->Draw(WithGprs(1), {PageGPRS});
    page_->Show(PageGPRS);
    auto* server = page_->Find<QLineEdit>("E_GPRS_Server1");
    server->setFocus();
    server->clear();
    // Typing into a masked edit goes to the cursor's place, so the cursor is set to the start for
    // the first digit to fall into the first group.
    server->setCursorPosition(0);
    TypeText(server, typed);
    page_->Find<QLineEdit>("E_GPRS_Port1")->clear();
    page_->TakeBack({PageGPRS});
    QCOMPARE(QString::fromStdString(page_->Config().Text(R_gs, 1, 1)), stored);
    QCOMPARE(page_->Config().Value(R_gs, 1, 2), 0);
  }

  void equal_is_ticked_when_sim_2_repeats_sim_1_data() {
    QTest::addColumn<QString>("sim2Server2");
    QTest::addColumn<int>("sim2Port3");
    QTest::addColumn<bool>("equal");
    QTest::newRow("the same") << "010.000.000.002" << 7003 << true;
    QTest::newRow("another port") << "010.000.000.002" << 7004 << false;
    QTest::newRow("another address") << "010.000.000.009" << 7003 << false;
    // The address texts are compared as stored, character for character.
    QTest::newRow("the same address written otherwise") << "10,0,0,2" << 7003 << false;
  }

  void equal_is_ticked_when_sim_2_repeats_sim_1() {
    QFETCH(QString, sim2Server2);
    QFETCH(int, sim2Port3);
    QFETCH(bool, equal);
    // Only the address of server 5 and the port of server 6 vary. The other entries of SIM card 2
    // match their partners three places earlier, so a single difference has to be enough to untick
    // "=".
    const T_Command_DEVICE config =
        WithServers({{"010.000.000.001", 7001}, {"010.000.000.002", 7002}, {"010.000.000.003", 7003},
                     {"010.000.000.001", 7001}, {sim2Server2.toStdString(), 7002}, {"010.000.000.003", sim2Port3}});
    page_->Draw(config, {PageGPRS});
    QCOMPARE(page_->Find<QCheckBox>("CB_GPRS_Equal")->isChecked(), equal);
    QCOMPARE(page_->Find<QWidget>("GB_GPRS_Servers2")->isEnabled(), !equal);
    // Drawing must not copy anything between the cards: a port of 7004 is still shown as 7004
    // beside the 7003 of SIM card 1.
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Port6")->text(), QString::number(sim2Port3));
  }

  // Ticking "=" copies the servers of SIM card 1 into SIM card 2 and greys its
  // group; while it is ticked every edit of SIM card 1 is repeated; unticking
  // it leaves the copies and gives the group back.
  void equal_copies_the_servers_of_sim_1() {
    // The cards start out different, with port 9 on each server of SIM card 2, so "=" is drawn
    // unticked and a copied port is easy to tell from an old one.
    page_->Draw(WithServers({{"192.168.001.001", 7001}, {"", 7002}, {"", 7003}, {"", 9}, {"", 9}, {"", 9}}),
                {PageGPRS});
    page_->Show(PageGPRS);
    auto* equal = page_->Find<QCheckBox>("CB_GPRS_Equal");
    QVERIFY(!equal->isChecked());
    // The click aims at the tick square near the left edge, since the middle of a wide check box
    // may lie past its caption, where a click does nothing.
    QTest::mouseClick(equal, Qt::LeftButton, {}, QPoint(5, equal->height() / 2));
    QVERIFY(equal->isChecked());
    QVERIFY(!page_->Find<QWidget>("GB_GPRS_Servers2")->isEnabled());
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Server4")->text(), QStringLiteral("192.168.001.001"));
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Port5")->text(), QStringLiteral("7002"));

    auto* server3 = page_->Find<QLineEdit>("E_GPRS_Server3");
    server3->setFocus();
    server3->setCursorPosition(0);
    TypeText(server3, QStringLiteral("10"));
    auto* port3 = page_->Find<QLineEdit>("E_GPRS_Port3");
    port3->setFocus();
    // The port edit has no mask to type over, so its old 7003 is selected first; otherwise "20"
    // would be added to it.
    port3->selectAll();
    TypeText(port3, QStringLiteral("20"));
    // The displayed texts are compared because they include the mask's blanks, so digits standing
    // in different places would count as a difference.
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Server6")->displayText(), server3->displayText());
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Port6")->text(), QStringLiteral("20"));

    QTest::mouseClick(equal, Qt::LeftButton, {}, QPoint(5, equal->height() / 2));
    QVERIFY(page_->Find<QWidget>("GB_GPRS_Servers2")->isEnabled());
    QCOMPARE(page_->Find<QLineEdit>("E_GPRS_Server4")->text(), QStringLiteral("192.168.001.001"));
    page_->TakeBack({PageGPRS});
    for (int server = 1; server <= 3; ++server) {
      QCOMPARE(page_->Config().Text(R_gs, server + 3, 1), page_->Config().Text(R_gs, server, 1));
      QCOMPARE(page_->Config().Value(R_gs, server + 3, 2), page_->Config().Value(R_gs, server, 2));
    }
    QCOMPARE(page_->Config().Text(R_gs, 6, 1), "100,000,000,000");
    QCOMPARE(page_->Config().Value(R_gs, 6, 2), 20);
  }

  // GPRS off greys and unticks the Modes page's box that forbids arming
  // without GPRS ("ci" is then stored as 0); GPRS on again brings back the
  // user's last choice. The GPRS page has the last word over the Modes page.
  void lock_box_of_the_modes_page_follows_gprs() {
    T_Command_DEVICE config = WithGprs(1);
    config.SetValue(R_ci, 0, 1, 1);
    config.SetValue(R_cm, 0, 1, 0);  // the Modes page alone would grey the box
    page_->Draw(config, {PageMode, PageGPRS});
    auto* lock = page_->Find<QCheckBox>("CB_Mode_LockNoGPRS");
    QVERIFY(lock->isEnabled());
    QVERIFY(lock->isChecked());

    page_->Show(PageGPRS);
    auto* active = page_->Find<QCheckBox>("CB_GPRS_Active");
    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(5, active->height() / 2));
    QVERIFY(!active->isChecked());
    QVERIFY(!lock->isEnabled());
    QVERIFY(!lock->isChecked());
    for (const char* group : PageGroups) QVERIFY(!page_->Find<QWidget>(group)->isEnabled());
    page_->TakeBack({PageMode, PageGPRS});
    QCOMPARE(page_->Config().Value(R_ci, 0, 1), 0);
    QCOMPARE(page_->Config().Value(R_sm, 0, 1), 0);

    // The take-back above has already stored 0 for the lock box, so the tick expected here cannot
    // come from the configuration; it has to be the choice made before GPRS went off.
    QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(5, active->height() / 2));
    QVERIFY(lock->isEnabled());
    QVERIFY(lock->isChecked());
    page_->TakeBack({PageMode, PageGPRS});
    QCOMPARE(page_->Config().Value(R_ci, 0, 1), 1);
  }

 private:
  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(GprsPageTest)
#include "GPRS.test.moc"
