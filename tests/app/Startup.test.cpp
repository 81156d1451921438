// Start-up of the window: the command line, the start-up file, the status
// line with its read-only state, the title, and the reset to defaults.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <QTimer>
#include <sys/stat.h>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {

// Compared whole, not searched for, so the quotes and the hyphen must match the window's text
// exactly.
const QString DefaultsStatus = QStringLiteral("Конфигурация \"по-умолчанию\"");
// Follows DefaultsStatus with no space between them, whereas a loaded file's status already ends
// in a space before this bracket.
const QString ReadOnly = QStringLiteral("(только чтение)");
// Goes with an editable configuration; Red goes with the read-only state that a lock file brings.
const QColor Green(0x00, 0x80, 0x00);
const QColor Red(0xFF, 0x00, 0x00);

// The alias tells which configuration the window holds. The model keeps Windows-1251 bytes, so
// they are converted before being compared with a QString; under the defaults the result is empty.
QString Alias(TForm2& window) { return platform::FromWin1251(window.MainConfig().Text(R_oa, 0, 1)); }

// Finds the page by its object name and asks for its index, so the answer does not depend on the
// order of the tabs. A hidden tab keeps its index, which is why visibility is asked of the tab and
// not of the page.
bool DebugTabVisible(const TForm2& window) {
  auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PagesParam"));
  return pages->isTabVisible(pages->indexOf(window.findChild<QWidget*>(QStringLiteral("TabDebug"))));
}

// Every file of the working folder was last changed then; the status line
// shows that date in Russian, though this class runs under an English
// system locale (tests/app/CMakeLists.txt).
const QDateTime FileTime(QDate(2026, 12, 16), QTime(17, 5));

// Has to run after the contents are written, since a later write would move the date again. A
// failed QVERIFY here marks the test as failed but leaves just this helper, so the caller goes on.
void DateFile(const QString& fileName) {
  QFile file(fileName);
  // Setting the time needs an open file, and ReadWrite opens it without emptying it.
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(FileTime, QFileDevice::FileModificationTime));
}

// Builds the whole expected line: the opening with its open bracket, the text of R_Zhelvin taken
// from the window itself, then the date. The date is FileTime spelled out, so the two must be
// changed together. The closing space belongs to the text because the comparison is exact.
QString FileStatus(const QString& opening, const TForm2& window) {
  return opening + platform::FromWin1251(window.MainConfig().Text(R_Zhelvin, 0, 1)) +
         QStringLiteral(") от 16.12.2026 года ");
}

}  // namespace

// Most cases follow one path: fill a WorkFolder of their own, queue the answers in a
// ScriptedRunner, call StartWindow, then compare title, status, alias and the dialogs shown.
// Answers to start-up dialogs must be queued before StartWindow, because those dialogs come up
// inside that call. The settings folder is shared by the whole class, so a case that writes
// settings has to set them up again.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first test function, also when a single function is named on
  // the command line, as in the child process further down.
  void initTestCase() {
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  // The rows fix the rule that the debug switch counts in first place only, in upper, lower or
  // mixed case, and that the next argument is then the file. So {"-debug", "c.ini", "d.ini"} gives
  // c.ini with debug on, while {"e.ini", "-debug"} gives e.ini with debug off.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("none") << QStringList{} << false << QString();
    QTest::newRow("file") << QStringList{"a.ini"} << false << "a.ini";
    QTest::newRow("debug lower") << QStringList{"-debug"} << true << QString();
    QTest::newRow("debug capitals") << QStringList{"-DEBUG"} << true << QString();
    QTest::newRow("debug mixed, file") << QStringList{"-DeBuG", "b.cry"} << true << "b.cry";
    QTest::newRow("third argument ignored") << QStringList{"-debug", "c.ini", "d.ini"} << true << "c.ini";
    QTest::newRow("file then more") << QStringList{"e.ini", "-debug"} << false << "e.ini";
  }

  // QFETCH finds a column by its name and type, so both must agree with commandLine_data. An empty
  // and a null QString compare equal, so a missing file name may be returned as either.
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, debug);
    QFETCH(QString, fileName);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.debug, debug);
    QCOMPARE(line.fileName, fileName);
  }

  // Each command-line form against each situation of the working folder.
  void startupFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");  // in the working folder, alias = name with "_" for "."; ".cry" under "key1"
    QTest::addColumn<QString>("title");      // after the fixed part
    QTest::addColumn<QString>("alias");      // of the configuration loaded ("" for defaults)
    QTest::addColumn<bool>("debug");
    // With neither default file present the title still names ./config.cry, while the
    // configuration is the defaults.
    QTest::newRow("nothing there") << QStringList{} << QStringList{} << "./config.cry" << "" << false;
    // The .ini file wins over the .cry file, so no key is asked for in this row.
    QTest::newRow("ini before cry") << QStringList{} << QStringList{"config.ini", "config.cry"} << "./config.ini"
                                    << "config_ini" << false;
    QTest::newRow("cry alone") << QStringList{} << QStringList{"config.cry"} << "./config.cry" << "config_cry"
                               << false;
    QTest::newRow("named file") << QStringList{"other.gsm"} << QStringList{"config.ini", "other.gsm"} << "other.gsm"
                                << "other_gsm" << false;
    // A missing named file keeps its name in the title and is not replaced by the config.ini
    // beside it: the expected alias is empty, not config_ini.
    QTest::newRow("named file missing") << QStringList{"gone.ini"} << QStringList{"config.ini"} << "gone.ini" << ""
                                        << false;
    // The switch alone names no file, so the usual search of the working folder still takes place.
    QTest::newRow("debug alone") << QStringList{"-Debug"} << QStringList{"config.ini"} << "./config.ini"
                                 << "config_ini" << true;
    QTest::newRow("debug and file") << QStringList{"-DEBUG", "other.gsm"} << QStringList{"config.ini", "other.gsm"}
                                    << "other.gsm" << "other_gsm" << true;
  }

  // Creates the files of the row, each with an alias made from its own name, so that the alias
  // read back from the window proves which one was loaded.
  void startupFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, title);
    QFETCH(QString, alias);
    QFETCH(bool, debug);
    WorkFolder folder;
    for (const QString& name : files) {
      // The name is copied before the replacement because replace changes its string; config.ini
      // gives the alias config_ini.
      const std::string text = PlainConfigText(platform::ToWin1251(QString(name).replace('.', '_')), "12AB");
      if (name.endsWith(QLatin1String(".cry")))
        WriteCryptoConfig(folder.Path(name), text, "key1");
      else
        WriteBytes(folder.Path(name), text);
      DateFile(folder.Path(name));
    }
    ScriptedRunner runner;
    // The title alone does not decide: "nothing there" also ends in ./config.cry but has no file
    // to decipher. Both conditions hold in "cry alone", while "ini before cry" fails on its title.
    const bool asksKey = title.endsWith(QLatin1String(".cry")) && files.contains(QStringLiteral("config.cry"));
    if (asksKey) runner.Then(EnterKey(QStringLiteral("key1")));
    auto window = StartWindow(arguments, &runner, folder.Path());

    QCOMPARE(window->windowTitle(), TitlePrefix + title);
    QCOMPARE(Alias(*window), alias);
    QCOMPARE(DebugTabVisible(*window), debug);
    // Counts the dialogs shown, so an unexpected question or notice fails the row even when the
    // window ends up right.
    QCOMPARE(runner.Shown().size(), std::size_t{asksKey ? 1u : 0u});
    QCOMPARE(runner.Unanswered(), 0);
    // isVisible is true only if the parents are shown too, so this also proves that the window
    // itself is on screen.
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
    // A file loaded at start-up reads as a saved configuration, even an enciphered one.
    const QString expected = alias.isEmpty() ? DefaultsStatus
                                             : FileStatus(QStringLiteral("Конфигурация сохраненная ("), *window);
    QCOMPARE(StatusText(*window), expected);
    QCOMPARE(StatusColour(*window), Green);
  }

  // A wrong key brings the question up a second time, and cancelling that gives up the file.
  // Unlike a missing file, a file given up this way leaves no name in the title.
  void enciphered_startup_cancelled_leaves_defaults_and_no_file_name() {
    WorkFolder folder;
    WriteCryptoConfig(folder.Path("config.cry"), PlainConfigText("secret", "1"), "key1");
    ScriptedRunner runner;
    runner.Then(EnterKey(QStringLiteral("wrong")));
    runner.Then(Press("BtnCancel"));
    auto window = StartWindow({}, &runner, folder.Path());

    // Must come before the access to Shown()[1]: a failed QCOMPARE leaves the test, so the index
    // below stays in range.
    QCOMPARE(runner.Shown().size(), std::size_t{2});
    QVERIFY(runner.Shown()[1].texts.contains(QStringLiteral("(текущий ключ не верный)")));
    QCOMPARE(window->windowTitle(), TitlePrefix);
    QCOMPARE(StatusText(*window), DefaultsStatus);
    QCOMPARE(Alias(*window), QString());
    QVERIFY(window->TextBuffer().empty());
  }

  // The key typed at start-up ends up in both R_ks entries, 1 and 2. The spaces around it are
  // dropped and the one inside is kept: "  Ключ 7 " becomes "Ключ 7". The file is enciphered with
  // the Windows-1251 bytes of the key, hence the _w literal.
  void enciphered_startup_without_ks_fills_both_keys() {
    WorkFolder folder;
    WriteCryptoConfig(folder.Path("config.cry"), PlainConfigText("a", "1"), std::string("Ключ 7"_w));
    ScriptedRunner runner;
    runner.Then(EnterKey(QStringLiteral("  Ключ 7 ")));
    auto window = StartWindow({}, &runner, folder.Path());
    QCOMPARE(window->MainConfig().Text(R_ks, 1, 1), "Ключ 7"_w);
    QCOMPARE(window->MainConfig().Text(R_ks, 2, 1), "Ключ 7"_w);
  }

  // The contents are plain text under a .cry name, so the start ends in an error notice and falls
  // back to the defaults without a file name.
  void damaged_enciphered_startup_reports_signature() {
    WorkFolder folder;
    WriteBytes(folder.Path("config.cry"), "not a container\r\n");
    ScriptedRunner runner;
    runner.Then(Press("B_Cancel"));
    auto window = StartWindow({}, &runner, folder.Path());
    // No key is asked for a file that no key opens.
    QCOMPARE(runner.Shown().size(), std::size_t{1});
    QCOMPARE(runner.Shown()[0].name, QStringLiteral("FormErrorMessage"));
    QVERIFY(runner.Shown()[0].texts.contains(QStringLiteral("Проверьте источник файла")));
    QCOMPARE(window->windowTitle(), TitlePrefix);
    QCOMPARE(StatusText(*window), DefaultsStatus);
  }

  // A start-up name that stands for no regular file is no missing file: the
  // window says it cannot open it, as for any unreadable file, without asking
  // a key or waiting on a FIFO, and starts with the defaults and no file name.
  void startup_name_of_no_regular_file_is_reported_data() {
    // Both kinds appear under .ini and .cry names, because a .cry name could otherwise lead to the
    // question for a key.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "dir.ini" << "folder";
    QTest::newRow("FIFO") << "fifo.ini" << "fifo";
    QTest::newRow("folder named as a container") << "dir.cry" << "folder";
    QTest::newRow("FIFO named as a container") << "fifo.cry" << "fifo";
  }

  void startup_name_of_no_regular_file_is_reported() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    WorkFolder folder;
    const QString path = folder.Path(name);
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    // mkfifo returns 0 on success; the mode lets the owner read and write, so a refusal cannot
    // come from the permissions.
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // A default file that could be loaded stands beside the bad name. The empty alias checked
    // below shows that the start does not fall back to it.
    WritePlainConfig(folder.Path("config.ini"), "beside", "1");
    ScriptedRunner runner;
    runner.Then(Press("B_Cancel"));
    auto window = StartWindow({path}, &runner, folder.Path());

    QCOMPARE(runner.Shown().size(), std::size_t{1});
    // The runner gives the texts of a dialog as one string joined with "|", so this fixes their
    // order as well as their wording.
    QCOMPARE(runner.Shown()[0].texts,
             QStringLiteral("Ошибка:|Ошибка открытия файла|Рекомендация:|Проверьте наличие файла"));
    QCOMPARE(window->windowTitle(), TitlePrefix);
    QCOMPARE(StatusText(*window), DefaultsStatus);
    QCOMPARE(Alias(*window), QString());
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
  }

  // An empty lock.txt is enough, as its presence alone counts. The test first checks the read-only
  // window, then resets it and checks that the same button for writing to the device comes back.
  void lock_file_beside_startup_file_makes_read_only() {
    WorkFolder folder;
    WritePlainConfig(folder.Path("config.ini"), "locked", "1");
    WriteBytes(folder.Path("lock.txt"), "");
    ScriptedRunner runner;
    runner.Then(Press("B_Continue"));
    auto window = StartWindow({}, &runner, folder.Path());

    QCOMPARE(runner.Shown().size(), std::size_t{1});
    QCOMPARE(runner.Shown()[0].texts,
             QStringLiteral("Ошибка:|Прибор находится во взятом состоянии, редактирование параметров невозможно|"
                            "Рекомендация:|Для изменения параметров работы прибора необходимо снять его с охраны"));
    // Only the end is compared because this file was not given the fixed date, so the date in the
    // line varies.
    QVERIFY(StatusText(*window).endsWith(QStringLiteral("года (только чтение)")));
    QCOMPARE(StatusColour(*window), Red);
    auto* toDevice = window->findChild<QWidget*>(QStringLiteral("B_SaveToDevice"));
    // Writing to the device is both hidden and disabled, while saving to a file stays on offer.
    QVERIFY(!toDevice->isVisible());
    QVERIFY(!toDevice->isEnabled());
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("B_Save"))->isVisible());

    // The reset to defaults clears the read-only state.
    runner.Then(Press("BitBtnContinue"));
    // click() returns after the question has been answered and the reset is done, so the checks
    // below need no waiting.
    window->findChild<QAbstractButton*>(QStringLiteral("B_Default"))->click();
    QCOMPARE(StatusText(*window), DefaultsStatus);
    QCOMPARE(StatusColour(*window), Green);
    QVERIFY(toDevice->isVisible());
    QVERIFY(toDevice->isEnabled());
    // Its caption is drawn black at once, as on every enabled button, not grey until it first gets the focus.
    const QImage face = toDevice->grab().toImage();
    int darkest = 255;
    // Scans the lower half of the button and leaves a margin of 4 pixels to keep the frame out; a
    // face 25 pixels high is read from row 12 to row 20. A minimum of 0 needs at least one pure
    // black pixel, which a grey caption would not give.
    for (int y = face.height() / 2; y < face.height() - 4; ++y)
      for (int x = 4; x < face.width() - 4; ++x) darkest = std::min(darkest, qGray(face.pixel(x, y)));
    QCOMPARE(darkest, 0);
  }

  // The lock counts even when there is no configuration file to load: the defaults are read-only
  // too, and the title still carries the default name.
  void lock_file_beside_missing_default_file_makes_read_only() {
    WorkFolder folder;
    WriteBytes(folder.Path("lock.txt"), "");
    ScriptedRunner runner;
    runner.Then(Press("B_Continue"));
    auto window = StartWindow({}, &runner, folder.Path());
    QCOMPARE(StatusText(*window), DefaultsStatus + ReadOnly);
    QCOMPARE(StatusColour(*window), Red);
    QCOMPARE(window->windowTitle(), TitlePrefix + "./config.cry");
  }

  // The answer that cannot be given still leaves one notice shown and the window read-only.
  void lock_notice_offers_only_continue() {
    WorkFolder folder;
    WriteBytes(folder.Path("lock.txt"), "");
    ScriptedRunner runner;
    runner.Then(Press("B_Cancel"));  // not offered: the answer finds no such button
    auto window = StartWindow({}, &runner, folder.Path());
    QCOMPARE(runner.Shown().size(), std::size_t{1});
    QVERIFY(StatusText(*window).endsWith(ReadOnly));
  }

  void reset_question_declined_changes_nothing() {
    WorkFolder folder;
    WritePlainConfig(folder.Path("config.ini"), "kept", "1");
    ScriptedRunner runner;
    auto window = StartWindow({}, &runner, folder.Path());
    // Taken before the question, since this file's date is not fixed and the expected text could
    // not be written out here.
    const QString status = StatusText(*window);
    runner.Then(Press("BitBtnCancel"));
    window->findChild<QAbstractButton*>(QStringLiteral("B_Default"))->click();

    QCOMPARE(runner.Shown().back().texts,
             QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?|"
                            "(все введённые значения параметров будут потеряны)"));
    QCOMPARE(Alias(*window), QStringLiteral("kept"));
    QCOMPARE(StatusText(*window), status);
    QCOMPARE(window->windowTitle(), TitlePrefix + "./config.ini");
  }

  // The two answers are used in the order they were queued, one for each click: first Escape, then
  // the close box.
  void reset_question_escape_and_close_box_decline() {
    WorkFolder folder;
    WritePlainConfig(folder.Path("config.ini"), "kept", "1");
    ScriptedRunner runner;
    auto window = StartWindow({}, &runner, folder.Path());
    // Stands in for the modal run of the dialog: it must be shown to receive the key, and its own
    // result is handed back, so the test sees what Escape really does to it.
    runner.Then([](QDialog& dialog) {
      dialog.show();
      QTest::keyClick(&dialog, Qt::Key_Escape);
      return dialog.result();
    });
    runner.Then(CloseBox());
    auto* reset = window->findChild<QAbstractButton*>(QStringLiteral("B_Default"));
    reset->click();
    reset->click();
    QCOMPARE(runner.Shown().size(), std::size_t{2});
    QCOMPARE(Alias(*window), QStringLiteral("kept"));
  }

  // The real modal dialog, answered by a click while its own modal loop runs.
  void reset_question_answered_in_the_real_dialog() {
    WorkFolder folder;
    WritePlainConfig(folder.Path("config.ini"), "replaced", "1");
    // Without a runner the window shows its dialogs itself. A plain config.ini raises none at
    // start-up, so nothing blocks before the timer is set.
    auto window = StartWindow({}, nullptr, folder.Path());
    const std::string buffer = window->TextBuffer();
    QString asked;
    // Must be set before the click, which does not return until the dialog closes; the timer fires
    // inside the dialog's own event loop. Capturing asked by reference works because the test is
    // still within click() at that time. A failed QVERIFY leaves only the lambda.
    QTimer::singleShot(0, [&asked] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      asked = dialog->objectName();
      dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtnContinue"))->click();
    });
    window->findChild<QAbstractButton*>(QStringLiteral("B_Default"))->click();

    QCOMPARE(asked, QStringLiteral("FormOkMessage"));
    QCOMPARE(Alias(*window), QString());
    // The pages show the defaults too (the SMS page shows the device's alias).
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("E_SMS_Name"))->text(), QString());
    QCOMPARE(StatusText(*window), DefaultsStatus);
    QCOMPARE(window->windowTitle(), TitlePrefix);
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
    // The reset keeps the text buffer.
    QCOMPARE(window->TextBuffer(), buffer);
  }

  void window_geometry_and_bottom_row() {
    WorkFolder folder;
    ScriptedRunner runner;
    auto window = StartWindow({}, &runner, folder.Path());
    QCOMPARE(window->objectName(), QStringLiteral("Form2"));
    QCOMPARE(window->size(), QSize(796, 558));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("PagesParam"))->geometry(), QRect(5, 8, 785, 473));
    // The name is passed as the message, so a failure tells which button is concerned.
    for (const char* name : {"B_Open", "B_SaveToDevice", "B_Save", "B_Default", "B_Config"})
      QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("B_Print"))->isVisible());
    // The list state's controls are made when the list is first opened: start-up does without them.
    for (const char* name : {"B_CancelOpenList", "B_OpenLIst", "B_OpenDirectly", "LabelPozList", "ListFileConfig"})
      QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) == nullptr, name);
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    // Joining object name and caption, as in "TabRele=Реле", checks number, order and wording in
    // one comparison. The hidden TabDebug is listed as well, since count() includes hidden tabs.
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) tabs << pages->widget(i)->objectName() + "=" + pages->tabText(i);
    QCOMPARE(tabs, QStringList({"TabCommon=Общие", "TabMode=Режимы", "TabRezervAndSignal=Индикация",
                                "TabShleifs=Шлейфы", "TabRele=Реле", "TabKeys=Ключи", "TabSMS=SMS",
                                "TabSMSK=SMS-К", "TabDialGSM=GSM-дозвон", "TabPK4=IP/UDP", "TabGPRS=GPRS",
                                "TabLAN=Ethernet", "TabDebug=Текст"}));
  }

  // The settings have to be written before StartWindow, which reads them. The program path comes
  // from the argument and not from the store, so it differs from the working folder here.
  void settings_read_at_first_showing() {
    WorkFolder folder;
    platform::TParamWork stored;
    stored.ListModeOpenSave = true;
    stored.ListPathSave = folder.Path();
    platform::WriteParamWork(stored);
    ScriptedRunner runner;
    auto window = StartWindow({}, &runner, QStringLiteral("/opt/program/"));
    QCOMPARE(window->ParamWork().ProgramPath, QStringLiteral("/opt/program/"));
    QVERIFY(window->ParamWork().ListModeOpenSave);
    QCOMPARE(window->ParamWork().ListPathSave, folder.Path());
    // This test has changed settings that the whole class shares, so the set-up of initTestCase is
    // repeated.
    UseTestSettings(settings_.path());
  }

  // A settings store that is a FIFO: the window starts with the default
  // settings, says so, loads the start-up file and shows its pages, and the
  // FIFO stays as it was. Reading it would wait forever, so the start runs in
  // a child process (this program, running the test below) with a deadline.
  void settings_store_that_is_a_fifo_gives_the_defaults_with_a_notice() {
    const QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("Varnel")));
    const QByteArray fifo = QFile::encodeName(config.filePath(QStringLiteral("Varnel/ZhelvinCfg.conf")));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child copies this into XDG_CONFIG_HOME itself, inside its test, because its initTestCase
    // calls UseTestSettings first.
    environment.insert(QStringLiteral("ZHELVIN_TEST_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments select the class by its meta-object name and then one test function, so the
    // child does not run this test again.
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(metaObject()->className()), QStringLiteral("start_with_the_settings_store_prepared")});
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
      // The second wait lets the killed process end before the QProcess object is destroyed.
      child.kill();
      child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    QVERIFY2(ended, "the start-up waited on the settings store");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // An exit code of 0 is not enough, because a skipped test gives it too; the PASS line proves
    // that the function really ran.
    QVERIFY2(output.contains("PASS   : StartupTest::start_with_the_settings_store_prepared()"), output.constData());
    struct stat after {};
    // lstat looks at the entry without opening it, so it cannot block on the FIFO, and it would
    // also notice a symbolic link put in its place.
    QVERIFY(::lstat(fifo.constData(), &after) == 0 && S_ISFIFO(after.st_mode));
  }

  // Without the variable, as in an ordinary run of the class, it skips itself. In the child it
  // must set XDG_CONFIG_HOME before StartWindow, where the settings are read.
  void start_with_the_settings_store_prepared() {
    const QString configHome = qEnvironmentVariable("ZHELVIN_TEST_CONFIG_HOME");
    if (configHome.isEmpty()) QSKIP("run in a child process by the test above");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    WorkFolder folder;
    WritePlainConfig(folder.Path("config.ini"), "loaded", "1");
    ScriptedRunner runner;
    runner.Then(Press("B_Continue"));
    auto window = StartWindow({}, &runner, folder.Path());

    QCOMPARE(runner.Shown().size(), std::size_t{1});
    QCOMPARE(runner.Shown()[0].name, QStringLiteral("FormErrorMessage"));
    QVERIFY2(runner.Shown()[0].texts.contains(QStringLiteral("Файл настроек программы не является обычным файлом")) &&
                 runner.Shown()[0].texts.contains(configHome + QStringLiteral("/Varnel/ZhelvinCfg.conf")),
             qPrintable(runner.Shown()[0].texts));
    QCOMPARE(window->ParamWork().ListModeOpenSave, false);
    // With no stored path the default is the folder the program was started with.
    QCOMPARE(window->ParamWork().ListPathSave, folder.Path());
    QCOMPARE(Alias(*window), QStringLiteral("loaded"));
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
    QVERIFY(!window->grab().isNull());
  }

  // The program names the desktop entry we ship, and has its icon even where no icon theme holds it.
  void identity() {
    SetApplicationIdentity();
    // desktopFileName() carries no suffix, so it is added here to find the entry in the source
    // data folder.
    QVERIFY(QFile::exists(QStringLiteral(ZHELVIN_SOURCE_DATA_DIR "/") + QGuiApplication::desktopFileName() +
                          QStringLiteral(".desktop")));
    // An icon can exist without holding any picture; a list of sizes that is not empty shows that
    // there is something to draw.
    QVERIFY(!QApplication::windowIcon().availableSizes().isEmpty());
  }

 private:
  // Lives as long as the test object and removes its folder when destroyed, so the path stays
  // valid for every test of the class.
  QTemporaryDir settings_;
};

// The moc output is included after this line because a class with Q_OBJECT defined in a .cpp file
// needs its generated code in the same translation unit.
ZHELVIN_TEST_CLASS(StartupTest)
#include "Startup.test.moc"
