// The Common page (keys, password, the SIM cards' numbers, balance control),
// and the draw → take-back cycle of the three panel-wide pages together.
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "PageTestSupport.h"
#include "input/Colors.h"
#include "input/UpDown.h"
#include "format/TextBuffer.h"
#include "input/Controls.h"
#include "platform/Win1251.h"
#include "support/ConfigurationMaker.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

using platform::FromWin1251;

// The two draw and take-back tests pass this same list to Draw and to TakeBack, so what is drawn
// and what is read back cover the same pages.
constexpr std::initializer_list<PageId> PanelPages = {PageCommon, PageMode, PageIndic};

// Whether the picture holds a pixel of about the colour (text is drawn smoothed).
bool HasPixelNear(const QImage& image, QColor colour) {
  // The walk stops at the first match. A picture without pixels never enters the loops and counts
  // as having no such colour.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // All three channels must be near at once, and the bound is strict: a difference of 39 still
      // matches, 40 does not.
      if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
          std::abs(pixel.blue() - colour.blue()) < 40)
        return true;
    }
  return false;
}

}  // namespace

// Qt Test runs init and cleanup around every row of a data table, not just around every test
// function, so each row works on a window of its own. A slot ending in _data fills the table for
// the slot of the same name without that ending.
class CommonPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void texts_are_drawn_and_stored_as_they_stand_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    // Streamed values must have exactly the column's type, hence the int{} around the row
    // constants. The blanks at both ends of this key are deliberate: trimming on the way in or out
    // would fail the comparison.
    QTest::newRow("key") << "E_Common_KEY" << int{R_ks} << 1 << 1 << " Ключ 12 ";
    QTest::newRow("old key") << "E_Common_KEYOld" << int{R_ks} << 2 << 1 << "old key";
    QTest::newRow("password") << "E_Common_Password" << int{R_Password} << 0 << 1 << "Пар1";
    QTest::newRow("SIM 1 number") << "E_Common_PhoneNumber1" << int{R_ph} << 1 << 1 << "+79001234567";
    QTest::newRow("SIM 2 number") << "E_Common_PhoneNumber2" << int{R_ph} << 2 << 1 << "89007654321";
    QTest::newRow("SIM 1 balance code") << "E_Common_BalancePhone1" << int{R_cb} << 1 << 2 << "*100#";
    QTest::newRow("SIM 2 balance code") << "E_Common_BalancePhone2" << int{R_cb} << 2 << 2 << "#102*";
    // Longer than the edits' limits: shown whole, so nothing is cut off unseen.
    QTest::newRow("key beyond 32") << "E_Common_KEY" << int{R_ks} << 1 << 1 << QString(40, QLatin1Char('k'));
    QTest::newRow("password beyond 5") << "E_Common_Password" << int{R_Password} << 0 << 1 << "abcdefgh";
  }

  void texts_are_drawn_and_stored_as_they_stand() {
    QFETCH(QString, edit);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(int, slot);
    QFETCH(QString, text);
    T_Command_DEVICE config = Defaults();
    // The configuration holds its texts in Windows-1251, so a sample text may only use characters
    // which that code page has.
    config.SetText(row, number, slot, platform::ToWin1251(text));
    page_->Draw(config, {PageCommon});
    QCOMPARE(page_->Find<QLineEdit>(edit.toLatin1().constData())->text(), text);
    // The text is blanked in the window's own configuration after drawing. Otherwise the last
    // comparison would pass on the value Draw was given, even if TakeBack stored nothing.
    page_->Config().SetText(row, number, slot, {});
    page_->TakeBack({PageCommon});
    QCOMPARE(FromWin1251(page_->Config().Text(row, number, slot)), text);
  }

  void edits_keep_what_their_filter_and_limit_allow_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("key: blanks, no @ or -") << "E_Common_KEY" << "Ab 1-@Я" << "Ab 1Я";
    QTest::newRow("key: 32 characters") << "E_Common_KEYOld" << QString(40, QLatin1Char('z'))
                                        << QString(32, QLatin1Char('z'));
    // Refused characters do not use up the limit: the blank and the hyphen drop out, "abcdefg" is
    // left, and the first five of it are kept.
    QTest::newRow("password: no blank, 5 characters") << "E_Common_Password" << "a b-cdefg" << "abcde";
    QTest::newRow("phone") << "E_Common_PhoneNumber1" << "+7 (912)#*a" << "+7912#*";
    QTest::newRow("phone: 16 characters") << "E_Common_PhoneNumber2" << QString(20, QLatin1Char('1'))
                                          << QString(16, QLatin1Char('1'));
    QTest::newRow("balance code") << "E_Common_BalancePhone2" << "*1x00#" << "*100#";
    QTest::newRow("balance period: 2 digits") << "E_Common_BalanceDelay1" << "1a23" << "12";
    // The limit counts digits and knows nothing of the range: 987 stays in the edit although the
    // up-down of this threshold ends at 255.
    QTest::newRow("threshold: 3 digits") << "E_Common_BalanceVal2" << "9876" << "987";
  }

  void edits_keep_what_their_filter_and_limit_allow() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    T_Command_DEVICE config = Defaults();
    page_->Draw(config, {PageCommon});
    page_->Show(PageCommon);
    auto* box = page_->Find<QLineEdit>(edit.toLatin1().constData());
    box->setFocus();
    // Whatever the defaults put into the edit would take up room under the length limit and mix
    // with the typed text, so it goes first.
    box->clear();
    TypeText(box, typed);
    QCOMPARE(box->text(), kept);
  }

  void password_shows_asterisks() {
    auto* password = page_->Find<QLineEdit>("E_Common_Password");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The echo mode only hides the text; which character stands in for it is the style's choice.
    // So the style is asked with the edit itself as the widget, as a style may answer differently
    // for each one.
    QCOMPARE(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), int{'*'});
  }

  void balance_numbers_take_the_table_ranges_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sim");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("SIM 1 period") << "E_Common_BalanceDelay1" << "UD_Common_BalanceDelay1" << int{R_cb} << 1 << 0
                                  << 48;
    QTest::newRow("SIM 2 period") << "E_Common_BalanceDelay2" << "UD_Common_BalanceDelay2" << int{R_cb} << 2 << 0
                                  << 48;
    QTest::newRow("SIM 1 threshold") << "E_Common_BalanceVal1" << "UD_Common_BalanceVal1" << int{R_ct} << 1 << 1
                                     << 255;
    QTest::newRow("SIM 2 threshold") << "E_Common_BalanceVal2" << "UD_Common_BalanceVal2" << int{R_ct} << 2 << 1
                                     << 255;
  }

  void balance_numbers_take_the_table_ranges() {
    QFETCH(QString, edit);
    QFETCH(QString, upDown);
    QFETCH(int, row);
    QFETCH(int, sim);
    QFETCH(int, min);
    QFETCH(int, max);
    T_Command_DEVICE config = Defaults();
    // Drawing the maximum checks that the top of the range is accepted and leaves room for one
    // step down, for example from 48 to 47 or from 255 to 254.
    config.SetValue(row, sim, 1, max);
    page_->Draw(config, {PageCommon});
    auto* box = page_->Find<QLineEdit>(edit.toLatin1().constData());
    QCOMPARE(box->text(), QString::number(max));
    // The name is kept in a variable because its pointer is used in two statements. A temporary
    // from toLatin1() lives only to the end of its own statement.
    const QByteArray upDownName = upDown.toLatin1();
    QCOMPARE(page_->SpinRange(upDownName.constData(), edit.toLatin1().constData()), std::pair(min, max));
    page_->Find<TUpDown>(upDownName.constData())->Step(-1);
    page_->TakeBack({PageCommon});
    QCOMPARE(page_->Config().Value(row, sim, 1), max - 1);
  }

  void groups_carry_their_captions_in_maroon_grey_when_disabled_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::newRow("phones") << "GB_Common_Phones"
                            << "Номера используемых SIM-карт (для справки, прибором в работе не используются)";
    QTest::newRow("balance") << "GB_Common_Balance" << "Контроль баланса";
    // This group and the two below belong to other pages than Common, but the same window finds
    // them, and nothing has to be drawn first. The blank at the end of some captions is part of
    // the text compared.
    QTest::newRow("SIM mode") << "GB_Mode_SIM" << "Режим выбора SIM-карты ";
    QTest::newRow("duty message") << "GB_Indic_Duty" << "Параметры формирования сообщения \"Дежурный режим\" ";
    QTest::newRow("signals") << "GB_Indic_Signal" << "Индикация и сигнализация ";
  }

  void groups_carry_their_captions_in_maroon_grey_when_disabled() {
    QFETCH(QString, group);
    QFETCH(QString, caption);
    auto* box = page_->Find<TCaptionGroupBox>(group.toLatin1().constData());
    QCOMPARE(box->title(), caption);
    QCOMPARE(box->CaptionColor(), QColor(CaptionMaroon));
    // The reported colour alone would not prove that the painting uses it, so the rendered picture
    // is searched as well. grab() renders the widget even while it is not on screen.
    QVERIFY(HasPixelNear(box->grab().toImage(), QColor(CaptionMaroon)));
    box->setEnabled(false);
    QCOMPARE(box->CaptionColor(), QColor(0x80, 0x80, 0x80));
    // The picture includes the group's child widgets, so nothing inside a disabled group may come
    // near maroon either.
    QVERIFY(!HasPixelNear(box->grab().toImage(), QColor(CaptionMaroon)));
  }

  // Drawing any configuration and taking it back without edits leaves the
  // written text as it was. One window serves every seed, as a user's window
  // draws one configuration after another.
  void draw_then_take_back_changes_nothing() {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      const T_Command_DEVICE config = ConfigurationMaker(seed).PanelWide();
      // The text is taken before the window sees the configuration and serves as the reference for
      // the whole cycle.
      const std::string before = WriteConfigText(config);
      page_->Draw(config, PanelPages);
      page_->TakeBack(PanelPages);
      const std::string after = WriteConfigText(page_->Config());
      // The first failing seed ends the test, and the message names it so that the case can be
      // repeated. Both texts go into one arg() call, which fills %2 and %3 together; in separate
      // calls, a percent sign with a digit in the first text would be taken for a place marker.
      QVERIFY2(after == before, qPrintable(QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(FromWin1251(before),
                                                                                         FromWin1251(after))));
    }
  }

  void draw_then_take_back_changes_nothing_for_read_files_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("factory defaults") << "";
    QTest::newRow("reserved SIM, no duty") << "cm-2.60\r\nms-1\r\nom-0\r\nci-1\r\nez-7\r\nbv-0\r\neb-0\r\n";
    QTest::newRow("out of range read as defaults") << "xo-200\r\nca-0\r\nez-0\r\nel-0\r\nct1-0\r\n";
    QTest::newRow("keys and phones")
        << "ks1-секрет 2024 ключ\r\nks2-old\r\n!!-Pa55\r\nph1-+79001112233\r\ncb2-12.*102#\r\nct2-50\r\n";
  }

  void draw_then_take_back_changes_nothing_for_read_files() {
    QFETCH(QString, text);
    const T_Command_DEVICE config = ReadText(platform::ToWin1251(text));
    // The reference is written from the configuration as read, not copied from the input. Values
    // that reading has replaced with defaults, as in the out-of-range row, therefore do not count
    // as changes made by the pages.
    const std::string before = WriteConfigText(config);
    page_->Draw(config, PanelPages);
    page_->TakeBack(PanelPages);
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

 private:
  std::unique_ptr<PageWindow> page_;
};

// The macro creates the application object before any test runs, which the widgets made in init
// need. The moc output is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(CommonPageTest)
#include "Common.test.moc"
