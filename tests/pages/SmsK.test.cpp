// The SMS-K page: the phones' lines, the key boxes' captions, the five-key
// limit, the counter and its Russian number agreement, a phone without keys
// losing its number, the muted key boxes while the page sets them, and the
// page's look; and drawing the Keys, SMS and SMS-K pages, then taking them
// back, changes nothing.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/Controls.h"
#include "format/TextBuffer.h"
#include "platform/Win1251.h"
#include "support/ConfigurationMaker.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

using platform::FromWin1251;
using platform::ToWin1251;

// Writes every slot of the phone's list, with 0 in those the given list does not reach, so nothing
// of an earlier list is left. The order is kept and not sorted: {9, 2} puts 9 in slot 1 and 2 in
// slot 2. Zeros in the list make holes between keys.
void SetPhone(T_Command_DEVICE& config, int phone, const std::vector<int>& list, const QString& number) {
  T_Command& command = config.At(R_su, phone);
  for (int slot = 1; slot <= T_Command::ListSize; ++slot)
    command.SetListItem(slot, slot <= int(list.size()) ? list[slot - 1] : 0);
  config.SetText(R_su, phone, 2, ToWin1251(number));
}

T_Command_DEVICE WithPhone(int phone, const std::vector<int>& list, const QString& number) {
  T_Command_DEVICE config = Defaults();
  SetPhone(config, phone, list, number);
  return config;
}

// The widget names carry two digits, so key 5 becomes CheckBoxSMSK_05 and key 14 becomes
// CheckBoxSMSK_14.
QByteArray BoxName(int key) { return QByteArray("CheckBoxSMSK_") + (key < 10 ? "0" : "") + QByteArray::number(key); }

}  // namespace

class SmsKPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so each starts with a new window and no
  // phone selected.
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void lines_show_number_and_keys_data() {
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("line");
    QTest::newRow("number and three keys") << std::vector<int>{1, 4, 12} << "+79001112233"
                                           << "Телефон 2: +79001112233 (01,04,12)";
    // The space after the colon stays even when nothing follows it, and a number without keys
    // likewise ends in a space. The comparison is exact, so these spaces count.
    QTest::newRow("nothing") << std::vector<int>{} << "" << "Телефон 2: ";
    QTest::newRow("keys without number") << std::vector<int>{15} << "" << "Телефон 2: (15)";
    QTest::newRow("a number without keys") << std::vector<int>{} << "112" << "Телефон 2: 112 ";
    // A 0 is an empty slot and is left out without a stray comma: slots 2 and 4 give (03,07).
    QTest::newRow("holes skipped") << std::vector<int>{0, 3, 0, 7} << "" << "Телефон 2: (03,07)";
    // Keys 6 and 7 sit in slots 6 and 7 and do not appear in the line.
    QTest::newRow("only slots 1-5") << std::vector<int>{1, 2, 3, 4, 5, 6, 7} << "1"
                                    << "Телефон 2: 1 (01,02,03,04,05)";
  }

  void lines_show_number_and_keys() {
    QFETCH(std::vector<int>, list);
    QFETCH(QString, number);
    QFETCH(QString, line);
    page_->Draw(WithPhone(2, list, number), {PageSMSK});
    QCOMPARE(List()->item(1)->text(), line);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Телефон 1: "));
  }

  // The caption is the key's number and its name as stored, type mark included.
  void key_captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no name") << "" << "05";
    QTest::newRow("name") << "Склад" << "05(\"Склад\")";
    QTest::newRow("duress mark") << "!Охрана" << "05(\"!Охрана\")";
    QTest::newRow("patrol mark") << "*Обход" << "05(\"*Обход\")";
    // Qt reads a single ampersand in a check box caption as the mark of a shortcut key, so it has
    // to be doubled to be shown as one.
    QTest::newRow("an ampersand shown as it is") << "A&B" << "05(\"A&&B\")";
  }

  void key_captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    T_Command_DEVICE config = Defaults();
    config.SetText(R_ua, 5, 1, ToWin1251(name));
    page_->Draw(config, {PageSMSK});
    QCOMPARE(Box(5)->text(), caption);
    // Key 15 has no name in this configuration, so its caption is the bare number, without
    // brackets or quotes.
    QCOMPARE(Box(15)->text(), QStringLiteral("15"));
  }

  // Ticking keys stores them in key order in slots 1-5; the fifth disables the ten others.
  void five_keys_at_most() {
    // The list is deliberately out of key order. Until a box is clicked it stays so; the first
    // change rewrites it from the boxes.
    page_->Draw(WithPhone(3, {9, 2}, QStringLiteral("+7900")), {PageSMSK});
    Select(3);
    for (int key = 1; key <= Keys; ++key) QVERIFY(Box(key)->isEnabled());
    // Three clicks on top of keys 2 and 9 reach the limit of five. They are made out of order, so
    // the sorted result cannot come from the order of clicking.
    for (const int key : {14, 1, 6}) QTest::mouseClick(Box(key), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ListOf(page_->Config().At(R_su, 3)), (std::vector<int>{1, 2, 6, 9, 14}));
    QCOMPARE(List()->item(2)->text(), QStringLiteral("Телефон 3: +7900 (01,02,06,09,14)"));
    // The five ticked boxes must stay enabled; otherwise no key could be taken away again once the
    // limit is reached.
    for (int key = 1; key <= Keys; ++key)
      QCOMPARE(Box(key)->isEnabled(), key == 1 || key == 2 || key == 6 || key == 9 || key == 14);
    // A click on a disabled box has no effect, so the sixth key is neither ticked nor stored.
    QTest::mouseClick(Box(10), Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(!Box(10)->isChecked());
    QCOMPARE(ListOf(page_->Config().At(R_su, 3)), (std::vector<int>{1, 2, 6, 9, 14}));

    // Four keys remain after this, which is below the limit, so all the boxes must be enabled
    // again.
    QTest::mouseClick(Box(6), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ListOf(page_->Config().At(R_su, 3)), (std::vector<int>{1, 2, 9, 14}));
    for (int key = 1; key <= Keys; ++key) QVERIFY(Box(key)->isEnabled());
  }

  void counter_agrees_with_the_count_data() {
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("progress");
    // The Russian words change with the count: 1 takes Выбран and ключ, 2 to 4 take Выбрано and
    // ключа, 0 and 5 take Выбрано and ключей.
    QTest::newRow("0") << std::vector<int>{} << "Выбрано 0 ключей" << 0;
    QTest::newRow("1") << std::vector<int>{7} << "Выбран 1 ключ" << 1;
    QTest::newRow("2") << std::vector<int>{7, 8} << "Выбрано 2 ключа" << 2;
    QTest::newRow("3") << std::vector<int>{1, 7, 8} << "Выбрано 3 ключа" << 3;
    // Five slots are written but one is a hole, so the count is of keys and not of slots up to the
    // last used one.
    QTest::newRow("4") << std::vector<int>{1, 0, 7, 8, 9} << "Выбрано 4 ключа" << 4;
    QTest::newRow("5") << std::vector<int>{1, 2, 7, 8, 9} << "Выбрано 5 ключей" << 5;
  }

  void counter_agrees_with_the_count() {
    QFETCH(std::vector<int>, list);
    QFETCH(QString, counter);
    QFETCH(int, progress);
    page_->Draw(WithPhone(6, list, QStringLiteral("1")), {PageSMSK});
    Select(6);
    QCOMPARE(page_->Find<QLabel>("LabelSMS_KNumKeys")->text(), counter);
    QCOMPARE(page_->Find<QProgressBar>("ProgressBarSMSK")->value(), progress);
    // The bar is disabled even while a phone is selected, unlike the key boxes around it.
    QVERIFY(!page_->Find<QProgressBar>("ProgressBarSMSK")->isEnabled());
    // The counter follows a tick at once.
    if (progress == 0) {
      QTest::mouseClick(Box(1), Qt::LeftButton, {}, QPoint(6, 10));
      QCOMPARE(page_->Find<QLabel>("LabelSMS_KNumKeys")->text(), QStringLiteral("Выбран 1 ключ"));
    }
  }

  // Clearing the last key empties the number, disables it and stores it empty.
  void a_phone_without_keys_loses_its_number() {
    page_->Draw(WithPhone(4, {11}, QStringLiteral("+79001234567")), {PageSMSK});
    Select(4);
    auto* edit = page_->Find<QLineEdit>("EditSMSK_PhoneNumber");
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("+79001234567"));
    QTest::mouseClick(Box(11), Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!edit->isEnabled());
    QVERIFY(!page_->Find<QLabel>("LabelSMSK_PhoneNumber")->isEnabled());
    QVERIFY(page_->Config().Text(R_su, 4, 2).empty());
    QCOMPARE(List()->item(3)->text(), QStringLiteral("Телефон 4: "));
    // With a key again the number can be typed.
    QTest::mouseClick(Box(2), Qt::LeftButton, {}, QPoint(6, 10));
    // The edit comes back as soon as the phone has a key, without selecting the phone again. The
    // earlier number is not restored.
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    // The letter and the space are dropped, so six typed characters store four: +79#.
    TypeText(edit, QStringLiteral("+7a 9#"));
    QCOMPARE(FromWin1251(page_->Config().Text(R_su, 4, 2)), QStringLiteral("+79#"));
    QCOMPARE(List()->item(3)->text(), QStringLiteral("Телефон 4: +79# (02)"));
  }

  // Read with more than five keys: all shown, five counted, the next change keeps the first five ticked.
  void more_than_five_keys_read_from_a_file() {
    const T_Command_DEVICE config = ReadText("su7-3,1,9,12,5,14,2.+7911\r\n"_w);
    page_->Draw(config, {PageSMSK});
    Select(7);
    for (int key = 1; key <= Keys; ++key) {
      const bool listed = key == 1 || key == 2 || key == 3 || key == 5 || key == 9 || key == 12 || key == 14;
      QCOMPARE(Box(key)->isChecked(), listed);
      QCOMPARE(Box(key)->isEnabled(), key == 1 || key == 3 || key == 5 || key == 9 || key == 12);
    }
    QCOMPARE(page_->Find<QLabel>("LabelSMS_KNumKeys")->text(), QStringLiteral("Выбрано 5 ключей"));
    QTest::mouseClick(Box(12), Qt::LeftButton, {}, QPoint(6, 10));
    // Slots 1-5: the first five ticked boxes in key order; slot 6 as it was
    // read, slot 7's key 2 gone from it into slots 1-5: a key is listed once.
    QCOMPARE(ListOf(page_->Config().At(R_su, 7)), (std::vector<int>{1, 2, 3, 5, 9, 14}));
  }

  // Keys beyond slot 5 alone count none: the number shows greyed, and a
  // tick that puts the keys into slots 1-5 makes it editable.
  void keys_beyond_slot_5_alone_grey_the_number() {
    page_->Draw(ReadText("su8-,,,,,,4.112\r\n"_w), {PageSMSK});
    Select(8);
    QVERIFY(Box(4)->isChecked());
    QCOMPARE(page_->Find<QLabel>("LabelSMS_KNumKeys")->text(), QStringLiteral("Выбрано 0 ключей"));
    auto* edit = page_->Find<QLineEdit>("EditSMSK_PhoneNumber");
    QCOMPARE(edit->text(), QStringLiteral("112"));
    QVERIFY(!edit->isEnabled());
    QVERIFY(!page_->Find<QLabel>("LabelSMSK_PhoneNumber")->isEnabled());
    QTest::mouseClick(Box(9), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ListOf(page_->Config().At(R_su, 8)), (std::vector<int>{4, 9}));
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("112"));
    edit->setFocus();
    TypeText(edit, QStringLiteral("3"));
    QCOMPARE(FromWin1251(page_->Config().Text(R_su, 8, 2)), QStringLiteral("1123"));
  }

  void no_phone_selected_disables_everything() {
    const T_Command_DEVICE config = WithPhone(1, {1, 2}, QStringLiteral("5"));
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageSMSK});
    page_->Show(PageSMSK);
    QVERIFY(!page_->Find<QWidget>("GroupBoxSMSK_Keys")->isEnabled());
    QCOMPARE(page_->Find<TCaptionGroupBox>("GroupBoxSMSK_Keys")->CaptionColor(), QColor(0x80, 0x80, 0x80));
    QVERIFY(!page_->Find<QWidget>("LabelSMS_KNumKeys")->isEnabled());
    for (int key = 1; key <= Keys; ++key) QVERIFY(!Box(key)->isEnabled() && !Box(key)->isChecked());
    QVERIFY(!page_->Find<QWidget>("EditSMSK_PhoneNumber")->isEnabled());
    QVERIFY(page_->Find<QLineEdit>("EditSMSK_PhoneNumber")->text().isEmpty());
    // Selecting a phone enables the box group and turns its caption maroon, yet the written text
    // must still equal the one from before.
    Select(1);
    QCOMPARE(page_->Find<TCaptionGroupBox>("GroupBoxSMSK_Keys")->CaptionColor(), QColor(CaptionMaroon));
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  // Selecting phones and drawing again tick the boxes without storing anything; the flag is clear after.
  void selecting_phones_stores_nothing() {
    T_Command_DEVICE config = WithPhone(1, {1, 2, 3, 4, 5}, QStringLiteral("1"));
    // Phone 2 has a number but no keys. Clearing the last key by hand empties the number, so if
    // selecting this phone ran the same steps, 22 would be lost and the comparison would fail.
    SetPhone(config, 2, {}, QStringLiteral("22"));
    SetPhone(config, 3, {15, 0, 0, 0, 0, 0, 0, 6}, {});
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageSMSK});
    // Goes from a full list to an empty one and to one with a key in slot 8, then back, so boxes
    // are both ticked and cleared. It ends on phone 3, which the redraw must leave selected for
    // the checks that follow.
    for (const int phone : {1, 2, 3, 1, 3}) Select(phone);
    page_->Draw(config, {PageSMSK});
    QVERIFY(Box(15)->isChecked() && Box(6)->isChecked());
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
    // Not left muted: a tick is stored.
    QTest::mouseClick(Box(6), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ListOf(page_->Config().At(R_su, 3)), (std::vector<int>{15, 0, 0, 0, 0, 0, 0, 6}));
    QTest::mouseClick(Box(1), Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(ListOf(page_->Config().At(R_su, 3)), (std::vector<int>{1, 15, 0, 0, 0, 0, 0, 6}));
  }

  // Drawing any configuration on the three pages, with phones selected, and
  // taking the pages back without edits leaves the written text as it was.
  void draw_then_take_back_changes_nothing() {
    // The seeds are fixed, so a failure can be repeated; the message names the seed and shows both
    // texts.
    for (unsigned seed = 1; seed <= 40; ++seed) {
      ConfigurationMaker maker(seed);
      const T_Command_DEVICE config = maker.KeysAndPhones();
      const std::string before = WriteConfigText(config);
      const std::initializer_list<PageId> pages = {PageKeys, PageSMS, PageSMSK};
      page_->Draw(config, pages);
      for (const auto& [page, list] : {std::pair{PageSMS, "ListSMSPhones"}, std::pair{PageSMSK, "ListSMSK_Phones"}}) {
        page_->Show(page);
        auto* phones = page_->Find<QListWidget>(list);
        for (int selections = 2; selections > 0; --selections) {
          const QRect line = phones->visualItemRect(phones->item(maker.Number(0, Phones - 1)));
          // Clicks near the right end, away from the ticks of the SMS list, so that the phone is
          // selected and its use is not switched.
          QTest::mouseClick(phones->viewport(), Qt::LeftButton, {}, QPoint(line.right() - 10, line.center().y()));
        }
      }
      page_->Draw(config, pages);  // a redraw keeps the selected phones
      // All three pages are taken back in one call, after selections on two of them, so any value
      // that drawing or selecting had altered would reach the text compared next.
      page_->TakeBack(pages);
      const std::string after = WriteConfigText(page_->Config());
      QVERIFY2(after == before, qPrintable(QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(FromWin1251(before),
                                                                                         FromWin1251(after))));
    }
  }

 private:
  QListWidget* List() const { return page_->Find<QListWidget>("ListSMSK_Phones"); }
  // The name is a temporary that lives until the whole expression ends, so its constData() stays
  // valid during the lookup.
  QCheckBox* Box(int key) const { return page_->Find<QCheckBox>(BoxName(key).constData()); }

  // The user's click on the phone's line.
  void Select(int phone) {
    // Shows the page first, as the click needs a laid-out list. The comparison at the end stops a
    // test from passing on the wrong phone's boxes.
    page_->Show(PageSMSK);
    const QRect line = List()->visualItemRect(List()->item(phone - 1));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(List()->selectedItems().value(0), List()->item(phone - 1));
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(SmsKPageTest)
#include "SmsK.test.moc"
