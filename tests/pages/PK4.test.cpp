// The IP/UDP page: the identifier and the key parts as drawn, completed and
// stored, the key buttons, the timing edits, and drawing then taking back.
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/GlyphButton.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

using platform::FromWin1251;

// Ordered by part number: entry part - 1 is the edit of key part 1..4, and the comparison after
// taking back indexes it that way.
constexpr const char* KeyEdits[] = {"E_PK4_Key1", "E_PK4_Key2", "E_PK4_Key3", "E_PK4_Key4"};

// The pixels of the picture that are darker than mid grey: the caption's ink.
int Ink(const QImage& image, const QRect& area) {
  int ink = 0;
  // QRect::bottom() and right() are the last row and column inside the area, so both loops include
  // them.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return ink;
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, and for each row of its data, so
// no test sees an edit, focus or configuration left by another.
class PK4PageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  void identifier_and_key_parts_are_drawn_grouped_and_stored_bare_data() {
    // The columns row and number address the stored text, as passed to SetText and Text. int{...}
    // gives a value the exact type of its column, which Qt Test checks when the row is filled.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedBack");
    QTest::newRow("identifier") << "E_PK4_Ident" << int{R_gi} << 0 << "00A1B2C3D4E5" << "00A1-B2C3-D4E5"
                                << "00A1B2C3D4E5";
    // A short stored value is filled on the left: 12AB keeps its digits at the end and becomes
    // 0000-0000-12AB. A partly typed one is filled the other way, after its digits.
    QTest::newRow("short identifier") << "E_PK4_Ident" << int{R_gi} << 0 << "12AB" << "0000-0000-12AB"
                                      << "0000000012AB";
    QTest::newRow("empty identifier") << "E_PK4_Ident" << int{R_gi} << 0 << "" << "0000-0000-0000" << "000000000000";
    // The edit shows hexadecimal digits in upper case, and so they are stored back.
    QTest::newRow("lower-case identifier") << "E_PK4_Ident" << int{R_gi} << 0 << "00a1b2c3d4e5" << "00A1-B2C3-D4E5"
                                           << "00A1B2C3D4E5";
    // Sixteen digits shown as eight pairs; the dashes belong to the edit only and never reach the
    // stored text.
    QTest::newRow("key part 1") << "E_PK4_Key1" << int{R_gk} << 1 << "0123456789ABCDEF"
                                << "01-23-45-67-89-AB-CD-EF" << "0123456789ABCDEF";
    QTest::newRow("empty key part 4") << "E_PK4_Key4" << int{R_gk} << 4 << "" << "00-00-00-00-00-00-00-00"
                                      << "0000000000000000";
  }

  void identifier_and_key_parts_are_drawn_grouped_and_stored_bare() {
    QFETCH(QString, edit);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, storedBack);
    T_Command_DEVICE config = Defaults();
    config.SetText(row, number, 1, stored.toStdString());
    page_->Draw(config, {PagePK4});
    QCOMPARE(page_->Find<QLineEdit>(edit.toLatin1().constData())->text(), shown);
    // Nothing is edited between drawing and taking back, so a difference between stored and
    // storedBack comes from the page alone: 12AB goes in and 0000000012AB comes out.
    page_->TakeBack({PagePK4});
    QCOMPARE(QString::fromStdString(page_->Config().Text(row, number, 1)), storedBack);
  }

  // Leaving an edit fills its blank and missing places with "0".
  void a_partly_typed_identifier_or_key_is_completed_on_leaving_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("stored");
    // The three typed digits stay at the front and zeros fill the nine places after them: 12a
    // gives 12A0-0000-0000.
    QTest::newRow("identifier") << "E_PK4_Ident" << int{R_gi} << 0 << "12a" << "12A0-0000-0000" << "12A000000000";
    // x, the dash and g take no place, so 1 and 2 land side by side and ten zeros follow.
    QTest::newRow("identifier: no hex") << "E_PK4_Ident" << int{R_gi} << 0 << "x1-g2" << "1200-0000-0000"
                                        << "120000000000";
    QTest::newRow("key part") << "E_PK4_Key2" << int{R_gk} << 2 << "ABC" << "AB-C0-00-00-00-00-00-00"
                              << "ABC0000000000000";
    QTest::newRow("key part: nothing") << "E_PK4_Key3" << int{R_gk} << 3 << "" << "00-00-00-00-00-00-00-00"
                                       << "0000000000000000";
  }

  void a_partly_typed_identifier_or_key_is_completed_on_leaving() {
    QFETCH(QString, edit);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(QString, stored);
    page_->Draw(Defaults(), {PagePK4});
    page_->Show(PagePK4);
    auto* box = page_->Find<QLineEdit>(edit.toLatin1().constData());
    box->setFocus();
    // The drawn value already fills every place, so the edit is emptied and the cursor put at the
    // first place; otherwise the typed digits would not start there.
    box->clear();
    box->setCursorPosition(0);
    TypeText(box, typed);
    // Moving the focus to another edit is what triggers the completion, so the text is compared
    // only after this.
    page_->Find<QWidget>("E_PK4_Answer")->setFocus();
    QCOMPARE(box->text(), completed);
    page_->TakeBack({PagePK4});
    QCOMPARE(QString::fromStdString(page_->Config().Text(row, number, 1)), stored);
  }

  // Taken back while the edit still has the focus: stored as it will be shown
  // once completed. Asked what saving would write, the page answers the same
  // and leaves the edit as typed.
  void an_edit_left_unfinished_is_stored_completed() {
    page_->Draw(Defaults(), {PagePK4});
    page_->Show(PagePK4);
    auto* identifier = page_->Find<QLineEdit>("E_PK4_Ident");
    identifier->setFocus();
    identifier->clear();
    identifier->setCursorPosition(0);
    TypeText(identifier, QStringLiteral("12"));
    // After 12 the cursor jumps over the third place, and the a goes into the fourth. The gap must
    // become a zero where it stands: 12, blank, A gives 120A and then eight zeros.
    identifier->setCursorPosition(3);
    TypeText(identifier, QStringLiteral("a"));
    // displayText keeps the blanks visible, so this copy shows whether asking for the result has
    // filled any of them.
    const QString typed = identifier->displayText();
    QCOMPARE(QString::fromStdString(page_->Window().TakenBack().Text(R_gi, 0, 1)), QStringLiteral("120A00000000"));
    QCOMPARE(identifier->displayText(), typed);
    page_->TakeBack({PagePK4});
    QCOMPARE(QString::fromStdString(page_->Config().Text(R_gi, 0, 1)), QStringLiteral("120A00000000"));
    // The focus has not moved since typing; taking back alone completes the text shown in the
    // edit.
    QCOMPARE(identifier->text(), QStringLiteral("120A-0000-0000"));
  }

  // Every click gives four new, different parts of sixteen upper-case
  // hexadecimal digits; nothing is stored before the page is taken back.
  void generated_keys_are_new_and_well_formed() {
    page_->Draw(Defaults(), {PagePK4});
    page_->Show(PagePK4);
    const QRegularExpression pairs(QStringLiteral("^([0-9A-F]{2}-){7}[0-9A-F]{2}$"));
    // Kept across the three clicks, so all twelve parts must differ from each other, not just the
    // four of one click.
    std::set<QString> seen;
    for (int click = 0; click < 3; ++click) {
      QTest::mouseClick(page_->Find<QWidget>("B_PK4_KeyGenerate"), Qt::LeftButton);
      for (const char* name : KeyEdits) {
        const QString part = page_->Find<QLineEdit>(name)->text();
        QVERIFY2(pairs.match(part).hasMatch(), qPrintable(part));
        // insert returns false in second when the part was already there, which fails the test and
        // prints the repeated part.
        QVERIFY2(seen.insert(part).second, qPrintable(part));
      }
      // The clicks change the edits only; the configuration keeps its empty part 1 until TakeBack
      // below.
      QCOMPARE(page_->Config().Text(R_gk, 1, 1), std::string());
    }
    page_->TakeBack({PagePK4});
    for (int part = 1; part <= 4; ++part)
      QCOMPARE(QString::fromStdString(page_->Config().Text(R_gk, part, 1)),
               page_->Find<QLineEdit>(KeyEdits[part - 1])->text().remove(QLatin1Char('-')));
  }

  void clearing_puts_the_cleared_value_into_every_part() {
    T_Command_DEVICE config = Defaults();
    // The parts start out filled with another value, so a click that changed nothing would be
    // noticed.
    for (int part = 1; part <= 4; ++part) config.SetText(R_gk, part, 1, "0123456789ABCDEF");
    page_->Draw(config, {PagePK4});
    page_->Show(PagePK4);
    QTest::mouseClick(page_->Find<QWidget>("B_PK4_KeyClear"), Qt::LeftButton);
    for (const char* name : KeyEdits)
      QCOMPARE(page_->Find<QLineEdit>(name)->text(), QStringLiteral("7C-3A-E5-9D-48-B6-F2-5E"));
    page_->TakeBack({PagePK4});
    for (int part = 1; part <= 4; ++part) QCOMPARE(page_->Config().Text(R_gk, part, 1), "7C3AE59D48B6F25E");
  }

  void identifier_and_key_edits_take_hexadecimal_digits_only() {
    page_->Draw(Defaults(), {PagePK4});
    page_->Show(PagePK4);
    auto* key = page_->Find<QLineEdit>("E_PK4_Key1");
    key->setFocus();
    key->clear();
    key->setCursorPosition(0);
    // Only a, 9, F and 0 are accepted, and they close up to A9-F0; a refused character leaves no
    // gap.
    TypeText(key, QStringLiteral("a-z 9F.g0"));
    // displayText shows the places still empty as underscores, which text() would leave out.
    QCOMPARE(key->displayText(), QStringLiteral("A9-F0-__-__-__-__-__-__"));
  }

  // The key buttons: the caption inside a red two-pixel frame and no picture;
  // the one with the focus is yellow and is the page's remembered control.
  void key_buttons_show_their_caption_in_a_red_frame_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("generate") << "B_PK4_KeyGenerate" << "Генерация ключа";
    QTest::newRow("clear") << "B_PK4_KeyClear" << "Очистка ключа";
  }

  void key_buttons_show_their_caption_in_a_red_frame() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    page_->Show(PagePK4);
    auto* key = page_->Find<TGlyphButton>(button.toLatin1().constData());
    // The size of the tag, counted from 1, picks the caption: a tag of -2 reads captions[1].
    QCOMPARE(FromWin1251(key->Glyphs().captions[std::abs(key->Tag()) - 1]), caption);
    QVERIFY(key->Tag() < 0);
    const QImage face = key->Face();
    QCOMPARE(face.size(), key->size() - QSize(6, 6));
    // The two corners and a point in the second column: the last shows that the frame is two
    // pixels thick.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, face.height() / 2), QPoint(face.width() - 1, face.height() - 1)})
      QCOMPARE(face.pixel(p), FrameRed);
    // The first pixel inside the frame carries the background, here without the focus.
    QCOMPARE(face.pixel(2, 2), ButtonFaceColor().rgb());
    // The area is cut by the two pixels of the frame on each side, so only the inside of the
    // button is counted.
    QVERIFY(Ink(face, face.rect().adjusted(2, 2, -2, -2)) > 50);

    key->setFocus(Qt::TabFocusReason);
    QCOMPARE(key->Face().pixel(2, 2), FocusYellow);
    QCOMPARE(page_->Window().Page(PagePK4)->RememberedControl(), key);
    // The focus moves away again to show that the yellow goes with it.
    page_->Find<QWidget>("E_PK4_Ident")->setFocus();
    QCOMPARE(key->Face().pixel(2, 2), ButtonFaceColor().rgb());
  }

 private:
  // Owns the window under test. The widgets returned by Find are used only within one test
  // function, as cleanup destroys the window.
  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(PK4PageTest)
#include "PK4.test.moc"
