// Undo and redo of the installer's edits: every page and every control comes
// back as it was, choices kept only in a control too; typing in one box is
// one step; the question about unsaved edits follows what undo brings back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "app/WindowFixture.h"
#include "format/TextBuffer.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The program's controls, sorted: the order of the children and the hidden
// scroll bars' frames (Qt's own "qt_" widgets) are nothing the installer sees.
QStringList ShownOnEveryPage(TForm2& window) {
  QStringList shown;
  for (int page = 0; page < PageCount; ++page)
    for (const QString& control : ShownControls(*window.Page(PageId(page))))
      if (!control.startsWith(QStringLiteral("qt_"))) shown << control;
  shown.sort();
  return shown;
}

template <class T>
T* OnPage(TForm2& window, PageId page, const char* name) {
  return Control<T>(*window.Page(page), QString::fromLatin1(name));
}

// The control shown and focused, as the installer reaches it.
void Reach(TForm2& window, PageId page, QWidget* control) {
  window.GotoItem(window.Page(page), control);
  QCoreApplication::processEvents();
}

// A button pressed with the Space key, as its focus shows it.
void PressOn(TForm2& window, PageId page, const char* name) {
  auto* button = OnPage<QAbstractButton>(window, page, name);
  Reach(window, page, button);
  QTest::keyClick(button, Qt::Key_Space);
  QCoreApplication::processEvents();
}

// Types over the edit's text and leaves the edit, as the installer does.
void TypeOver(TForm2& window, PageId page, const char* name, const QString& text) {
  auto* edit = OnPage<QLineEdit>(window, page, name);
  Reach(window, page, edit);
  edit->selectAll();
  TypeText(edit, text);
  QCoreApplication::processEvents();
}

int UndoAll(TForm2& window) {
  int steps = 0;
  while (window.Undo()) ++steps;
  return steps;
}

int RedoAll(TForm2& window) {
  int steps = 0;
  while (window.Redo()) ++steps;
  return steps;
}

// One edit of the installer's on a control of the page chosen at random,
// with the mouse or the keys; what it was, for the failure's message.
QString EditAtRandom(TForm2& window, QRandomGenerator& random) {
  const auto page = PageId(random.bounded(int(PageCount)));
  QList<QWidget*> usable;
  for (QWidget* control : window.Page(page)->findChildren<QWidget*>())
    if (!control->objectName().isEmpty() && control->isEnabled() && control->isVisibleTo(window.Page(page)) &&
        (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr ||
         qobject_cast<QComboBox*>(control) != nullptr || qobject_cast<QSlider*>(control) != nullptr ||
         qobject_cast<QListWidget*>(control) != nullptr))
      usable << control;
  if (usable.isEmpty()) return QStringLiteral("nothing on page %1").arg(page);
  QWidget* control = usable[random.bounded(int(usable.size()))];
  Reach(window, page, control);
  QString done = control->objectName();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    static const QString Keys = QStringLiteral("0123456789abcfxzАБ,.");
    QString text;
    for (int length = random.bounded(1, 5); length > 0; --length) text += Keys[random.bounded(int(Keys.size()))];
    if (random.bounded(2) == 0) edit->selectAll();
    TypeText(edit, text);
    done += QStringLiteral(" typed ") + text;
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    if (list->count() > 0 && random.bounded(2) == 0) {
      const int row = random.bounded(list->count());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
      done += QStringLiteral(" row %1").arg(row);
    } else {
      QTest::keyClick(list, Qt::Key_Space);
      done += QStringLiteral(" space");
    }
  } else if (qobject_cast<QComboBox*>(control) != nullptr || qobject_cast<QSlider*>(control) != nullptr) {
    const bool down = random.bounded(2) == 0;
    QTest::keyClick(control, down ? Qt::Key_Down : Qt::Key_Up);
    done += down ? QStringLiteral(" down") : QStringLiteral(" up");
  } else {
    QTest::keyClick(control, Qt::Key_Space);
    done += QStringLiteral(" pressed");
  }
  QCoreApplication::processEvents();
  return done;
}

// A control that keeps a choice the configuration does not hold.
struct UndoneChoice {
  const char* name;
  void (*file)(T_Command_DEVICE& config);
  // The choice made, as the first edit.
  void (*choose)(TForm2& window);
  // The choice taken up after undo and redo, and the item that then shows it.
  void (*takeUp)(TForm2& window);
  ConfigItem item;
  const char* saved;  // the item's value or text in the text saving writes
};

const UndoneChoice UndoneChoices[] = {
    {"duty period kept greyed", [](T_Command_DEVICE& config) { config.SetValue(R_om, 0, 1, 12); },
     [](TForm2& window) { PressOn(window, PageIndic, "CB_Indic_DutyActive"); },
     [](TForm2& window) { PressOn(window, PageIndic, "CB_Indic_DutyActive"); }, {R_om, 0, 1}, "12"},
    {"lock flag of a file without GPRS",
     [](T_Command_DEVICE& config) {
       config.SetValue(R_sm, 0, 1, 0);
       config.SetValue(R_ci, 0, 1, 1);
     },
     [](TForm2&) {}, [](TForm2& window) { PressOn(window, PageGPRS, "CB_GPRS_Active"); }, {R_ci, 0, 1}, "1"},
    {"lock flag with GPRS switched off",
     [](T_Command_DEVICE& config) {
       config.SetValue(R_sm, 0, 1, 1);
       config.SetValue(R_ci, 0, 1, 1);
     },
     [](TForm2& window) { PressOn(window, PageGPRS, "CB_GPRS_Active"); },
     [](TForm2& window) { PressOn(window, PageGPRS, "CB_GPRS_Active"); }, {R_ci, 0, 1}, "1"},
    {"servers of SIM card 2 set apart", [](T_Command_DEVICE& config) { config.SetValue(R_sm, 0, 1, 1); },
     [](TForm2& window) { PressOn(window, PageGPRS, "CB_GPRS_Equal"); },
     [](TForm2& window) { TypeOver(window, PageGPRS, "E_GPRS_Port4", QStringLiteral("5000")); }, {R_gs, 4, 2},
     "5000"},
    {"static address before its digits", [](T_Command_DEVICE& config) { config.SetValue(R_ie, 0, 1, 1); },
     [](TForm2& window) { PressOn(window, PageLAN, "RB_LAN_StaticIP"); },
     [](TForm2& window) { TypeOver(window, PageLAN, "E_LAN_IP", QStringLiteral("192168001010")); }, {R_ip, 1, 1},
     "192,168,001,010"},
    // The dialling phones stand where the file has them until they are taken back for real.
    {"dialling phones as the file orders them",
     [](T_Command_DEVICE& config) {
       config.SetValue(R_dn, 2, 1, 1);
       config.SetText(R_dn, 2, 2, "111");
     },
     [](TForm2&) {}, [](TForm2&) {}, {R_dn, 2, 2}, "111"},
    {"selected records of the list pages", [](T_Command_DEVICE&) {},
     [](TForm2& window) {
       for (const auto& [page, list] : {std::pair{PageShleifs, "L_Shleif_Shleifs"}, {PageRele, "L_Rele_Reles"},
                                        {PageSMS, "ListSMSPhones"}, {PageSMSK, "ListSMSK_Phones"}}) {
         auto* records = OnPage<QListWidget>(window, page, list);
         Reach(window, page, records);
         QTest::mouseClick(records->viewport(), Qt::LeftButton, {}, records->visualItemRect(records->item(2)).center());
       }
       TypeOver(window, PageShleifs, "E_Shleif_Name", QStringLiteral("Hall"));
     },
     [](TForm2& window) { TypeOver(window, PageShleifs, "E_Shleif_Name", QStringLiteral("Door")); }, {R_la, 3, 1},
     "Door"},
};

QString SavedItem(TForm2& window, ConfigItem item) {
  const T_Command_DEVICE saved = ReadConfigText(window.TextToSave());
  const std::string& text = saved.Text(item.row, item.number, item.param);
  return text.empty() ? QString::number(saved.Value(item.row, item.number, item.param)) : QString::fromStdString(text);
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void cleanup() { FinishWindow(fixture_); }

  void random_edits_come_back_on_undo_and_redo_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed) QTest::addRow("seed %u", seed) << seed;
  }

  void random_edits_come_back_on_undo_and_redo() {
    QFETCH(quint32, seed);
    TForm2& window = Start(ValidConfig());
    const std::string startText = window.TextToSave();
    const QStringList startShown = ShownOnEveryPage(window);

    QRandomGenerator random(seed);
    QStringList done;
    for (int edit = 0; edit < 60; ++edit) done << EditAtRandom(window, random);
    const std::string endText = window.TextToSave();
    const QString log = done.join(QStringLiteral("; "));
    QVERIFY2(endText != startText, qPrintable(log));

    const int steps = UndoAll(window);
    QVERIFY2(window.TextToSave() == startText, qPrintable(log));
    QCOMPARE(ShownOnEveryPage(window), startShown);
    QCOMPARE(RedoAll(window), steps);
    QVERIFY2(window.TextToSave() == endText, qPrintable(log));
    QCOMPARE(UndoAll(window), steps);
    QCOMPARE(ShownOnEveryPage(window), startShown);
  }

  void choices_kept_in_controls_come_back_data() {
    QTest::addColumn<int>("choice");
    for (int choice = 0; choice < int(std::size(UndoneChoices)); ++choice)
      QTest::addRow("%s", UndoneChoices[choice].name) << choice;
  }

  void choices_kept_in_controls_come_back() {
    QFETCH(int, choice);
    const UndoneChoice& kept = UndoneChoices[choice];
    T_Command_DEVICE config = ValidConfig();
    kept.file(config);
    TForm2& window = Start(config);
    const QStringList startShown = ShownOnEveryPage(window);

    kept.choose(window);
    TypeOver(window, PageCommon, "E_Common_Password", QStringLiteral("12345"));
    const QStringList endShown = ShownOnEveryPage(window);
    QVERIFY(UndoAll(window) > 0);
    QCOMPARE(ShownOnEveryPage(window), startShown);
    RedoAll(window);
    QCOMPARE(ShownOnEveryPage(window), endShown);

    kept.takeUp(window);
    QCOMPARE(SavedItem(window, kept.item), QString::fromUtf8(kept.saved));
  }

  // Typing in one box is one step until the focus leaves it; undo shows the
  // page and focuses the box where the step was made.
  void typing_in_one_box_is_one_step() {
    TForm2& window = Start(ValidConfig());
    const std::string start = window.TextToSave();
    auto* phone = OnPage<QLineEdit>(window, PageCommon, "E_Common_PhoneNumber1");
    TypeOver(window, PageCommon, "E_Common_PhoneNumber1", QStringLiteral("123"));
    TypeText(phone, QStringLiteral("45"));
    QCoreApplication::processEvents();
    const std::string typed = window.TextToSave();
    PressOn(window, PageMode, "CB_Mode_LogEnable");
    Reach(window, PageCommon, phone);
    TypeText(phone, QStringLiteral("6"));
    QCoreApplication::processEvents();
    Reach(window, PageGSM, nullptr);

    QVERIFY(window.Undo());  // the "6" typed after the focus came back
    QCOMPARE(window.focusWidget(), phone);
    QVERIFY(window.Undo());  // the tick on the Modes page
    QCOMPARE(window.focusWidget(), OnPage<QWidget>(window, PageMode, "CB_Mode_LogEnable"));
    QVERIFY(window.TextToSave() == typed);
    QVERIFY(window.Undo());  // "12345" typed at one go
    QCOMPARE(window.focusWidget(), phone);
    QVERIFY(window.TextToSave() == start);
    QVERIFY(!window.CanUndo());
  }

  // The window's keys, also in a text box, which has an undo of its own.
  void the_keys_undo_and_redo_data() {
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::addRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    QTest::addRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
  }

  void the_keys_undo_and_redo() {
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    TForm2& window = Start(ValidConfig());
    const std::string start = window.TextToSave();
    PressOn(window, PageMode, "CB_Mode_LogEnable");
    TypeOver(window, PageCommon, "E_Common_Password", QStringLiteral("777"));
    const std::string end = window.TextToSave();
    auto* edit = OnPage<QLineEdit>(window, PageCommon, "E_Common_Password");

    for (int step = 0; step < 2; ++step) QTest::keyClick(window.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.TextToSave() == start);
    QVERIFY(edit->text() != QStringLiteral("777"));
    for (int step = 0; step < 2; ++step)
      QTest::keyClick(window.focusWidget(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QVERIFY(window.TextToSave() == end);
    QCOMPARE(edit->text(), QStringLiteral("777"));
    QCOMPARE(window.focusWidget(), edit);
  }

  // Undone back to what was last saved, there is nothing to save; one step
  // further there is again.
  void undo_to_the_saved_state_leaves_nothing_to_save_data() {
    QTest::addColumn<int>("undone");
    QTest::addColumn<bool>("asked");
    QTest::addRow("none undone") << 0 << true;
    QTest::addRow("back to the save") << 1 << false;
    QTest::addRow("before the save") << 2 << true;
  }

  void undo_to_the_saved_state_leaves_nothing_to_save() {
    QFETCH(int, undone);
    QFETCH(bool, asked);
    TForm2& window = Start(ValidConfig());
    PressOn(window, PageMode, "CB_Mode_LogEnable");
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("saved.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(window.B_SaveClick());
    PressOn(window, PageMode, "CB_Mode_EnterEnable");
    for (int step = 0; step < undone; ++step) QVERIFY(window.Undo());

    fixture_->runner.Clear();
    if (asked) fixture_->runner.Then(Press("B_KeepEdits"));
    QCOMPARE(window.close(), !asked);
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t(asked ? 1 : 0));
  }

  void a_hundred_steps_and_more_are_kept() {
    TForm2& window = Start(ValidConfig());
    const std::string start = window.TextToSave();
    auto* box = OnPage<QCheckBox>(window, PageMode, "CB_Mode_LogEnable");
    Reach(window, PageMode, box);
    constexpr int Steps = 150;
    for (int step = 0; step < Steps; ++step) {
      QTest::keyClick(box, Qt::Key_Space);
      QCoreApplication::processEvents();
    }
    QCOMPARE(UndoAll(window), Steps);
    QVERIFY(window.TextToSave() == start);
  }

  // A reset to defaults is one step, undone to the file's values with every control as it was.
  void a_reset_to_defaults_is_one_step() {
    TForm2& window = Start(ValidConfig());
    const std::string start = window.TextToSave();
    const QStringList startShown = ShownOnEveryPage(window);
    fixture_->runner.Then(Press("BitBtnContinue"));
    Control<QPushButton>(window, QStringLiteral("B_Default"))->click();
    QCoreApplication::processEvents();
    QVERIFY(window.TextToSave() != start);
    QVERIFY(window.Undo());
    QVERIFY(window.TextToSave() == start);
    QCOMPARE(ShownOnEveryPage(window), startShown);
    QVERIFY(!window.CanUndo());
  }

  // A file opened starts anew: what came before it is not undone.
  void a_file_opened_is_not_undone() {
    TForm2& window = Start(ValidConfig());
    PressOn(window, PageMode, "CB_Mode_LogEnable");
    WriteBytes(fixture_->work.Path("other.ini"), WriteConfigText(ValidConfig("Other")));
    QVERIFY(window.OpenConfigFile(fixture_->work.Path("other.ini"), StatusFile, {}));
    QCOMPARE(ReadConfigText(window.TextToSave()).Text(R_oa, 0, 1), std::string("Other"));
    QVERIFY(!window.CanUndo());
  }

 private:
  TForm2& Start(const T_Command_DEVICE& config) {
    fixture_ = std::make_unique<WindowFixture>();
    WriteBytes(fixture_->work.Path("config.ini"), WriteConfigText(config));
    TForm2& window = fixture_->Start();
    // Every page shown once, as the installer would see it, and back to the first.
    for (int page = PageCount - 1; page >= 0; --page) Reach(window, PageId(page), nullptr);
    return window;
  }

  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(UndoTest)
#include "Undo.test.moc"
