// The Keys page: the type marks and colours of the fifteen rows, the alias
// rule of 10 and 9 characters, the SMS-K captions that follow the names, the
// partitions 1..8 edited and 9..16 kept, the masked code, the row marker, and
// the rows' look at the window's size.
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <set>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "format/TextBuffer.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

Q_DECLARE_METATYPE(std::set<int>)

namespace {

using platform::FromWin1251;
using platform::ToWin1251;

const QColor DuressColour(255, 170, 170);
const QColor PatrolColour(170, 170, 255);
const QColor RowMarker(255, 255, 150);

QByteArray Named(const char* prefix, int key) { return QByteArray(prefix) + QByteArray::number(key); }
QByteArray ZoneName(const char* prefix, int key, int partition) {
  return Named(prefix, key) + '_' + QByteArray::number(partition);
}

T_Command_DEVICE WithKey(int key, const QString& name, std::vector<int> partitions = {1}, const std::string& code = {}) {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_ua, key, 1, ToWin1251(name));
  config.SetText(R_ua, key, 2, code);
  T_Command& list = config.At(R_uz, key);
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    list.SetListItem(entry, entry <= int(partitions.size()) ? partitions[entry - 1] : 0);
  return config;
}

std::set<int> ServedBy(const T_Command_DEVICE& config, int key) {
  std::set<int> served;
  for (int partition = 1; partition <= T_Command_DEVICE::Partitions; ++partition)
    if (config.IsKeyInZone(key, partition)) served.insert(partition);
  return served;
}

// Whether the picture holds a pixel of about the colour (the style shades a box's face).
bool HasPixelNear(const QImage& image, const QColor& colour, int tolerance = 8) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance &&
          std::abs(pixel.blue() - colour.blue()) <= tolerance)
        return true;
    }
  return false;
}

// The width an edit has for its text, as the edit itself lays it out.
int TextAreaWidth(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int horizontalMargin = 2;  // QLineEdit's own margin on each side
  return contents.width() - 2 * horizontalMargin - edit.textMargins().left() - edit.textMargins().right();
}

}  // namespace

class KeysPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { page_ = std::make_unique<PageWindow>(); }
  void cleanup() { page_.reset(); }

  // The first character of the name carries the type; drawing stores nothing.
  void type_marks_colours_and_aliases_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("limit");
    QTest::newRow("duress") << "!Охрана" << 1 << "Охрана" << 9;
    QTest::newRow("patrol") << "*Обход" << 2 << "Обход" << 9;
    QTest::newRow("empty name") << "" << 0 << "" << 10;
    QTest::newRow("plain name") << "Склад1" << 0 << "Склад1" << 10;
    QTest::newRow("a mark alone") << "!" << 1 << "" << 9;
    QTest::newRow("marked name of 10: its alias of 9 whole") << "!ABCDEFGHI" << 1 << "ABCDEFGHI" << 9;
    QTest::newRow("marked name of 13: alias cut to 9") << "*ABCDEFGHIJKL" << 2 << "ABCDEFGHI" << 9;
    QTest::newRow("plain name of 12 read from a file: shown whole") << "ABCDEFGHIJKL" << 0 << "ABCDEFGHIJKL" << 12;
    QTest::newRow("a mark further in is no mark") << "A!B*" << 0 << "A!B*" << 10;
  }

  void type_marks_colours_and_aliases() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, alias);
    QFETCH(int, limit);
    const T_Command_DEVICE config = WithKey(6, name);
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageKeys, PageSMSK});
    page_->Show(PageKeys);
    auto* typeBox = TypeBox(6);
    QCOMPARE(typeBox->currentIndex(), type);
    QCOMPARE(typeBox->currentText(),
             (QStringList{QStringLiteral("Постановка/Снятие"), QStringLiteral("Принуждение"), QStringLiteral("Патруль")}[type]));
    const QImage face = typeBox->grab().toImage();
    QCOMPARE(HasPixelNear(face, DuressColour), type == 1);
    QCOMPARE(HasPixelNear(face, PatrolColour), type == 2);
    QCOMPARE(Alias(6)->text(), alias);
    QCOMPARE(Alias(6)->maxLength(), limit);
    // Key 5 is drawn from the defaults: an arm/disarm key without name.
    QCOMPARE(TypeBox(5)->currentIndex(), 0);
    QVERIFY(!HasPixelNear(TypeBox(5)->grab().toImage(), DuressColour));
    page_->TakeBack({PageKeys, PageSMSK});
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 6, 1)), name);
  }

  // Picking a type stores the name again with the type's mark; a mark cuts the alias to 9.
  void picking_a_type_marks_the_name_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("keys");  // arrow keys pressed in the type box
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("limit");
    QTest::newRow("arm/disarm of 10 to duress") << "ABCDEFGHIJ" << QList<int>{Qt::Key_Down} << "!ABCDEFGHI"
                                                << "ABCDEFGHI" << 9;
    QTest::newRow("arm/disarm of 10 to patrol") << "ABCDEFGHIJ" << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                                << "*ABCDEFGHI" << "ABCDEFGHI" << 9;
    QTest::newRow("patrol back to arm/disarm") << "*ABCDEFGHI" << QList<int>{Qt::Key_Up, Qt::Key_Up} << "ABCDEFGHI"
                                               << "ABCDEFGHI" << 10;
    QTest::newRow("duress to patrol keeps a short alias") << "!Охрана" << QList<int>{Qt::Key_Down} << "*Охрана"
                                                          << "Охрана" << 9;
    QTest::newRow("empty name to duress") << "" << QList<int>{Qt::Key_Down} << "!" << "" << 9;
    QTest::newRow("plain name of 12 to patrol") << "ABCDEFGHIJKL" << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                                << "*ABCDEFGHI" << "ABCDEFGHI" << 9;
  }

  void picking_a_type_marks_the_name() {
    QFETCH(QString, name);
    QFETCH(QList<int>, keys);
    QFETCH(QString, stored);
    QFETCH(QString, alias);
    QFETCH(int, limit);
    page_->Draw(WithKey(7, name), {PageKeys, PageSMSK});
    page_->Show(PageKeys);
    TypeBox(7)->setFocus();
    for (const int key : keys) QTest::keyClick(TypeBox(7), Qt::Key(key));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 7, 1)), stored);
    QCOMPARE(Alias(7)->text(), alias);
    QCOMPARE(Alias(7)->maxLength(), limit);
    QCOMPARE(SmsKCaption(7), QStringLiteral("07(\"%1\")").arg(stored));
  }

  // Back to arm/disarm the alias may grow to 10 characters again.
  void arm_disarm_allows_ten_characters_again() {
    page_->Draw(WithKey(2, QStringLiteral("ABCDEFGHIJ")), {PageKeys, PageSMSK});
    page_->Show(PageKeys);
    TypeBox(2)->setFocus();
    QTest::keyClick(TypeBox(2), Qt::Key_Down, Qt::NoModifier);
    QTest::keyClick(TypeBox(2), Qt::Key_Down, Qt::NoModifier);
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 2, 1)), QStringLiteral("*ABCDEFGHI"));
    QTest::keyClick(TypeBox(2), Qt::Key_Home, Qt::NoModifier);
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 2, 1)), QStringLiteral("ABCDEFGHI"));
    Alias(2)->setFocus();
    Alias(2)->end(false);
    TypeText(Alias(2), QStringLiteral("JK"));
    QCOMPARE(Alias(2)->text(), QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 2, 1)), QStringLiteral("ABCDEFGHIJ"));
  }

  // An alias read from a file longer than 10 characters is shown whole, but
  // the user types no more than 10: typing never raises the limit.
  void a_long_alias_from_a_file_keeps_the_typing_limit() {
    page_->Draw(WithKey(6, QStringLiteral("ABCDEFGHIJKL")), {PageKeys, PageSMSK});
    page_->Show(PageKeys);
    Alias(6)->setFocus();
    Alias(6)->end(false);
    TypeText(Alias(6), QStringLiteral("M"));
    QCOMPARE(Alias(6)->text(), QStringLiteral("ABCDEFGHIJKL"));
    QTest::keyClick(Alias(6), Qt::Key_Backspace);
    TypeText(Alias(6), QStringLiteral("M"));
    QCOMPARE(Alias(6)->text(), QStringLiteral("ABCDEFGHIJK"));
    Alias(6)->selectAll();
    TypeText(Alias(6), QStringLiteral("Склад12345678"));
    QCOMPARE(Alias(6)->text(), QStringLiteral("Склад12345"));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 6, 1)), QStringLiteral("Склад12345"));
    // Picking a type and back again keeps to the limit as well.
    TypeBox(6)->setFocus();
    QTest::keyClick(TypeBox(6), Qt::Key_Down);
    QTest::keyClick(TypeBox(6), Qt::Key_Up);
    Alias(6)->setFocus();
    Alias(6)->end(false);
    TypeText(Alias(6), QStringLiteral("XY"));
    QCOMPARE(Alias(6)->text(), QStringLiteral("Склад1234X"));
  }

  // Every keystroke stores the mark and the alias; the SMS-K caption follows at once.
  void typing_an_alias_stores_the_marked_name_at_every_keystroke_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mark");
    QTest::newRow("duress") << "!" << "!";
    QTest::newRow("patrol") << "*" << "*";
    QTest::newRow("arm/disarm") << "" << "";
  }

  void typing_an_alias_stores_the_marked_name_at_every_keystroke() {
    QFETCH(QString, name);
    QFETCH(QString, mark);
    page_->Draw(WithKey(4, name), {PageKeys, PageSMSK});
    page_->Show(PageKeys);
    QCOMPARE(SmsKCaption(4), name.isEmpty() ? QStringLiteral("04") : QStringLiteral("04(\"%1\")").arg(name));
    Alias(4)->setFocus();
    QString typed;
    for (const QString& character : {QStringLiteral("Д"), QStringLiteral("в"), QStringLiteral("1")}) {
      TypeText(Alias(4), character);
      typed += character;
      QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 4, 1)), mark + typed);
      QCOMPARE(SmsKCaption(4), QStringLiteral("04(\"%1\")").arg(mark + typed));
    }
    // The name filter refuses a blank, "@" and "-".
    TypeText(Alias(4), QStringLiteral(" @-"));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 4, 1)), mark + typed);
    for (int i = 0; i < 3; ++i) QTest::keyClick(Alias(4), Qt::Key_Backspace);
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 4, 1)), mark);
    QCOMPARE(SmsKCaption(4), mark.isEmpty() ? QStringLiteral("04") : QStringLiteral("04(\"%1\")").arg(mark));
  }

  void typed_characters_do_not_change_the_type() {
    const T_Command_DEVICE config = WithKey(3, QStringLiteral("*Обход"));
    const std::string before = WriteConfigText(config);
    page_->Draw(config, {PageKeys});
    page_->Show(PageKeys);
    TypeBox(3)->setFocus();
    TypeText(TypeBox(3), QStringLiteral("ПпрP p1 "));
    QCOMPARE(TypeBox(3)->currentIndex(), 2);
    QCOMPARE(FromWin1251(WriteConfigText(page_->Config())), FromWin1251(before));
  }

  // The type box wears the focus colour while it has the focus, and its type's colour after.
  void type_colour_follows_when_the_focus_leaves() {
    page_->Draw(WithKey(9, QStringLiteral("Ворота")), {PageKeys});
    page_->Show(PageKeys);
    TypeBox(9)->setFocus();
    QTest::keyClick(TypeBox(9), Qt::Key_Down);
    QVERIFY(HasPixelNear(TypeBox(9)->grab().toImage(), QColor(FocusYellow)));
    QVERIFY(!HasPixelNear(TypeBox(9)->grab().toImage(), DuressColour));
    Alias(10)->setFocus();
    QVERIFY(HasPixelNear(TypeBox(9)->grab().toImage(), DuressColour));
    QVERIFY(!HasPixelNear(TypeBox(9)->grab().toImage(), QColor(FocusYellow)));
    TypeBox(9)->setFocus();
    QTest::keyClick(TypeBox(9), Qt::Key_Down);
    Alias(10)->setFocus();
    QVERIFY(HasPixelNear(TypeBox(9)->grab().toImage(), PatrolColour));
    QCOMPARE(FromWin1251(page_->Config().Text(R_ua, 9, 1)), QStringLiteral("*Ворота"));
  }

  // Key K serves partition P exactly when box P is ticked; partitions 9..16 stay as they were.
  void partition_boxes_data() {
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<std::set<int>>("served");
    QTest::newRow("tick 3") << std::vector<int>{1} << 3 << std::set<int>{1, 3};
    QTest::newRow("clear 3") << std::vector<int>{1, 3} << 3 << std::set<int>{1};
    QTest::newRow("9..16 kept when ticking") << std::vector<int>{1, 9, 12, 16} << 3 << std::set<int>{1, 3, 9, 12, 16};
    QTest::newRow("9..16 kept when clearing") << std::vector<int>{16, 0, 1, 9} << 1 << std::set<int>{9, 16};
    QTest::newRow("the last one cleared") << std::vector<int>{0, 0, 8} << 8 << std::set<int>{};
  }

  void partition_boxes() {
    QFETCH(std::vector<int>, list);
    QFETCH(int, clicked);
    QFETCH(std::set<int>, served);
    page_->Draw(WithKey(2, QStringLiteral("Ключ"), list), {PageKeys});
    page_->Show(PageKeys);
    for (int p = 1; p <= TTabKeysPartitions; ++p)
      QCOMPARE(Zone(2, p)->isChecked(), std::find(list.begin(), list.end(), p) != list.end());
    QTest::mouseClick(Zone(2, clicked), Qt::LeftButton, {}, QPoint(7, 13));
    QCOMPARE(ServedBy(page_->Config(), 2), served);
    QCOMPARE(ServedBy(page_->Config(), 1), std::set<int>{1});
    QCOMPARE(ServedBy(page_->Config(), 3), std::set<int>{1});
  }

  // The space key ticks a box with the focus, as a click does.
  void space_ticks_a_partition() {
    page_->Draw(Defaults(), {PageKeys});
    page_->Show(PageKeys);
    Zone(15, 8)->setFocus();
    QTest::keyClick(Zone(15, 8), Qt::Key_Space);
    QCOMPARE(ServedBy(page_->Config(), 15), (std::set<int>{1, 8}));
  }

  void learned_code_is_masked_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "" << "";
    QTest::newRow("as the reader masks it") << "************" << "************";
    QTest::newRow("any code") << "00A1B2" << "******";
  }

  void learned_code_is_masked() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    page_->Draw(WithKey(11, QStringLiteral("Имя"), {1}, ToWin1251(code)), {PageKeys});
    auto* box = page_->Find<QLineEdit>(Named("E_Key_Code", 11).constData());
    QCOMPARE(box->displayText(), shown);
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->text().contains(QLatin1Char('A')));
  }

  void a_code_read_from_a_file_is_masked() {
    const T_Command_DEVICE config = ReadText("ua03-Вахта.0123456789AB\r\n"_w);
    page_->Draw(config, {PageKeys});
    QCOMPARE(page_->Find<QLineEdit>("E_Key_Code3")->displayText(), QString(12, QLatin1Char('*')));
    QCOMPARE(Alias(3)->text(), QStringLiteral("Вахта"));
  }

  // The code box of the row with the focus wears the row marker.
  void row_marker_follows_the_focus() {
    page_->Draw(Defaults(), {PageKeys});
    page_->Show(PageKeys);
    Alias(5)->setFocus();
    QCOMPARE(Base(Code(5)), RowMarker);
    QCOMPARE(Base(Code(4)), WindowColor());
    QCOMPARE(Base(Alias(5)), QColor(FocusYellow));

    // A partition box's label is highlighted with its box, in the focus colour.
    Zone(5, 3)->setFocus();
    QCOMPARE(Base(Code(5)), RowMarker);
    QCOMPARE(ZoneLabelColour(5, 3), QColor(FocusYellow));
    QCOMPARE(ZoneLabelColour(5, 4), ButtonFaceColor());
    Zone(5, 4)->setFocus();
    QCOMPARE(ZoneLabelColour(5, 3), ButtonFaceColor());
    QCOMPARE(ZoneLabelColour(5, 4), QColor(FocusYellow));

    TypeBox(6)->setFocus();
    QCOMPARE(Base(Code(5)), WindowColor());
    QCOMPARE(Base(Code(6)), RowMarker);
    QCOMPARE(ZoneLabelColour(5, 4), ButtonFaceColor());
    QCOMPARE(page_->Window().Page(PageKeys)->RememberedControl(), TypeBox(6));
  }

  void captions_focus_their_controls() {
    page_->Draw(Defaults(), {PageKeys});
    page_->Show(PageKeys);
    QTest::mouseClick(page_->Find<QLabel>("L_Key3"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Alias(3));
    // A partition box's label (the strip right of the box) focuses the box and leaves its tick as it is.
    QTest::mouseClick(page_->Find<QWidget>("Keys_Zones"), Qt::LeftButton, {}, ZoneLabelCentre(3, 2));
    QCOMPARE(QApplication::focusWidget(), Zone(3, 2));
    QVERIFY(!Zone(3, 2)->isChecked());
    QCOMPARE(ServedBy(page_->Config(), 3), std::set<int>{1});
  }

  // The Tab key walks a row from left to right, then the next row; the code box is never reached.
  void tab_walks_the_rows() {
    page_->Draw(Defaults(), {PageKeys});
    page_->Show(PageKeys);
    Alias(14)->setFocus();
    QList<QWidget*> expected = {TypeBox(14)};
    for (int p = 1; p <= TTabKeysPartitions; ++p) expected << Zone(14, p);
    expected << Alias(15) << TypeBox(15);
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // Fifteen rows of eight partitions, each row in its place (the page's look: PageBehaviours).
  void rows_fit_the_window() {
    page_->Draw(Defaults(), {PageKeys});
    page_->Show(PageKeys);
    QWidget* page = page_->Window().Page(PageKeys);
    for (int key = 1; key <= Keys; ++key) {
      QVERIFY(!Alias(key)->isHidden() && !TypeBox(key)->isHidden() && !Code(key)->isHidden());
      QCOMPARE(QRect(Alias(key)->mapTo(page, QPoint(0, 0)), Alias(key)->size()), QRect(125, 46 + 26 * (key - 1), 124, 26));
      // Ten of the widest characters fit the alias box unscrolled.
      for (const QString& widest : {QString(10, QLatin1Char('W')), QString(10, QChar(0x0416))})
        QVERIFY(Alias(key)->fontMetrics().horizontalAdvance(widest) < TextAreaWidth(*Alias(key)));
      QVERIFY(Code(key)->fontMetrics().horizontalAdvance(QString(12, QLatin1Char('*'))) < TextAreaWidth(*Code(key)));
      // Arial 11 points bold: 15 pixels.
      QCOMPARE(QFontInfo(TypeBox(key)->font()).pixelSize(), 15);
      QVERIFY(QFontInfo(TypeBox(key)->font()).bold());
      for (int p = 1; p <= TTabKeysPartitions; ++p) QVERIFY(!Zone(key, p)->isHidden());
    }
    QVERIFY(page->findChild<QCheckBox*>(QString::fromLatin1(ZoneName("CB_Key_Zone", 1, 9))) == nullptr);
  }

 private:
  static constexpr int TTabKeysPartitions = 8;

  QLineEdit* Alias(int key) const { return page_->Find<QLineEdit>(Named("E_Key_Name", key).constData()); }
  QLineEdit* Code(int key) const { return page_->Find<QLineEdit>(Named("E_Key_Code", key).constData()); }
  QComboBox* TypeBox(int key) const { return page_->Find<QComboBox>(Named("CB_Key_Type", key).constData()); }
  QCheckBox* Zone(int key, int partition) const {
    return page_->Find<QCheckBox>(ZoneName("CB_Key_Zone", key, partition).constData());
  }
  QString SmsKCaption(int key) const {
    const QByteArray name = QByteArray("CheckBoxSMSK_") + (key < 10 ? "0" : "") + QByteArray::number(key);
    return page_->Find<QCheckBox>(name.constData())->text();
  }
  static QColor Base(const QWidget* widget) { return widget->palette().color(QPalette::Base); }
  // The middle of the caption-less label right of a partition box, in the boxes' column.
  QPoint ZoneLabelCentre(int key, int partition) const {
    const QRect box = Zone(key, partition)->geometry();
    return QPoint(box.right() + 1, box.center().y());
  }
  QColor ZoneLabelColour(int key, int partition) const {
    auto* column = page_->Find<QWidget>("Keys_Zones");
    return column->grab().toImage().pixelColor(ZoneLabelCentre(key, partition));
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(KeysPageTest)
#include "Keys.test.moc"
