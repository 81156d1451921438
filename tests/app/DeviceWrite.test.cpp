// The device write as it keeps the panel's previous configuration: a disk of
// an armed panel is asked about, what the write would change is shown and
// confirmed, what it replaces is kept byte for byte in the history first, and
// a history that cannot be written stops the write with the disk as it was.
// Nothing on the disk is followed, and a disk that changed after its
// comparison is compared again.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "format/TextBuffer.h"
#include "format/WriteHistory.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {

QString Native(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

// The rows of the comparison dialog as "page|item|before|after", and then the answer.
test::Answer ReadComparison(QStringList& rows, const char* button) {
  return [&rows, button](QDialog& dialog) {
    dialog.show();
    const std::optional<QStringList> shown = ComparisonRows(dialog);
    if (!shown) {  // another dialog
      dialog.done(-1);
      return -1;
    }
    rows << *shown;
    return Press(button)(dialog);
  };
}

// Presses a key on the widget that has the focus in the dialog.
test::Answer Key(Qt::Key key) {
  return [key](QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    WaitActive(&dialog);
    QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(focused, key);
    return dialog.result();
  };
}

}  // namespace

class DeviceWriteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void init() {
    history_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(history_->path()));
    fixture_ = std::make_unique<WindowFixture>();
    WriteBytes(fixture_->work.Path("config.ini"), WriteConfigText(ValidConfig("Склад"_w)));
    fixture_->Start();
    QVERIFY(QDir().mkdir(fixture_->work.Path("disk")));
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
    written_ = fixture_->window->TextToSave();
  }

  // Everything of the test goes first, so that a failed test leaves nothing to the next.
  void cleanup() {
    qunsetenv("ZHELVINCFG_DISKS");
    qunsetenv("XDG_DATA_HOME");
    FinishWindow(fixture_);
    history_.reset();
  }

  // Each write keeps what it replaced byte for byte, with what replaced it,
  // and the success notice names the entry; the first write's files stay
  // whole after the second.
  void two_writes_keep_the_first_config_byte_for_byte() {
    const std::string first = "; by hand\r\n" + WriteConfigText(ValidConfig("Магазин"_w)) + "xx-unknown\r\n";
    WriteBytes(Disk("config.ini"), first);
    WriteBytes(Disk("clock.txt"), "old clock\r\n");
    WriteOnce();
    std::vector<HistoryEntry> entries = ListHistory(HistoryRoot());
    QCOMPARE(entries.size(), std::size_t{1});
    const QString firstEntry = Native(entries[0].folder);
    QCOMPARE(Bytes(firstEntry + "/config.ini"), Bytes(first));
    QCOMPARE(Bytes(firstEntry + "/clock.txt"), QByteArray("old clock\r\n"));
    QCOMPARE(Bytes(firstEntry + "/written.ini"), Bytes(Disk("config.ini")));
    QVERIFY2(fixture_->runner.Shown().back().texts.contains(QDir::toNativeSeparators(firstEntry)),
             qPrintable(fixture_->runner.Shown().back().texts));
    QCOMPARE(entries[0].panel, std::string("0000000012AB"));

    const std::string firstWritten = written_;
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("4321"));
    WriteOnce();
    entries = ListHistory(HistoryRoot());
    QCOMPARE(entries.size(), std::size_t{2});
    QCOMPARE(Native(entries[1].folder), firstEntry);
    QCOMPARE(Bytes(firstEntry + "/config.ini"), Bytes(first));
    QCOMPARE(Bytes(Native(entries[0].folder) + "/config.ini"), Bytes(firstWritten));
    QCOMPARE(Bytes(Native(entries[0].folder) + "/clock.txt"), QByteArray("PPKOP 4ZV clock file"));
  }

  // A history that cannot be written: no device write, the installer is told
  // why and where, and the disk keeps its files byte for byte.
  void a_history_not_written_stops_the_write_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("reasons");  // one of them is told
    QTest::newRow("a file in the history's place") << "file" << QStringList{"(на месте папки находится файл)"};
    // Protected by its permissions, or from the superuser by the immutable flag.
    QTest::newRow("a read-only history folder")
        << "read-only" << QStringList{"(нет разрешения на запись)", "(запись запрещена)"};
  }

  void a_history_not_written_stops_the_write() {
    QFETCH(QString, how);
    QFETCH(QStringList, reasons);
    const QString root = platform::WriteHistoryFolder();
    std::optional<ProtectedFolder> locked;
    if (how == "file") {
      QVERIFY(QDir().mkpath(QFileInfo(root).path()));
      WriteBytes(root, "not a folder");
    } else {
      QVERIFY(QDir().mkpath(root));
      locked.emplace(root.toStdString());
    }
    const std::string old = WriteConfigText(ValidConfig("Магазин"_w));
    WriteBytes(Disk("config.ini"), old);
    WriteBytes(Disk("clock.txt"), "old clock\r\n");
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("B_Write"));
    fixture_->runner.Then(Press("B_Cancel"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    const QString told = fixture_->runner.Shown().back().texts;
    QVERIFY2(told.contains(QStringLiteral("не сохранена в истории записей")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("запись в прибор не выполнена")), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(root)), qPrintable(told));
    QVERIFY2(std::any_of(reasons.begin(), reasons.end(), [&](const QString& reason) { return told.contains(reason); }),
             qPrintable(told));
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(old));
    QCOMPARE(Bytes(Disk("clock.txt")), QByteArray("old clock\r\n"));
    QCOMPARE(QDir(Disk()).entryList(QDir::Files | QDir::Hidden), QStringList({"clock.txt", "config.ini"}));
  }

  // A config.ini that cannot be read whole cannot be kept: nothing is written.
  void a_config_too_large_to_keep_stops_the_write() {
    const std::string huge(1048577, ';');
    WriteBytes(Disk("config.ini"), huge);
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("B_Cancel"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    QVERIFY2(fixture_->runner.Shown().back().texts.contains(QStringLiteral("Файл config.ini на диске прибора не прочитан")),
             qPrintable(fixture_->runner.Shown().back().texts));
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(huge));
    QCOMPARE(QDir(Disk()).entryList(QDir::Files), QStringList{"config.ini"});
  }

  // The comparison names the changed items, and only them, keys hidden;
  // "Отказаться" writes nothing and keeps nothing.
  void the_comparison_lists_exactly_the_changed_items() {
    T_Command_DEVICE onDisk = ValidConfig("Магазин"_w);
    onDisk.SetText(R_ks, 1, 1, "OTHERKEY");
    onDisk.SetValue(R_lm, 4, 2, 45);
    const std::string old = WriteConfigText(onDisk);
    WriteBytes(Disk("config.ini"), old);
    QStringList rows;
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(ReadComparison(rows, "B_Refuse"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(rows, QStringList({"Общие|Ключ шифрования конфигурации|********|********",
                                "SMS|Псевдоним|Магазин|Склад",
                                "Шлейфы|Задержка (№ 4)|45|90"}));
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{2});
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(old));
    QCOMPARE(QDir(Disk()).entryList(QDir::Files), QStringList{"config.ini"});
    QVERIFY(ListHistory(HistoryRoot()).empty());
  }

  // A panel line the program cannot carry as it stands is shown before the
  // write replaces it, so the write is never "nothing would change": the
  // line as it stands, what replaces it or that it goes.
  void lines_not_carried_are_shown_data() {
    QTest::addColumn<QString>("find");     // the start of a line of the window's own text
    QTest::addColumn<QString>("replace");  // what stands there on the panel's disk
    QTest::addColumn<QString>("row");      // the comparison's row, "@" for the window's own line
    QTest::newRow("above the range") << "lm3-" << "lm3-2.999" << "Шлейфы|строка 35: число вне допустимого диапазона, "
                                                                 "прочитано значение по умолчанию|lm3-2.999|@";
    QTest::newRow("below the range") << "lm3-" << "lm3-2.0" << "Шлейфы|строка 35: число вне допустимого диапазона, "
                                                               "прочитано значение по умолчанию|lm3-2.0|@";
    QTest::newRow("unknown command") << "ct2-" << "@\r\nqq7-1.5"
                                     << "Текст|строка 175: строка не известна программе и не прочитана|qq7-1.5|"
                                        "строка будет удалена";
    QTest::newRow("over-long text") << "oa-" << "oa-Склад на углу"
                                    << "SMS|строка 6: конец строки после значения не прочитан|oa-Склад на углу|@";
    QTest::newRow("doubled instance") << "xo-" << "xo-45\r\n@"
                                      << "Режимы|строка 49: ниже та же команда задана ещё раз, прочитана последняя|"
                                         "xo-45|@";
    QTest::newRow("list of 17 numbers") << "zn1-" << "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1"
                                        << "Шлейфы|строка 134: в списке больше 16 чисел, прочитаны первые 16|"
                                           "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1|@";
  }

  void lines_not_carried_are_shown() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, row);
    QStringList lines = platform::FromWin1251(written_).split(QStringLiteral("\r\n"));
    const auto own = std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(find); });
    QVERIFY(own != lines.end());
    const QString ownLine = own->trimmed();
    *own = QString(replace).replace(QStringLiteral("@"), ownLine);
    WriteBytes(Disk("config.ini"), platform::ToWin1251(lines.join(QStringLiteral("\r\n"))));
    QStringList rows;
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(ReadComparison(rows, "B_Write"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(rows, QStringList{QString(row).replace(QStringLiteral("@"), ownLine)});
    const QString told = fixture_->runner.Shown().back().texts;
    QVERIFY2(!told.contains(QStringLiteral("не изменились")), qPrintable(told));
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(written_));
  }

  // The values the pages mask are masked in the comparison too: a changed
  // password shows as changed, never as it was nor as it will be.
  void the_comparison_masks_what_the_pages_mask() {
    std::string old = written_;
    for (const std::string_view line : {"!!-1234", "gp1-oldpass", "gp2-my pass"}) {
      const std::size_t code = line.find('-') + 1;
      old.replace(old.find(line.substr(0, code)), code, line);
    }
    WriteBytes(Disk("config.ini"), old);
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("4321"));
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_GPRS_Password1"))->setText(QStringLiteral("newpass"));
    QStringList rows;
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(ReadComparison(rows, "B_Refuse"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(rows, QStringList({"GPRS|строка 105: конец строки после значения не прочитан|gp2-********|gp2-",
                                "Общие|Пароль удаленного управления|********|********",
                                "GPRS|Пароль (№ 1)|********|********",
                                "GPRS|Пароль (№ 2)|********|"}));
  }

  // lock.txt on the chosen disk: the armed panel's warning is asked first,
  // and only "Продолжить" goes on; Enter and Esc give up, as "Отказаться".
  void an_armed_panel_is_asked_about_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Отказаться") << 0 << false;
    QTest::newRow("Enter") << 1 << false;
    QTest::newRow("Esc") << 2 << false;
    QTest::newRow("Продолжить") << 3 << true;
  }

  void an_armed_panel_is_asked_about() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    WriteBytes(Disk("lock.txt"), "");
    const test::Answer answers[] = {Press("BitBtnCancel"), Key(Qt::Key_Return), Key(Qt::Key_Escape),
                              Press("BitBtnContinue")};
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(answers[answer]);
    if (written) fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    QVERIFY(fixture_->runner.Shown().size() >= 2);
    QCOMPARE(fixture_->runner.Shown()[1].name, QStringLiteral("FormOkMessage"));
    QVERIFY2(fixture_->runner.Shown()[1].texts.startsWith(
                 QStringLiteral("Прибор находится во взятом состоянии, редактирование параметров невозможно|"
                                "Для изменения параметров работы прибора необходимо снять его с охраны|")),
             qPrintable(fixture_->runner.Shown()[1].texts));
    QCOMPARE(QDir(Disk()).entryList(QDir::Files),
             written ? QStringList({"clock.txt", "config.ini", "lock.txt"}) : QStringList{"lock.txt"});
    if (written) QCOMPARE(Bytes(Disk("config.ini")), Bytes(written_));
  }

  // Nothing would change: no question, the installer is told, the files are
  // written. An identical file is not kept; one equal only as saved is (it
  // may hold lines the reader drops).
  void nothing_changed_is_told_data() {
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the same bytes") << "" << false;
    QTest::newRow("the same as saved") << "; by hand\r\n" << true;
  }

  void nothing_changed_is_told() {
    QFETCH(QString, extra);
    QFETCH(bool, kept);
    const std::string old = extra.toStdString() + written_;
    WriteBytes(Disk("config.ini"), old);
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{2});
    const QString told = fixture_->runner.Shown().back().texts;
    QVERIFY2(told.contains(QStringLiteral("Файлы успешно записаны в устройство|Параметры прибора не изменились")),
             qPrintable(told));
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(written_));
    QCOMPARE(Bytes(Disk("clock.txt")), QByteArray("PPKOP 4ZV clock file"));
    const std::vector<HistoryEntry> entries = ListHistory(HistoryRoot());
    QCOMPARE(entries.size(), std::size_t{kept ? 1u : 0u});
    if (kept) QCOMPARE(Bytes(Native(entries[0].folder) + "/config.ini"), Bytes(old));
  }

  // A link on the panel's disk in the place of one of its files is never
  // followed: the installer is told which, and nothing is written, on the
  // disk or where the link leads.
  void a_link_on_the_disk_is_never_followed_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("config.ini") << "config.ini";
    QTest::newRow("clock.txt") << "clock.txt";
    QTest::newRow("lock.txt") << "lock.txt";
  }

  void a_link_on_the_disk_is_never_followed() {
    QFETCH(QString, file);
    const QString outside = fixture_->work.Path("profile");
    WriteBytes(outside, "the user's own file\n");
    const std::string old = WriteConfigText(ValidConfig("Магазин"_w));
    WriteBytes(Disk("config.ini"), old);
    WriteBytes(Disk("clock.txt"), "old clock\r\n");
    QFile::remove(Disk(file));
    QVERIFY(QFile::link(outside, Disk(file)));
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("B_Cancel"));
    fixture_->window->B_SaveToDeviceClick();
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{2});
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    const QString told = fixture_->runner.Shown().back().texts;
    QVERIFY2(told.contains("Файл " + file + " на диске прибора не является обычным файлом - запись в прибор не выполнена"),
             qPrintable(told));
    QCOMPARE(Bytes(outside), QByteArray("the user's own file\n"));
    QCOMPARE(QFileInfo(Disk(file)).symLinkTarget(), outside);
    if (file != "config.ini") QCOMPARE(Bytes(Disk("config.ini")), Bytes(old));
    if (file != "clock.txt") QCOMPARE(Bytes(Disk("clock.txt")), QByteArray("old clock\r\n"));
    QVERIFY(ListHistory(HistoryRoot()).empty());
  }

  // The disk changes while the comparison is open (another stick, a second
  // window): the installer is told, the comparison is shown again with what
  // is there now, and the history keeps what the write really replaced.
  void a_disk_changed_under_the_comparison_is_compared_again() {
    WriteBytes(Disk("config.ini"), WriteConfigText(ValidConfig("Магазин"_w)));
    const std::string replaced = WriteConfigText(ValidConfig("Офис"_w));
    QStringList rows;
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then([&](QDialog& dialog) {
      WriteBytes(Disk("config.ini"), replaced);
      return ReadComparison(rows, "B_Write")(dialog);
    });
    fixture_->runner.Then(Press("B_Cancel"));
    fixture_->runner.Then(ReadComparison(rows, "B_Write"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    QStringList shown;
    for (const ShownDialog& dialog : fixture_->runner.Shown()) shown << dialog.name;
    QCOMPARE(shown, QStringList({"FormLogicalDisks", "FormCompare", "FormErrorMessage", "FormCompare", "FormOkMessage"}));
    QVERIFY2(fixture_->runner.Shown()[2].texts.contains(
                 QStringLiteral("Файлы на диске прибора изменились после сравнения - запись в прибор не выполнена")),
             qPrintable(fixture_->runner.Shown()[2].texts));
    QCOMPARE(rows, QStringList({"SMS|Псевдоним|Магазин|Склад", "SMS|Псевдоним|Офис|Склад"}));
    const std::vector<HistoryEntry> entries = ListHistory(HistoryRoot());
    QCOMPARE(entries.size(), std::size_t{1});
    QCOMPARE(Bytes(Native(entries[0].folder) + "/config.ini"), Bytes(replaced));
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(written_));
  }

 private:
  QString Disk(const QString& name = {}) const { return fixture_->work.Path("disk/") + name; }
  std::filesystem::path HistoryRoot() const { return platform::NativePath(platform::WriteHistoryFolder()); }

  // One write that changes the panel: the disk, the comparison, the notice.
  void WriteOnce() {
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("B_Write"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    written_ = fixture_->window->TextToSave();
    QCOMPARE(Bytes(Disk("config.ini")), Bytes(written_));
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormOkMessage"));
  }

  std::unique_ptr<QTemporaryDir> history_;
  std::unique_ptr<WindowFixture> fixture_;
  std::string written_;
};

ZHELVIN_TEST_CLASS(DeviceWriteTest)
#include "DeviceWrite.test.moc"
