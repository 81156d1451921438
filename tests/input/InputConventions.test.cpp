// The input conventions: key filters, focus colours, label clicks, the
// up-down control, glyph-button faces, GotoItem and the pages' focus memory.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/Controls.h"
#include "input/GlyphButton.h"
#include "input/GlyphPictures.h"
#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "input/Highlight.h"
#include "input/KeyFilters.h"
#include "input/LabelClick.h"
#include "input/StaticText.h"
#include "app/Startup.h"
#include "input/UpDown.h"
#include "model/Cp1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

// QVariant can carry the enum only once it is declared a metatype. addColumn<KeyFilter> and QFETCH
// below rely on that, so the declaration has to stand at global scope and before the test class.
Q_DECLARE_METATYPE(zhelvin::KeyFilter)

namespace {

// A window of its own with the focus conventions installed.
struct TestWindow {
  // The controls of the tests are placed by hand, down to y = 200 and beyond, so the window is
  // given room for them before it is shown.
  TestWindow() { window.resize(400, 300); }
  // Call it after the controls are made: a child added to a window already on screen stays hidden
  // until it is shown itself. The wait matters because Qt reports hasFocus() only in the active
  // window.
  void Show() {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }
  QWidget window;
  // Built from the window's address, so it has to be declared after the window. Members are
  // destroyed in reverse order, which means the conventions go while the window still exists.
  FocusConventions conventions{&window};
};

// Two palette roles carry the focus colour. Edits and lists are checked through Base, while check
// boxes, sliders and static text are checked through Window, so a test has to pick the reader that
// fits the kind of control.
QColor Base(const QWidget* control) { return control->palette().color(QPalette::Base); }
QColor Back(const QWidget* control) { return control->palette().color(QPalette::Window); }

}  // namespace

// Qt Test runs the private slots in declared order on one object, and calls a slot ending in _data
// first to fill the table of its namesake. The tests share nothing but the style and the settings
// directory, since each makes its own window or controls.
class InputConventionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots, so every window below is made under the program's style and
  // with the settings path already set to the temporary directory.
  void initTestCase() {
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  // Each row mixes characters the filter takes with ones it refuses. A filter that is too strict
  // fails as surely as one that is too loose, because the kept text must match exactly, order
  // included.
  void key_filters_data() {
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digital") << KeyFilter::Digital << "09 a-+.,Я" << "09";
    QTest::newRow("hex") << KeyFilter::Hex << "09AFaf GgZ-" << "09AFaf";
    QTest::newRow("phone") << KeyFilter::PhoneNumber << "+7#*0 a-()" << "+7#*0";
    // Names: no blank, no "@" or "-"; everything from "A" (65) up, the Cyrillic letters among them.
    QTest::newRow("text") << KeyFilter::Text << "Az09 @-[~ЯяЁё€№!" << "Az09[~ЯяЁё€№";
    // Keys: blank, digits, 65..122 and the Cyrillic letters 192..255, but not "Ёё" (168, 184).
    QTest::newRow("key") << KeyFilter::Key << "Az09 _[`!%~@-ЖяЁё€" << "Az09 _[`Жя";
    // Only "Ъ" has a code in Windows-1251. The emoji also takes two UTF-16 units in a QString, and
    // neither half may end up in the edit.
    QTest::newRow("no Windows-1251 code") << KeyFilter::Text << "ßЪ😀ñ" << "Ъ";
  }

  // Runs once for each row of the table. The edit starts out empty, so its final text is just what
  // the filter let through.
  void key_filters() {
    QFETCH(KeyFilter, filter);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLineEdit edit;
    AttachKeyFilter(&edit, filter);
    TypeText(&edit, typed);
    QCOMPARE(edit.text(), kept);
  }

  void key_filters_let_editing_keys_through_and_refuse_shortcuts() {
    // Digits pass all five filters, so one sequence serves them all: "123" loses its 3 to
    // Backspace, Left puts the cursor between 1 and 2, and Delete takes the 2, leaving "1".
    for (const KeyFilter filter : {KeyFilter::Digital, KeyFilter::Hex, KeyFilter::PhoneNumber, KeyFilter::Text,
                                   KeyFilter::Key}) {
      QLineEdit edit;
      AttachKeyFilter(&edit, filter);
      TypeText(&edit, QStringLiteral("123"));
      QTest::keyClick(&edit, Qt::Key_Backspace);
      QCOMPARE(edit.text(), QStringLiteral("12"));
      QTest::keyClick(&edit, Qt::Key_Left);
      QTest::keyClick(&edit, Qt::Key_Delete);
      QCOMPARE(edit.text(), QStringLiteral("1"));
      edit.selectAll();
      QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
      // End drops the selection and puts the cursor after the "1". Without it a paste that got
      // through could replace "1" with the same "1" and go unseen; now a copy and paste that both
      // worked would give "11".
      QTest::keyClick(&edit, Qt::Key_End);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(edit.text(), QStringLiteral("1"));
    }
  }

  void focus_colours_follow_the_focus() {
    TestWindow test;
    auto* edit = new QLineEdit(&test.window);
    auto* check = new QCheckBox(&test.window);
    auto* status = new TStaticText(QStringLiteral("status"), &test.window);
    check->move(0, 40);
    status->move(0, 80);
    // Taken before anything is highlighted, as the colour the static text must still have after
    // HighlightEnter.
    const QColor statusBack = Back(status);
    test.Show();

    // The focus goes edit, check box, edit, so each of the two is seen both gaining the yellow and
    // giving it up. They return to different colours: the edit to the window colour, the check box
    // to the button face.
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(Base(edit), QColor(FocusYellow));
    check->setFocus(Qt::TabFocusReason);
    QCOMPARE(Base(edit), WindowColor());
    QCOMPARE(Back(check), QColor(FocusYellow));
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(Back(check), ButtonFaceColor());

    // Companion colours of the pages, and the kinds that keep their colour.
    HighlightControl(check, HighlightSet, QColor(PaleYellow));
    QCOMPARE(Back(check), QColor(PaleYellow));
    HighlightControl(status, HighlightEnter);
    QCOMPARE(Back(status), statusBack);
    // This slider has no parent and is never shown: HighlightControl is called on it directly, so
    // the colours are tested apart from any focus event.
    QSlider slider;
    HighlightControl(&slider, HighlightEnter);
    QCOMPARE(Back(&slider), QColor(FocusYellow));
    HighlightControl(&slider, HighlightExit);
    QCOMPARE(Back(&slider), ButtonFaceColor());
  }

  // A list of coloured rows turns yellow with the focus and gets its own colour back.
  void a_control_of_its_own_colour_gets_it_back() {
    TestWindow test;
    auto* list = new QListWidget(&test.window);
    auto* edit = new QLineEdit(&test.window);
    edit->move(0, 200);
    const QColor green(192, 255, 192);
    SetNormalColour(list, green);
    // The colour of its own takes effect at once, before the window is shown and before any change
    // of focus.
    QCOMPARE(Base(list), green);
    test.Show();
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(Base(list), QColor(FocusYellow));
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(Base(list), green);
  }

  void the_file_list_turns_yellow_with_the_focus() {
    QTemporaryDir list;
    WindowFixture fixture;
    // The settings are written before Start(), so that the window comes up with the list mode on
    // and the list's path set to the new, still empty directory.
    platform::TParamWork settings;
    settings.ListModeOpenSave = true;
    settings.ListPathSave = list.path() + "/";
    platform::WriteParamWork(settings);
    TForm2* window = &fixture.Start();
    // click() runs the button's action but does not move the focus to the button, so the yellow
    // below shows that opening the list gave the list the focus.
    window->findChild<QAbstractButton*>(QStringLiteral("B_Open"))->click();
    auto* files = window->findChild<QWidget*>(QStringLiteral("ListFileConfig"));
    QCOMPARE(Base(files), QColor(FocusYellow));
    window->findChild<QWidget*>(QStringLiteral("B_OpenDirectly"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(Base(files), WindowColor());
  }

  void label_click_focuses_its_control_when_it_can() {
    TestWindow test;
    auto* label = new QLabel(QStringLiteral("Caption"), &test.window);
    auto* edit = new QLineEdit(&test.window);
    auto* other = new QLineEdit(&test.window);
    edit->move(0, 40);
    other->move(0, 80);
    BindLabel(label, edit);
    test.Show();
    // The other edit takes the focus before each click, so a click that does nothing is told apart
    // from one that works. It also means the bound edit is not focused when it is disabled, and Qt
    // has no reason to move the focus by itself.
    other->setFocus();

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    other->setFocus();
    edit->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(other->hasFocus());
    // Enabled again before it is hidden, so that being hidden is the only thing left to keep the
    // focus away.
    edit->setEnabled(true);
    edit->hide();
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(other->hasFocus());
  }

  void up_down_focuses_its_edit_and_steps_within_range() {
    TestWindow test;
    auto* edit = new QLineEdit(&test.window);
    auto* spin = new TUpDown(&test.window);
    spin->move(200, 0);
    spin->Associate(edit);
    spin->SetRange(0, 2);
    auto* other = new QLineEdit(&test.window);
    other->move(0, 80);
    test.Show();
    other->setFocus();
    QCOMPARE(NumberInEdit(*edit), 0);

    auto* up = spin->findChild<QToolButton*>(QStringLiteral("Up"));
    auto* down = spin->findChild<QToolButton*>(QStringLiteral("Down"));
    // The click lands on the arrow button, yet the focus must end up in the edit, with the focus
    // colour, and the number goes from 0 to 1.
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCOMPARE(Base(edit), QColor(FocusYellow));
    QCOMPARE(edit->text(), QStringLiteral("1"));
    // Three clicks from 1 would give 4; the range 0..2 holds the number at 2.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    // The step must start from the edit's text. A position remembered from the last click would
    // give 2 - 1 = 1, whereas text that is no number ends at 0, the low end of the range.
    edit->setText(QStringLiteral("junk"));
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("0"));
  }

  void button_face_with_picture_on_the_left() {
    const GlyphSet glyphs{{DialogPicture(DialogGlyph::Check)}, {"Продолжить"_w}};
    TGlyphButton button(1, GlyphLayout::PictureLeft, glyphs, nullptr);
    // Set so that the empty text checked below means something: drawing the face clears the
    // button's own caption, and the caption shown is the one passed to DrawButtonFace.
    button.setText(QStringLiteral("own caption"));
    button.resize(250, 49);
    DrawButtonFace(button, glyphs.pictures, QColor(FocusYellow), QStringLiteral("Продолжить"));

    const QImage& face = button.Face();
    // The face is 6 pixels smaller than the button each way: 250 - 6 = 244 and 49 - 6 = 43. The
    // points below are in face coordinates, so the last pixel is (243, 42).
    QCOMPARE(face.size(), QSize(244, 43));
    QVERIFY(button.text().isEmpty());
    // The frame takes the colour of the picture's top left pixel, and that same colour marks the
    // picture's transparent pixels.
    const QRgb frame = glyphs.pictures[0].pixel(0, 0);
    QCOMPARE(frame, ButtonFaceColor().rgb());  // a quiet frame: no error mark
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(243, 42), QPoint(242, 41), QPoint(120, 0)})
      QCOMPARE(face.pixel(p), frame);
    // The frame is two pixels wide: 0 and 1 from the edge belong to it, and from 2 on the
    // background begins, (241, 40) being its far corner.
    for (const QPoint p : {QPoint(2, 2), QPoint(241, 40), QPoint(3, 21)}) QCOMPARE(face.pixel(p), FocusYellow);
    // The picture at (4, (43 - 22) / 2 + 1), its transparent pixels in the background colour.
    const QPoint place(4, 11);
    // Counts the pixels that are not transparent. Were the picture blank, every comparison in the
    // loop would hold against plain yellow, so some ink is demanded afterwards.
    int pictureInk = 0;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 24; ++x) {
        const QRgb source = glyphs.pictures[0].pixel(x, y);
        QCOMPARE(face.pixel(place + QPoint(x, y)), source == frame ? FocusYellow : source);
        pictureInk += source == frame ? 0 : 1;
      }
    QVERIFY(pictureInk > 20);
    // The picture ends at x = 4 + 24 = 28, so ink from x = 40 on can only come from the caption.
    QVERIFY(Ink(face, QRect(40, 2, 200, 39)) > 50);  // the caption, right of the picture
  }

  void button_face_without_picture_has_a_red_frame() {
    // An empty picture list, and ten empty captions that put the real one in the eleventh place,
    // matching the button's number -11.
    const GlyphSet glyphs{{}, {"", "", "", "", "", "", "", "", "", "", "Генерация ключа"_w}};
    TGlyphButton button(-11, GlyphLayout::PictureLeft, glyphs, nullptr);
    button.resize(150, 30);
    DrawButtonFace(button, glyphs.pictures, ButtonFaceColor(), QStringLiteral("Генерация ключа"));
    const QImage& face = button.Face();
    QCOMPARE(face.pixel(0, 0), FrameRed);
    QCOMPARE(face.pixel(1, 12), FrameRed);
    QCOMPARE(face.pixel(2, 2), ButtonFaceColor().rgb());
    // Ink() would count the red frame too, so the area is just the inside of it: the face is 144
    // by 24, and 140 by 20 remain after two pixels on each side.
    QVERIFY(Ink(face, QRect(2, 2, 140, 20)) > 30);
  }

  void button_face_picture_on_top_and_picture_alone() {
    const GlyphSet glyphs{MainButtonPictures(), {"Открыть"_w}};
    TGlyphButton button(1, GlyphLayout::PictureTop, glyphs, nullptr);
    // The face is 94 by 61, the button less 6 each way. The picture is 90 by 32, and the pixel
    // compared, (45, 16), lies in its middle.
    button.resize(100, 67);
    DrawButtonFace(button, glyphs.pictures, ButtonFaceColor(), QStringLiteral("Открыть"));
    // Picture-on-top: left (94 - 90) / 2, top 6; the caption below it.
    QCOMPARE(button.Face().pixel(2 + 45, 6 + 16), glyphs.pictures[0].pixel(45, 16));
    // With its top at 6 the picture ends above y = 38, so ink from y = 40 on belongs to the
    // caption.
    QVERIFY(Ink(button.Face(), QRect(2, 40, 90, 18)) > 30);
    DrawButtonFace(button, glyphs.pictures, ButtonFaceColor(), QString());
    // Without a caption the picture is centred: top (61 - 32) / 2.
    QCOMPARE(button.Face().pixel(2 + 45, 14 + 16), glyphs.pictures[0].pixel(45, 16));
    // The centred picture covers y = 14 to 45, so nothing may be drawn from 47 on. The same button
    // carried a caption a moment ago, which shows that each drawing starts from a clean face.
    QCOMPARE(Ink(button.Face(), QRect(2, 47, 90, 10)), 0);
  }

  void focused_button_of_the_main_window_is_drawn_yellow() {
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    auto* open = window->findChild<TGlyphButton*>(QStringLiteral("B_Open"));
    auto* save = window->findChild<TGlyphButton*>(QStringLiteral("B_Save"));
    QCOMPARE(open->Face().pixel(4, 4), ButtonFaceColor().rgb());
    // Kept as a measure of the unfocused face: once the focus has left, the redrawn caption must
    // give exactly the same count, not merely some ink.
    const int captionInk = Ink(open->Face(), QRect(2, 40, 90, 18));
    QVERIFY(captionInk > 30);

    open->setFocus(Qt::TabFocusReason);
    QCOMPARE(open->Face().pixel(4, 4), FocusYellow);
    QVERIFY(Ink(open->Face(), QRect(2, 40, 90, 18)) > 30);
    QTest::keyClick(open, Qt::Key_Tab);
    QVERIFY(!open->hasFocus());
    QCOMPARE(open->Face().pixel(4, 4), ButtonFaceColor().rgb());
    QCOMPARE(Ink(open->Face(), QRect(2, 40, 90, 18)), captionInk);
    save->setFocus(Qt::TabFocusReason);
    QCOMPARE(save->Face().pixel(4, 4), FocusYellow);
  }

  void goto_item_walks_to_the_page_and_focuses() {
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    // This edit needs no show(): its page is not on screen yet, and a child made before its page
    // is shown appears together with it.
    auto* onLan = new QLineEdit(window->Page(PageLAN));
    auto* onCommon = new QLineEdit(window->Page(PageCommon));
    onCommon->move(10, 60);
    onCommon->show();  // the page is on screen already

    window->GotoItem(window->Page(PageLAN), onLan);
    QCOMPARE(pages->currentWidget(), window->Page(PageLAN));
    QVERIFY(onLan->hasFocus());
    // From the last page the walk wraps to the first.
    window->GotoItem(window->Page(PageCommon), onCommon);
    QCOMPARE(pages->currentWidget(), window->Page(PageCommon));
    QVERIFY(onCommon->hasFocus());
    // Without a control the walk still goes to the page, and only the focusing is left out.
    window->GotoItem(window->Page(PageCommon), nullptr);
    QCOMPARE(pages->currentWidget(), window->Page(PageCommon));
    // The text page's tab is hidden without "-debug": it is never reached.
    QWidget* debug = window->findChild<QWidget*>(QStringLiteral("TabDebug"));
    // The walk must also come to an end when no step can reach the page asked for.
    window->GotoItem(debug, onCommon);
    QVERIFY(pages->currentWidget() != debug);
  }

  void each_page_remembers_its_focused_control() {
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    // Never focused by the test. It is there so that a page falling back on another edit instead
    // of the remembered one would be noticed.
    auto* first = new QLineEdit(window->Page(PageMode));
    auto* second = new QLineEdit(window->Page(PageMode));
    second->move(10, 60);

    pages->setCurrentWidget(window->Page(PageMode));
    second->setFocus(Qt::TabFocusReason);
    QCOMPARE(window->Page(PageMode)->RememberedControl(), second);
    pages->setCurrentWidget(window->Page(PageCommon));
    pages->setCurrentWidget(window->Page(PageMode));
    QVERIFY(second->hasFocus());
    QCOMPARE(Base(second), QColor(FocusYellow));

    // A remembered control that has been disabled meanwhile: nothing is focused, the memory is cleared.
    pages->setCurrentWidget(window->Page(PageCommon));
    second->setEnabled(false);
    pages->setCurrentWidget(window->Page(PageMode));
    QVERIFY(!first->hasFocus() && !second->hasFocus());
    QCOMPARE(window->Page(PageMode)->RememberedControl(), nullptr);
  }

  // The focus colour shows in the painted pixels of check and radio boxes (they
  // fill from another palette colour than labels), and leaves no grey box behind.
  void focused_check_and_radio_boxes_turn_yellow() {
    TestWindow test;
    auto* check = new QCheckBox(QStringLiteral("box"), &test.window);
    check->setGeometry(10, 10, 200, 20);
    auto* radio = new QRadioButton(QStringLiteral("radio"), &test.window);
    radio->setGeometry(10, 40, 200, 20);
    auto* edit = new QLineEdit(&test.window);
    edit->move(10, 70);
    test.Show();
    // Inside the 200 by 20 control but far right of the short caption, so the pixel shows the fill
    // and neither text nor indicator.
    const QPoint besideCaption(190, 10);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(radio)}) {
      button->setFocus(Qt::TabFocusReason);
      QCOMPARE(QColor(button->grab().toImage().pixel(besideCaption)), QColor(FocusYellow));
      edit->setFocus(Qt::TabFocusReason);
      QCOMPARE(QColor(button->grab().toImage().pixel(besideCaption)), test.window.palette().color(QPalette::Window));
    }
  }

  // On a page lighter than the button face, a check box, a radio button and
  // the caption-less label of a box look exactly as before once the focus has
  // been on them and left: no grey band stays behind.
  void a_visited_control_gets_its_own_look_back() {
    TestWindow test;
    auto* page = new QWidget(&test.window);
    page->setGeometry(0, 0, 400, 300);
    QPalette light = page->palette();
    light.setColor(QPalette::Window, QColor(0xFB, 0xFB, 0xFB));
    page->setPalette(light);
    page->setAutoFillBackground(true);
    auto* check = MakeCheckBox(page, "CB_Captioned", "Флажок"_w, QRect(10, 10, 380, 20));
    auto* radio = MakeRadioButton(page, "RB_Captioned", "Кнопка"_w, QRect(10, 40, 380, 20));
    auto* blankBox = MakeCheckBox(page, "CB_Blank", "", QRect(10, 70, 18, 20));
    QLabel* blank = MakeBlankLabel(page, "L_Blank", std::string(60, ' '), QPoint(30, 72), blankBox);
    // A place for the focus to rest that is not under test. It holds the focus in the first
    // picture and in the last, so its own focus look cannot make them differ.
    auto* parking = new QPushButton(QStringLiteral("OK"), page);
    parking->setGeometry(10, 200, 80, 30);
    test.Show();
    parking->setFocus(Qt::TabFocusReason);
    const QImage before = test.window.grab().toImage();

    // Five pixels in from the right end and eight down, clear of the captions: a box at (10, 10)
    // that is 380 wide ends at x = 389, which gives (384, 18). The page fills the window from (0,
    // 0), so page coordinates serve for the window's picture.
    const QPoint bands[] = {check->geometry().topRight() + QPoint(-5, 8), radio->geometry().topRight() + QPoint(-5, 8),
                            blank->geometry().center()};
    // The third band is the label beside the blank box, not the box: it takes the pale companion
    // colour while its box has the focus.
    const QColor focused[] = {QColor(FocusYellow), QColor(FocusYellow), QColor(PaleYellow)};
    QWidget* visited[] = {check, radio, blankBox};
    for (int i = 0; i < 3; ++i) {
      visited[i]->setFocus(Qt::TabFocusReason);
      QCOMPARE(test.window.grab().toImage().pixelColor(bands[i]), focused[i]);
      parking->setFocus(Qt::TabFocusReason);
      QCOMPARE(test.window.grab().toImage().pixelColor(bands[i]), QColor(0xFB, 0xFB, 0xFB));
    }
    // The three points could miss a change elsewhere, so the whole window is compared with its
    // first picture.
    QCOMPARE(test.window.grab().toImage(), before);
  }

  // A disabled edit looks like every disabled edit, whether or not it had the focus before.
  void a_disabled_edit_looks_disabled_after_the_focus_left() {
    TestWindow test;
    auto* visited = new QLineEdit(&test.window);
    auto* untouched = new QLineEdit(&test.window);
    auto* other = new QLineEdit(&test.window);
    untouched->move(0, 40);
    other->move(0, 80);
    test.Show();
    visited->setFocus(Qt::TabFocusReason);
    // The focus leaves before the edit is disabled, so the normal colour has already been put back
    // by then, and that must not cover the disabled look.
    other->setFocus(Qt::TabFocusReason);
    visited->setEnabled(false);
    untouched->setEnabled(false);
    const QPoint inside(visited->width() / 2, visited->height() / 2);
    const QColor disabled = untouched->grab().toImage().pixelColor(inside);
    // Were the disabled colour the same as the normal one, the comparison that follows would prove
    // nothing.
    QVERIFY(disabled != WindowColor());
    QCOMPARE(visited->grab().toImage().pixelColor(inside), disabled);
    visited->setEnabled(true);
    QCOMPARE(visited->grab().toImage().pixelColor(inside), WindowColor());
  }

  // A page shown without its remembered control (it remembers none, or that
  // one was disabled meanwhile) leaves the focus with no button of the bottom
  // row, which the focus leaving the other page would reach: a Space then runs nothing.
  void a_page_shown_without_its_control_leaves_the_bottom_row_unfocused_data() {
    QTest::addColumn<bool>("disabled");
    QTest::newRow("page without memory") << false;
    QTest::newRow("remembered control disabled") << true;
  }

  void a_page_shown_without_its_control_leaves_the_bottom_row_unfocused() {
    QFETCH(bool, disabled);
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    auto* delay = window->findChild<QLineEdit*>(QStringLiteral("E_Mode_ExitDelay"));
    auto* key = window->findChild<QLineEdit*>(QStringLiteral("E_Common_KEY"));
    pages->setCurrentWidget(window->Page(PageMode));
    // The mode page now remembers this edit. The common page shown next has had no focused
    // control, which is all the first row needs; the second row goes on to disable the edit and
    // come back.
    delay->setFocus(Qt::TabFocusReason);
    pages->setCurrentWidget(window->Page(PageCommon));
    if (disabled) {
      key->setFocus(Qt::TabFocusReason);
      delay->setEnabled(false);
      pages->setCurrentWidget(window->Page(PageMode));
    }
    QWidget* focused = QApplication::focusWidget();
    for (const char* name : {"B_Open", "B_SaveToDevice", "B_Save", "B_Default", "B_Config"})
      QVERIFY2(focused != window->findChild<QWidget*>(QString::fromLatin1(name)), name);
    // There may be no focused widget at all, in which case the key goes to the window. A button
    // run by the Space would open a dialog, and the runner would list it as shown.
    QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Space);
    QCOMPARE(fixture.runner.Shown().size(), std::size_t{0});
  }

  // A page that remembers no control gets none focused when it is shown, not its first one.
  void a_page_without_memory_focuses_nothing() {
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    window->findChild<QLineEdit*>(QStringLiteral("E_Common_KEY"))->setFocus(Qt::TabFocusReason);
    pages->setCurrentWidget(window->Page(PageMode));
    QWidget* focused = QApplication::focusWidget();
    // Both outcomes are allowed, no focus at all or focus outside the page; only a control within
    // the page fails, and its name is printed.
    QVERIFY2(focused == nullptr || !window->Page(PageMode)->isAncestorOf(focused),
             qPrintable(focused == nullptr ? QString() : focused->objectName()));
    QCOMPARE(window->Page(PageMode)->RememberedControl(), nullptr);
  }

  // A disabled glyph button draws its face greyed: its caption is no longer black.
  void disabled_glyph_button_is_greyed() {
    const GlyphSet glyphs{MainButtonPictures(), {"Открыть"_w}};
    TGlyphButton button(1, GlyphLayout::PictureTop, glyphs, nullptr);
    button.resize(100, 67);
    DrawButtonFace(button, glyphs.pictures, ButtonFaceColor(), QStringLiteral("Открыть"));
    const QRect caption(10, 40, 80, 20);
    // grab() takes what the button paints on screen, where the greying must show. Level 0 means
    // that at least one caption pixel is pure black.
    QCOMPARE(Darkest(button.grab().toImage(), caption), 0);
    button.setEnabled(false);
    QVERIFY(Darkest(button.grab().toImage(), caption) > 80);
    // Enabled again, the caption is black at once, though the face was last drawn for a disabled button.
    DrawButtonFace(button, glyphs.pictures, ButtonFaceColor(), QStringLiteral("Открыть"));
    button.setEnabled(true);
    QCOMPARE(Darkest(button.grab().toImage(), caption), 0);
  }

  // Qt's own texts: the open dialog and the edit boxes' context menu speak Russian.
  void qt_own_texts_are_russian() {
    WindowFixture fixture;
    TForm2* window = &fixture.Start();
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-я]"));
    // The open dialog as "Открыть" shows it.
    QStringList labels;
    // The reaction is set up before the click, because the dialog exists only while the click is
    // being handled. Its labels are read there, and the dialog is then rejected. The names are
    // those of Qt's own file dialog.
    fixture.runner.Then([&labels](QDialog& open) {
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        labels << open.findChild<QLabel*>(QString::fromLatin1(name))->text();
      return int{QDialog::Rejected};
    });
    window->findChild<QAbstractButton*>(QStringLiteral("B_Open"))->click();
    // Without this count the loop below would pass on an empty list if the dialog had never
    // opened.
    QCOMPARE(labels.size(), 3);
    for (const QString& label : labels) QVERIFY2(label.contains(cyrillic), qPrintable(label));
    // createStandardContextMenu() hands the menu over to the caller, so it is held by a
    // unique_ptr. Separators have no text and are passed over.
    std::unique_ptr<QMenu> menu(window->findChild<QLineEdit*>(QStringLiteral("E_Common_KEY"))->createStandardContextMenu());
    for (const QAction* action : menu->actions())
      if (!action->isSeparator()) QVERIFY2(action->text().contains(cyrillic), qPrintable(action->text()));
  }

 private:
  // The darkest grey level in the area.
  static int Darkest(const QImage& image, const QRect& area) {
    // Starts from white, so an empty area gives 255. QRect's bottom() and right() are the last row
    // and column inside it, hence the <= in the loops.
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
  }

  // Pixels of the area that are neither the face's background nor yellow: drawn ink.
  static int Ink(const QImage& face, const QRect& area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb pixel = face.pixel(x, y);
        // An exact comparison, so the soft edge pixels of smoothed letters count as ink, and so
        // does a frame of another colour. Callers choose areas that leave out whatever is not
        // meant.
        ink += pixel != ButtonFaceColor().rgb() && pixel != FocusYellow ? 1 : 0;
      }
    return ink;
  }

  // A member, so that the directory lasts as long as the test object and is removed with it, after
  // the last test has used the settings.
  QTemporaryDir settings_;
};

ZHELVIN_TEST_CLASS(InputConventionsTest)
#include "InputConventions.test.moc"
