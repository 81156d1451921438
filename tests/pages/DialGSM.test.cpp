// The GSM dialling page: the three lists of phones with their rows, numbers
// and colours, moving phones with the ticks and the message-set controls,
// the selection shared by the lists, the number, the data modes that lower
// the sets, the protocol, and the sort of the phones when the page is taken
// back, the only change that drawing and taking back make.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <numeric>

#include "PageTestSupport.h"
#include "app/GuiTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "format/TakeBackForms.h"
#include "pages/CheckList.h"
#include "support/ConfigurationMaker.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

constexpr const char* Free = "ListGSM_Free";
constexpr const char* Dial = "ListGSM_Dial";
constexpr const char* Connect = "ListGSM_Connect";
constexpr const char* Lists[] = {Free, Dial, Connect};
constexpr const char* Labels[] = {"LabelGSM_Free", "LabelGSM_Dial", "LabelGSM_Connect"};
constexpr const char* MessageSet[] = {"RadioButtonDialDuty", "RadioButtonDialLock", "RadioButtonDialUnLock",
                                      "RadioButtonConnect", "CheckBoxConnectAlarmOnly", "CheckBoxConnectAlarmService",
                                      "CheckBoxConnectAlarmLockUnlock", "CheckBoxConnectAll"};

// How the user works a tick.
enum Way { TickClick, SpaceKey, RowDoubleClick };

std::string NumberOf(int phone) { return "+7" + std::to_string(phone); }

// The phones 1.. of the kinds; each phone that is called has the number "+7" + its position.
T_Command_DEVICE WithKinds(const std::vector<int>& kinds, int dataMode = 0) {
  T_Command_DEVICE config = Defaults();
  for (int phone = 1; phone <= int(kinds.size()); ++phone) {
    config.SetValue(R_dn, phone, 1, kinds[phone - 1]);
    if (kinds[phone - 1] != 0) config.SetText(R_dn, phone, 2, NumberOf(phone));
  }
  config.SetValue(R_ds, 0, 1, dataMode);
  return config;
}

// The kinds in the order the page puts its phones when taking them back:
// duty (7), disarming (6), arming (5), the connected sets 1, 2, 3 and 4, then
// the free phones (0). A phone without a number is written without its kind
// and stands with the free ones.
constexpr int KindsInOrder[] = {7, 6, 5, 1, 2, 3, 4, 0};

std::ptrdiff_t PlaceOfKind(const T_Command& phone) {
  const int kind = phone.GetText(2).empty() ? 0 : phone.GetValue(1);
  return std::find(std::begin(KindsInOrder), std::end(KindsInOrder), kind) - std::begin(KindsInOrder);
}

std::vector<std::string> DialLines(const std::vector<std::string>& lines) {
  std::vector<std::string> dial;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(dial),
               [](const std::string& line) { return line.rfind("dn", 0) == 0; });
  return dial;
}

std::vector<std::string> OtherLines(const std::vector<std::string>& lines) {
  std::vector<std::string> other;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(other),
               [](const std::string& line) { return line.rfind("dn", 0) != 0; });
  return other;
}

}  // namespace

class DialGsmPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void an_empty_page_shows_nine_free_phones() {
    Draw(Defaults());
    QStringList rows;
    for (int phone = 1; phone <= Phones; ++phone)
      rows << QStringLiteral("Телефон (поз.%1): (не используется)").arg(phone);
    QCOMPARE(Rows(Free), rows);
    for (int row = 0; row < Phones; ++row) QCOMPARE(List(Free)->item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(Find<QLabel>("LabelGSM_Free")->text(), QStringLiteral("\"Свободные\" телефоны:"));
    QCOMPARE(Find<QLabel>("LabelGSM_Free")->y(), 3);
    QCOMPARE(List(Free)->geometry().top(), Find<QLabel>("LabelGSM_Free")->geometry().bottom() + 1);
    QCOMPARE(List(Free)->height(), 19 * Phones + 4);
    for (const char* name : {Dial, Connect, "LabelGSM_Dial", "LabelGSM_Connect"})
      QVERIFY(Find<QWidget>(name)->isHidden());
    // No phone is current: nothing to edit.
    for (const char* name : MessageSet) {
      QVERIFY(!Find<QAbstractButton>(name)->isEnabled());
      QVERIFY(!Find<QAbstractButton>(name)->isChecked());
    }
    QVERIFY(!Number()->isEnabled());
    QCOMPARE(Find<QComboBox>("ComboBoxGSM_DataMode")->currentText(),
             QStringLiteral("Звонок с соединением при событии"));
    QCOMPARE(Find<QComboBox>("ComboBoxGSM_Protocol")->currentText(), QStringLiteral("Автоопр."));
    QVERIFY(Find<QWidget>("GroupGSM_TypeProt")->isEnabled());
    QVERIFY(Find<QWidget>("CheckBoxGSM_Transparent")->isHidden());
    QVERIFY(Find<QWidget>("LabelGSM_Transparent")->isHidden());
  }

  void row_texts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("text");
    const QString connect = QStringLiteral("Телефон 1 (поз.4): +7123 (Дозвон/Соединение: Тревоги");
    QTest::newRow("1") << 1 << "+7123" << Connect << connect + "Тревожные)";
    QTest::newRow("2") << 2 << "+7123" << Connect << connect + "Тревожные + Служебные)";
    QTest::newRow("3") << 3 << "+7123" << Connect << connect + "Тревожные + Постановка/Снятие)";
    QTest::newRow("4") << 4 << "+7123" << Connect << connect + "Все сообщения)";
    QTest::newRow("5") << 5 << "+7123" << Dial << "Телефон 1 (поз.4): +7123 (Дозвон: Взятия)";
    QTest::newRow("6") << 6 << "+7123" << Dial << "Телефон 1 (поз.4): +7123 (Дозвон: Снятия)";
    QTest::newRow("7") << 7 << "+7123" << Dial << "Телефон 1 (поз.4): +7123 (Дозвон: Дежурные режимы)";
    QTest::newRow("no number") << 7 << "" << Dial << "Телефон 1 (поз.4): (Дозвон: Дежурные режимы)";
    QTest::newRow("free: no number shown") << 0 << "+7123" << Free << "Телефон (поз.4): (не используется)";
  }

  void row_texts() {
    QFETCH(int, kind);
    QFETCH(QString, number);
    QFETCH(QString, list);
    QFETCH(QString, text);
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_dn, 4, 1, kind);
    config.SetText(R_dn, 4, 2, number.toStdString());
    Draw(config);
    TCheckList* shown = List(qPrintable(list));
    QCOMPARE(shown->item(list == Free ? 3 : 0)->text(), text);
    QCOMPARE(shown->item(list == Free ? 3 : 0)->checkState(), list == Free ? Qt::Unchecked : Qt::Checked);
  }

  // The phones called are numbered on from the list without connection into
  // the list with connection; the shown lists stand one under the other.
  void dialling_phones_are_numbered_through_both_lists() {
    Draw(WithKinds({1, 5, 0, 6, 4}));
    QCOMPARE(Rows(Dial), (QStringList{QStringLiteral("Телефон 1 (поз.2): +72 (Дозвон: Взятия)"),
                                      QStringLiteral("Телефон 2 (поз.4): +74 (Дозвон: Снятия)")}));
    QCOMPARE(Rows(Connect),
             (QStringList{QStringLiteral("Телефон 3 (поз.1): +71 (Дозвон/Соединение: ТревогиТревожные)"),
                          QStringLiteral("Телефон 4 (поз.5): +75 (Дозвон/Соединение: ТревогиВсе сообщения)")}));
    QCOMPARE(Rows(Free).first(), QStringLiteral("Телефон (поз.3): (не используется)"));
    int top = 3;
    for (int list = 0; list < 3; ++list) {
      auto* label = Find<QLabel>(Labels[list]);
      QVERIFY(!label->isHidden() && !List(Lists[list])->isHidden());
      QCOMPARE(label->y(), top);
      QCOMPARE(List(Lists[list])->y(), label->y() + label->height());
      QCOMPARE(List(Lists[list])->height(), 19 * List(Lists[list])->count() + 4);
      top = List(Lists[list])->y() + List(Lists[list])->height() + 3;
    }
    // Nothing below the lists lies under them.
    QVERIFY(Number()->y() > top);
  }

  // Rows in the lists' own colours; the list with the focus is yellow.
  void lists_wear_their_colours() {
    Draw(WithKinds({0, 5, 5, 1, 1}));
    ClickRow(Connect, 0);
    QCOMPARE(Painted(Connect), QColor(FocusYellow));
    QCOMPARE(Painted(Dial), QColor(192, 255, 192));
    QCOMPARE(Painted(Free), WindowColor());
    ClickRow(Dial, 0);
    QCOMPARE(Painted(Connect), QColor(170, 170, 255));
    QCOMPARE(Painted(Dial), QColor(FocusYellow));
  }

  // A free phone ticked is called with the duty messages, without connection;
  // the free list's selected row stays and shows the next free phone.
  void ticking_a_free_phone_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("click on the tick") << int(TickClick);
    QTest::newRow("Space") << int(SpaceKey);
    QTest::newRow("double click") << int(RowDoubleClick);
  }

  void ticking_a_free_phone() {
    QFETCH(int, way);
    Draw(Defaults());
    Tick(Free, 2, Way(way));
    QCOMPARE(Kinds(), (std::vector<int>{0, 0, 7, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(Rows(Dial), QStringList{QStringLiteral("Телефон 1 (поз.3): (Дозвон: Дежурные режимы)")});
    QCOMPARE(List(Dial)->item(0)->checkState(), Qt::Checked);
    QCOMPARE(List(Free)->count(), 8);
    QCOMPARE(List(Free)->SelectedRow(), 2);
    QCOMPARE(List(Free)->item(2)->text(), QStringLiteral("Телефон (поз.4): (не используется)"));
    QCOMPARE(List(Dial)->SelectedRow(), -1);
    QVERIFY(!Number()->isEnabled());
  }

  // A phone without connection that is unticked forgets its number; a
  // connected one keeps it, shows it greyed while it is free, and shows it
  // again when it is ticked anew.
  void unticking_keeps_or_forgets_the_number_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("kept");
    QTest::newRow("without connection") << 5 << Dial << "";
    QTest::newRow("with connection") << 2 << Connect << "+71";
  }

  void unticking_keeps_or_forgets_the_number() {
    QFETCH(int, kind);
    QFETCH(QString, list);
    QFETCH(QString, kept);
    Draw(WithKinds({kind}));
    Tick(qPrintable(list), 0, TickClick);
    QCOMPARE(Kinds().front(), 0);
    QCOMPARE(QString::fromStdString(page_->Config().Text(R_dn, 1, 2)), kept);
    QCOMPARE(List(Free)->item(0)->text(), QStringLiteral("Телефон (поз.1): (не используется)"));
    ClickRow(Free, 0);
    QCOMPARE(Number()->text(), kept);
    QVERIFY(!Number()->isEnabled());
    Tick(Free, 0, TickClick);
    QCOMPARE(Rows(Dial), QStringList{QStringLiteral("Телефон 1 (поз.1): %1(Дозвон: Дежурные режимы)")
                                         .arg(kept.isEmpty() ? QString() : kept + " ")});
  }

  // A list that a tick empties hands the selection and the focus on, and the
  // controls show the phone now current; a selected row that stays shows the
  // next phone of its list, and so do the controls.
  void the_selection_follows_a_moved_phone_data() {
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("checked");  // the message-set controls checked
    QTest::addColumn<QString>("number");
    QTest::newRow("last free phone: first phone without connection")
        << std::vector<int>{5, 7, 6, 5, 5, 5, 5, 5, 0} << Free << 0 << Dial << 0
        << QStringList{"RadioButtonDialLock"} << "+71";
    QTest::newRow("last phone without connection: last free phone")
        << std::vector<int>{0, 0, 6} << Dial << 0 << Free << 8 << QStringList{} << "";
    QTest::newRow("last connected phone: last phone without connection")
        << std::vector<int>{1, 5, 6} << Connect << 0 << Dial << 1 << QStringList{"RadioButtonDialUnLock"} << "+73";
    QTest::newRow("last connected phone, none without connection: last free phone")
        << std::vector<int>{3} << Connect << 0 << Free << 8 << QStringList{} << "";
    QTest::newRow("a row that stays shows the next phone")
        << std::vector<int>{5, 7} << Dial << 0 << Dial << 0 << QStringList{"RadioButtonDialDuty"} << "+72";
    QTest::newRow("a list that keeps rows selects its last one")
        << std::vector<int>{1, 4} << Connect << 1 << Connect << 0
        << QStringList{"RadioButtonConnect", "CheckBoxConnectAlarmOnly"} << "+71";
  }

  void the_selection_follows_a_moved_phone() {
    QFETCH(std::vector<int>, kinds);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, focused);
    QFETCH(int, selected);
    QFETCH(QStringList, checked);
    QFETCH(QString, number);
    Draw(WithKinds(kinds));
    Tick(qPrintable(list), row, TickClick);
    QCOMPARE(QApplication::focusWidget(), List(qPrintable(focused)));
    for (const char* name : Lists)
      QCOMPARE(List(name)->SelectedRow(), name == focused ? selected : -1);
    for (const char* name : MessageSet)
      QCOMPARE(Find<QAbstractButton>(name)->isChecked(), checked.contains(QLatin1String(name)));
    QCOMPARE(Number()->text(), number);
    QCOMPARE(Number()->isEnabled(), focused != Free);
  }

  // The message-set controls give the current phone its kind and move it
  // into the list of its group, where it stays selected; a ticked check box
  // clicked again stays ticked.
  void the_message_set_moves_the_current_phone_data() {
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("into");
    QTest::addColumn<int>("intoRow");
    QTest::newRow("free phone: arming") << std::vector<int>{} << Free << 4 << "RadioButtonDialLock" << 5 << Dial << 0;
    QTest::newRow("without connection: all messages")
        << std::vector<int>{5, 7} << Dial << 0 << "CheckBoxConnectAll" << 4 << Connect << 0;
    QTest::newRow("connected: disarming") << std::vector<int>{2, 5, 7} << Connect << 0 << "RadioButtonDialUnLock"
                                          << 6 << Dial << 0;
    QTest::newRow("the ticked box again") << std::vector<int>{0, 3} << Connect << 0
                                          << "CheckBoxConnectAlarmLockUnlock" << 3 << Connect << 0;
    QTest::newRow("connection: alarms, set 1") << std::vector<int>{4} << Connect << 0 << "RadioButtonConnect" << 1
                                               << Connect << 0;
  }

  void the_message_set_moves_the_current_phone() {
    QFETCH(std::vector<int>, kinds);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(QString, into);
    QFETCH(int, intoRow);
    Draw(WithKinds(kinds));
    ClickRow(qPrintable(list), row);
    const int phone = PhoneAtRow(qPrintable(list), row);
    auto* button = Find<QAbstractButton>(qPrintable(control));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QCOMPARE(Kinds()[phone - 1], kind);
    for (const char* name : Lists) QCOMPARE(List(name)->SelectedRow(), name == into ? intoRow : -1);
    QVERIFY(button->isChecked());
    if (kind <= 4) QVERIFY(Find<QAbstractButton>("RadioButtonConnect")->isChecked());
    QVERIFY(Number()->isEnabled());
  }

  // The number is stored as typed, as far as the phone filter and the 16
  // characters allow, and only its phone's row is written anew.
  void the_number_is_stored_as_typed() {
    Draw(WithKinds({0, 5, 6}));
    ClickRow(Dial, 0);
    QCOMPARE(Number()->text(), QStringLiteral("+72"));
    Number()->setFocus();
    Number()->selectAll();
    TypeText(Number(), QStringLiteral("8(912)#*12345678901234"));
    QCOMPARE(page_->Config().Text(R_dn, 2, 2), "8912#*1234567890");
    QCOMPARE(Rows(Dial), (QStringList{QStringLiteral("Телефон 1 (поз.2): 8912#*1234567890 (Дозвон: Взятия)"),
                                      QStringLiteral("Телефон 2 (поз.3): +73 (Дозвон: Снятия)")}));
    QCOMPARE(page_->Config().Text(R_dn, 3, 2), "+73");
    ClickRow(Free, 0);
    QVERIFY(!Number()->isEnabled());
    QCOMPARE(Number()->text(), QString());
  }

  // One row is selected across the three lists; a list entered again
  // selects the row it had.
  void lists_share_one_selection() {
    Draw(WithKinds({5, 5, 1}));
    ClickRow(Dial, 1);
    ClickRow(Connect, 0);
    QCOMPARE(List(Dial)->SelectedRow(), -1);
    QVERIFY(Find<QAbstractButton>("CheckBoxConnectAlarmOnly")->isChecked());
    ClickRow(Free, 3);
    QCOMPARE(List(Connect)->SelectedRow(), -1);
    QTest::mouseClick(Find<QLabel>("LabelGSM_Dial"), Qt::LeftButton);  // the label focuses its list
    QCOMPARE(QApplication::focusWidget(), List(Dial));
    QCOMPARE(List(Dial)->SelectedRow(), 1);
    QCOMPARE(List(Free)->SelectedRow(), -1);
    QCOMPARE(Number()->text(), QStringLiteral("+72"));
    QVERIFY(Find<QAbstractButton>("RadioButtonDialLock")->isChecked());
  }

  // Choosing a data mode, or drawing one, lowers the sets it does not allow to set 1, rewrites
  // their rows, and enables what it allows; choosing the first mode again
  // restores nothing. The protocol belongs to the first mode only.
  void data_modes_lower_the_sets_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("checked");  // the box of the current phone, set 2 before
    QTest::newRow("call with connection") << 0 << std::vector<int>{1, 2, 3, 4, 5} << true << true
                                          << "CheckBoxConnectAlarmService";
    QTest::newRow("call, then connection") << 1 << std::vector<int>{1, 2, 1, 1, 5} << true << false
                                           << "CheckBoxConnectAlarmService";
    QTest::newRow("call only") << 2 << std::vector<int>{1, 1, 1, 1, 5} << false << false << "CheckBoxConnectAlarmOnly";
  }

  void data_modes_lower_the_sets() {
    QFETCH(int, mode);
    QFETCH(std::vector<int>, kinds);
    QFETCH(bool, service);
    QFETCH(bool, full);
    QFETCH(QString, checked);
    Draw(WithKinds({1, 2, 3, 4, 5}));
    ClickRow(Connect, 1);
    Choose("ComboBoxGSM_DataMode", mode);
    QCOMPARE(page_->Config().Value(R_ds, 0, 1), mode);
    std::vector<int> stored = Kinds();
    stored.resize(kinds.size());
    QCOMPARE(stored, kinds);
    QCOMPARE(List(Connect)->item(2)->text(),
             QStringLiteral("Телефон 4 (поз.3): +73 (Дозвон/Соединение: Тревоги%1)")
                 .arg(kinds[2] == 1 ? QStringLiteral("Тревожные") : QStringLiteral("Тревожные + Постановка/Снятие")));
    QVERIFY(Find<QAbstractButton>("CheckBoxConnectAlarmOnly")->isEnabled());
    QCOMPARE(Find<QAbstractButton>("CheckBoxConnectAlarmService")->isEnabled(), service);
    QCOMPARE(Find<QAbstractButton>("CheckBoxConnectAll")->isEnabled(), full);
    QVERIFY(Find<QAbstractButton>(qPrintable(checked))->isChecked());
    QCOMPARE(Find<QWidget>("GroupGSM_TypeProt")->isEnabled(), mode == 0);
    QCOMPARE(Find<QWidget>("ComboBoxGSM_Protocol")->isEnabled(), mode == 0);

    Choose("ComboBoxGSM_DataMode", 0);
    stored = Kinds();
    stored.resize(kinds.size());
    QCOMPARE(stored, kinds);
    QVERIFY(Find<QWidget>("GroupGSM_TypeProt")->isEnabled());

    // A file that already holds the mode with higher sets is drawn with them
    // lowered: the page shows, and saving writes, what the panel can use.
    Draw(WithKinds({1, 2, 3, 4, 5}, mode));
    stored = Kinds();
    stored.resize(kinds.size());
    QCOMPARE(stored, kinds);
    ClickRow(Connect, 3);
    QCOMPARE(Find<QAbstractButton>("CheckBoxConnectAll")->isChecked(), kinds[3] == 4);
  }

  // The protocol and the data mode as drawn and as taken back.
  void protocol_and_data_mode_data() {
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("transparency");  // "dp" value 2: 0 is ticked
    QTest::addColumn<int>("dataMode");
    QTest::addColumn<QString>("shownProtocol");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("shownMode");
    QTest::addColumn<std::vector<int>>("stored");  // "dp" 1, "dp" 2, "ds"
    QTest::newRow("defaults") << 0 << 1 << 0 << "Автоопр." << false << 0 << std::vector<int>{0, 1, 0};
    QTest::newRow("v.120, transparent") << 3 << 0 << 0 << "v.120" << true << 0 << std::vector<int>{3, 0, 0};
    QTest::newRow("unknown protocol: v.110, not transparent")
        << 7 << 0 << 0 << "v.110" << false << 0 << std::vector<int>{4, 1, 0};
    QTest::newRow("unknown data mode: the first") << 2 << 1 << 5 << "v.34" << false << 0 << std::vector<int>{2, 1, 0};
    QTest::newRow("call only") << 1 << 1 << 2 << "v.32" << false << 2 << std::vector<int>{1, 1, 2};
  }

  void protocol_and_data_mode() {
    QFETCH(int, protocol);
    QFETCH(int, transparency);
    QFETCH(int, dataMode);
    QFETCH(QString, shownProtocol);
    QFETCH(bool, ticked);
    QFETCH(int, shownMode);
    QFETCH(std::vector<int>, stored);
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_dp, 0, 1, protocol);
    config.SetValue(R_dp, 0, 2, transparency);
    config.SetValue(R_ds, 0, 1, dataMode);
    Draw(config);
    QCOMPARE(Find<QComboBox>("ComboBoxGSM_Protocol")->currentText(), shownProtocol);
    QCOMPARE(Find<QAbstractButton>("CheckBoxGSM_Transparent")->isChecked(), ticked);
    QCOMPARE(Find<QComboBox>("ComboBoxGSM_DataMode")->currentIndex(), shownMode);
    QCOMPARE(Find<QWidget>("GroupGSM_TypeProt")->isEnabled(), shownMode == 0);
    page_->TakeBack({PageGSM});
    const T_Command_DEVICE& taken = page_->Config();
    QCOMPARE((std::vector<int>{taken.Value(R_dp, 0, 1), taken.Value(R_dp, 0, 2), taken.Value(R_ds, 0, 1)}), stored);
  }

  // Taking the page back sorts the phones: duty, disarming, arming, the
  // connected sets 1..4, then the free phones, equal kinds in their order.
  // Each keeps its own number, so the written lines come in the new order,
  // and the page shows the positions of the new order.
  void taking_back_sorts_the_phones_data() {
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<std::vector<std::string>>("written");
    QTest::addColumn<QString>("firstDialRow");
    QTest::newRow("mixed") << std::vector<int>{0, 4, 7, 5, 7, 1, 6, 0, 2}
                           << std::vector<std::string>{"dn3-7.+73", "dn5-7.+75", "dn7-6.+77", "dn4-5.+74", "dn6-1.+76",
                                                       "dn9-2.+79", "dn2-4.+72", "dn1-.", "dn8-."}
                           << "Телефон 1 (поз.1): +73 (Дозвон: Дежурные режимы)";
    QTest::newRow("in order already") << std::vector<int>{7, 6, 5, 1, 0, 0, 0, 0, 0}
                                      << std::vector<std::string>{"dn1-7.+71", "dn2-6.+72", "dn3-5.+73", "dn4-1.+74",
                                                                  "dn5-.", "dn6-.", "dn7-.", "dn8-.", "dn9-."}
                                      << "Телефон 1 (поз.1): +71 (Дозвон: Дежурные режимы)";
  }

  void taking_back_sorts_the_phones() {
    QFETCH(std::vector<int>, kinds);
    QFETCH(std::vector<std::string>, written);
    QFETCH(QString, firstDialRow);
    Draw(WithKinds(kinds));
    page_->TakeBack({PageGSM});
    QCOMPARE(DialLines(WrittenLines(page_->Config())), written);
    QCOMPARE(List(Dial)->item(0)->text(), firstDialRow);
  }

  // Drawing any configuration, with rows of any list selected, and taking it
  // back without edits changes nothing but the order of the phones (once
  // their sets are within the data mode's, as drawing leaves them).
  void draw_then_take_back_changes_nothing_but_the_order_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 30; ++seed) QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }

  void draw_then_take_back_changes_nothing_but_the_order() {
    QFETCH(unsigned, seed);
    ConfigurationMaker maker(seed);
    T_Command_DEVICE config = maker.DialPhones();
    LowerDialSets(config);
    const std::vector<std::string> before = WrittenLines(config);
    Draw(config);
    for (int clicks = 3; clicks > 0; --clicks) {
      const char* list = Lists[maker.Number(0, 2)];
      if (List(list)->count() > 0)
        ClickRow(list, maker.Number(0, List(list)->count() - 1));
    }
    page_->Draw(config, {PageGSM});
    page_->TakeBack({PageGSM});
    const std::vector<std::string> after = WrittenLines(page_->Config());
    QCOMPARE(OtherLines(after), OtherLines(before));
    // The phones' lines in the order of their kinds' ranks (a line may not
    // show the kind: a phone without number is written without it).
    const std::vector<std::string> lines = DialLines(before);
    std::vector<int> order(Phones);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&config](int a, int b) {
      return PlaceOfKind(config.At(R_dn, a + 1)) < PlaceOfKind(config.At(R_dn, b + 1));
    });
    std::vector<std::string> sorted;
    for (const int index : order) sorted.push_back(lines[index]);
    QCOMPARE(DialLines(after), sorted);
  }

 private:
  template <class Control>
  Control* Find(const char* name) const {
    return page_->Find<Control>(name);
  }
  TCheckList* List(const char* name) const { return Find<TCheckList>(name); }
  QLineEdit* Number() const { return Find<QLineEdit>("EditGSM_PhoneNumber"); }

  void Draw(const T_Command_DEVICE& config) {
    page_->Draw(config, {PageGSM});
    page_->Show(PageGSM);
  }

  QStringList Rows(const char* list) const {
    QStringList rows;
    for (int row = 0; row < List(list)->count(); ++row) rows << List(list)->item(row)->text();
    return rows;
  }

  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (int phone = 1; phone <= Phones; ++phone) kinds.push_back(page_->Config().Value(R_dn, phone, 1));
    return kinds;
  }

  // The phone a row of a list shows, as its text names it.
  int PhoneAtRow(const char* list, int row) const {
    const QString text = List(list)->item(row)->text();
    const int at = text.indexOf(QStringLiteral("поз.")) + 4;
    return text.mid(at, 1).toInt();
  }

  // The colour the list is painted in right of its last row's text (a row the tests leave unselected).
  QColor Painted(const char* list) const {
    TCheckList* shown = List(list);
    const QRect last = shown->visualItemRect(shown->item(shown->count() - 1));
    const QPoint blank(shown->viewport()->width() - 5, last.center().y());
    return shown->viewport()->grab().toImage().pixelColor(blank);
  }

  void ClickRow(const char* list, int row) {
    TCheckList* shown = List(list);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(shown->item(row)).center());
    QCOMPARE(shown->SelectedRow(), row);
  }

  void Tick(const char* list, int row, Way way) {
    TCheckList* shown = List(list);
    const QPoint text = shown->visualItemRect(shown->item(row)).center();
    switch (way) {
      case TickClick:
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->CheckMarkRect(row).center());
        break;
      case SpaceKey:
        ClickRow(list, row);
        QTest::keyClick(shown, Qt::Key_Space);
        break;
      case RowDoubleClick:
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, text);
        QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, text);
        QTest::mouseRelease(shown->viewport(), Qt::LeftButton, {}, text);
        break;
    }
  }

  // The user's choice of the item with the keys of the closed drop-down:
  // Home, then Down to the item, or End for the last one.
  void Choose(const char* name, int index) {
    auto* combo = Find<QComboBox>(name);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, index == combo->count() - 1 ? Qt::Key_End : Qt::Key_Home);
    for (int step = 0; step < index && index < combo->count() - 1; ++step) QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(DialGsmPageTest)
#include "DialGSM.test.moc"
