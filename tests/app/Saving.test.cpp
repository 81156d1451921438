// Taking the configuration out of the window: saving with the proposed name,
// writing config.ini and clock.txt to the panel's disk, refusing to write a
// configuration that breaks a rule, never losing an old file to a failed
// write, and asking before edits are lost.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "format/TextBuffer.h"
#include "format/WriteHistory.h"
#include "platform/FileSystem.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"
#include "support/FileCallFaults.h"
#include "support/SmallConfigFile.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;
using test::FaultyFolder;
using test::FileSizeLimit;
using test::WriteFault;
using test::WriteFaultCase;
using test::WriteFaults;

namespace {

// A write into the disk folder of the work folder that fails the row's way.
struct FailingWrite {
  FailingWrite(const QString& folder, const std::vector<FaultyFolder::OldFile>& oldFiles, const std::string& name) {
    QFETCH(int, fault);
    how = WriteFault(fault);
    std::vector<FaultyFolder::OldFile> kept = oldFiles;
    if (how == WriteFault::TargetIsFolder) std::erase_if(kept, [&](const auto& old) { return old.name == name; });
    disk.emplace(how, folder.toStdString(), kept, name);
  }
  // Runs the write as it fails: under the size limit for that fault.
  template <typename Write>
  auto Run(Write write) {
    std::optional<FileSizeLimit> limit;
    if (how == WriteFault::SizeLimit) limit.emplace();
    return write();
  }
  WriteFault how;
  std::optional<FaultyFolder> disk;
};

void WriteFaultRows() {
  QTest::addColumn<int>("fault");
  for (const WriteFaultCase& c : WriteFaults) QTest::newRow(c.name) << int(c.fault);
}

// One row for each step of the safe write made to fail (FileSteps).
void FileStepRows() {
  QTest::addColumn<int>("step");
  for (std::size_t row = 0; row < std::size(FileSteps); ++row) QTest::newRow(FileSteps[row].name) << int(row);
}

// The files of the folder, hidden ones too: a temporary file left over shows.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool AnyShownContains(const ScriptedRunner& runner, const QString& text) {
  for (const ShownDialog& shown : runner.Shown())
    if (shown.texts.contains(text)) return true;
  return false;
}

// Answers the save dialog: remembers the proposed name, then chooses the file.
test::Answer SaveAs(const QString& fileName, QString* proposed = nullptr) {
  return [fileName, proposed](QDialog& dialog) {
    auto& files = static_cast<QFileDialog&>(dialog);
    if (proposed != nullptr) *proposed = QFileInfo(files.selectedFiles().value(0)).fileName();
    return ChooseFile(fileName)(dialog);
  };
}

}  // namespace

class SavingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    // The device writes keep their history here, not in the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(history_.path()));
  }

  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    WriteBytes(fixture_->work.Path("config.ini"), WriteConfigText(ValidConfig("Склад"_w)));
    fixture_->Start();
    // The configuration as the pages hold it once the file is read: the pages
    // store some texts in their own form (addresses with commas, say).
    const T_Command_DEVICE read = fixture_->window->MainConfig();
    fixture_->window->UnLoad_All();
    opened_ = fixture_->window->MainConfig();
    fixture_->window->MainConfig() = read;
  }

  void cleanup() {
    qunsetenv("ZHELVINCFG_DISKS");
    FinishWindow(fixture_);
    QDir(platform::WriteHistoryFolder()).removeRecursively();
  }

  // The mask of the default settings builds the name from alias and identifier.
  void save_proposes_the_mask_name_and_writes_the_text() {
    QString proposed;
    fixture_->runner.Then(SaveAs(fixture_->work.Path("saved.ini"), &proposed));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->B_SaveClick());
    QCOMPARE(proposed, QStringLiteral("DO16_Склад_0000000012AB.ini"));
    QCOMPARE(Bytes(fixture_->work.Path("saved.ini")), Bytes(WriteConfigText(opened_)));
    QVERIFY(fixture_->runner.Shown().back().texts.contains(QStringLiteral("Конфигурация сохранена")));
  }

  // The file the window leaves at the chosen path, against the bytes written out by hand.
  void saved_file_holds_the_hand_written_bytes() {
    WriteBytes(fixture_->work.Path("small.ini"), SmallConfigText());
    QVERIFY(fixture_->window->OpenConfigFile(fixture_->work.Path("small.ini"), StatusFile, {}));
    fixture_->runner.Then(SaveAs(fixture_->work.Path("saved.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->B_SaveClick());
    QCOMPARE(Bytes(fixture_->work.Path("saved.ini")), Bytes(SmallConfigSaved()));
  }

  // A broken rule stops the save before the dialog and leads to the control.
  void a_broken_rule_writes_nothing_and_leads_to_the_control() {
    fixture_->window->MainConfig().SetValue(R_rm, 2, 1, 1);
    fixture_->window->MainConfig().SetValue(R_rm, 2, 2, 0);
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!fixture_->window->B_SaveClick());
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{1});
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("E_Rele_Delay"));
    QCOMPARE(fixture_->window->findChild<QListWidget*>(QStringLiteral("L_Rele_Reles"))->currentRow(), 1);
  }

  // A default taken in the rule's dialog is saved.
  void a_default_taken_goes_on_saving() {
    fixture_->window->MainConfig().SetValue(R_el, 0, 1, 0);
    fixture_->window->Redraw_All();
    fixture_->runner.Then(Press("B_Default"));
    fixture_->runner.Then(SaveAs(fixture_->work.Path("saved.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->B_SaveClick());
    T_Command_DEVICE expected = opened_;
    expected.SetValue(R_el, 0, 1, 90);
    QCOMPARE(Bytes(fixture_->work.Path("saved.ini")), Bytes(WriteConfigText(expected)));
  }

  // A write that fails leaves an old file as it was, with the message of its case.
  void failed_writes_keep_the_old_file_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such folder") << "missing folder" << "Ошибка записи в файл - файл не может быть создан";
    QTest::newRow("write-protected folder without an old file")
        << "protected" << "Ошибка записи в файл - файл не может быть создан";
    QTest::newRow("write-protected folder with an old file")
        << "protected old" << "Ошибка записи в файл - файл не может быть записан";
  }

  void failed_writes_keep_the_old_file() {
    QFETCH(QString, how);
    QFETCH(QString, message);
    QString target = fixture_->work.Path("saved.ini");
    if (how == "missing folder") target = fixture_->work.Path("missing/saved.ini");
    const QString locked = fixture_->work.Path("locked");
    std::optional<ProtectedFolder> protection;
    if (how.startsWith("protected")) {
      QVERIFY(QDir().mkdir(locked));
      target = fixture_->work.Path("locked/saved.ini");
      if (how == "protected old") WriteBytes(target, "old");
      protection.emplace(locked.toStdString());
    }
    fixture_->runner.Then(SaveAs(target));
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!fixture_->window->B_SaveClick());
    QVERIFY(fixture_->runner.Shown().back().texts.contains(message));
    if (how.startsWith("protected")) {
      protection.reset();
      QCOMPARE(QDir(locked).entryList(QDir::Files), how == "protected old" ? QStringList{"saved.ini"} : QStringList{});
      if (how == "protected old") QCOMPARE(Bytes(target), QByteArray("old"));
    }
  }

  // A plain text is saved only under a name that opens as plain text: a
  // ".cry" name is refused and the dialog asks again, proposing ".ini" after it.
  void a_name_that_opens_enciphered_is_asked_again_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");  // empty when the dialog is asked again
    QTest::newRow("cry") << "saved.cry" << "";
    QTest::newRow("CRY") << "SAVED.CRY" << "";
    QTest::newRow("Cry") << "Склад.Cry" << "";
    QTest::newRow("ini after cry") << "saved.cry.ini" << "saved.cry.ini";
    QTest::newRow("crypt") << "saved.crypt" << "saved.crypt";
    QTest::newRow("gsm") << "saved.gsm" << "saved.gsm";
  }

  void a_name_that_opens_enciphered_is_asked_again() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    const bool refused = saved.isEmpty();
    QString proposedAgain;
    fixture_->runner.Then(SaveAs(fixture_->work.Path(chosen)));
    if (refused) {
      fixture_->runner.Then(Press("B_Cancel"));
      fixture_->runner.Then(SaveAs(fixture_->work.Path(chosen + ".ini"), &proposedAgain));
      saved = chosen + ".ini";
    }
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->B_SaveClick());

    QVERIFY(!QFile::exists(fixture_->work.Path(chosen)) || !refused);
    QCOMPARE(Bytes(fixture_->work.Path(saved)), Bytes(WriteConfigText(opened_)));
    if (refused) {
      QCOMPARE(proposedAgain, chosen + ".ini");
      QCOMPARE(fixture_->runner.Shown()[1].name, QStringLiteral("FormErrorMessage"));
      QVERIFY2(fixture_->runner.Shown()[1].texts.contains(QStringLiteral("открывается как шифрованный")),
               qPrintable(fixture_->runner.Shown()[1].texts));
    }
    // What was saved opens again, as plain text.
    fixture_->runner.Clear();
    QVERIFY(fixture_->window->OpenConfigFile(fixture_->work.Path(saved), StatusFile, {}));
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{0});
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), std::string("Склад"_w));
  }

  void cancelling_the_second_asking_writes_nothing() {
    fixture_->runner.Then(SaveAs(fixture_->work.Path("saved.cry")));
    fixture_->runner.Then(Press("B_Cancel"));
    fixture_->runner.Then([](QDialog&) { return int{QDialog::Rejected}; });
    QVERIFY(!fixture_->window->B_SaveClick());
    QCOMPARE(QDir(fixture_->work.Path()).entryList(QDir::Files), QStringList{"config.ini"});
  }

  // A write that fails for real keeps the old file byte for byte, leaves no
  // temporary file, shows the error and no success, and the edit still counts
  // as unsaved: closing asks about it.
  void failed_saves_keep_the_old_file_and_the_edits_data() { WriteFaultRows(); }

  void failed_saves_keep_the_old_file_and_the_edits() {
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("12345"));
    FailingWrite write(fixture_->work.Path("disk"), {{"saved.ini", "old"}}, "saved.ini");
    if (!write.disk->Unavailable().empty()) QSKIP(write.disk->Unavailable().c_str());
    fixture_->runner.Then(SaveAs(QString::fromStdString(write.disk->Target())));
    fixture_->runner.Then(Press("B_Cancel"));
    QVERIFY(!write.Run([&] { return fixture_->window->B_SaveClick(); }));
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    // The old file is there: its own message, and a hint at the free space the new one needs beside it.
    QVERIFY(fixture_->runner.Shown().back().texts.endsWith(
        QStringLiteral("Ошибка записи в файл - файл не может быть записан|Рекомендация:|"
                       "Проверьте отсутствие запрета записи и наличие свободного места")));
    QVERIFY(!AnyShownContains(fixture_->runner, QStringLiteral("Конфигурация сохранена")));
    QCOMPARE(QString::fromStdString(write.disk->Changes()), QString());
    fixture_->runner.Then(Press("B_KeepEdits"));
    QVERIFY(!fixture_->window->close());
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("MessageSaveEdits"));
  }

  // A failure at each step of the safe write: until the renaming the old
  // file is as it was and the edits still unsaved; after it the file holds
  // them (closing asks nothing), and the message says the disk did not
  // confirm it. A mode the disk cannot hold stops nothing.
  void each_failing_step_of_a_save_is_told_data() { FileStepRows(); }

  void each_failing_step_of_a_save_is_told() {
    QFETCH(int, step);
    const FileStepCase& c = FileSteps[step];
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("12345"));
    const QString disk = fixture_->work.Path("disk");
    QVERIFY(QDir().mkdir(disk));
    WriteBytes(disk + "/saved.ini", "old");
    fixture_->runner.Then(SaveAs(disk + "/saved.ini"));
    fixture_->runner.Then(Press(c.outcome == StepOutcome::Written ? "BitBtnContinue" : "B_Cancel"));
    {
      const FileCallFaults faults(disk.toStdString(), c);
      QCOMPARE(fixture_->window->B_SaveClick(), c.outcome == StepOutcome::Written);
      QVERIFY(faults.Reached());
    }
    const QString expected[] = {
        "Ошибка записи в файл - файл не может быть записан|Рекомендация:|"
        "Проверьте отсутствие запрета записи и наличие свободного места",
        "Операция выполнена|Конфигурация сохранена",
        "Конфигурация записана в файл, но диск не подтвердил запись|Рекомендация:|"
        "Проверьте диск и сохраненный файл, прежде чем переносить конфигурацию в прибор",
    };
    QVERIFY2(fixture_->runner.Shown().back().texts.contains(expected[int(c.outcome)]),
             qPrintable(fixture_->runner.Shown().back().texts));
    T_Command_DEVICE edited = opened_;
    edited.SetText(R_Password, 0, 1, "12345");
    QCOMPARE(Bytes(disk + "/saved.ini"),
             c.outcome == StepOutcome::Unchanged ? QByteArray("old") : Bytes(WriteConfigText(edited)));
    QCOMPARE(FilesIn(disk), QStringList{"saved.ini"});
    const std::size_t shown = fixture_->runner.Shown().size();
    if (c.outcome == StepOutcome::Unchanged) fixture_->runner.Then(Press("B_KeepEdits"));
    QCOMPARE(fixture_->window->close(), c.outcome != StepOutcome::Unchanged);
    QCOMPARE(fixture_->runner.Shown().size(), shown + (c.outcome == StepOutcome::Unchanged ? 1 : 0));
  }

  // The same on the panel's disk: until the renaming its config.ini and
  // clock.txt are as they were and the history keeps nothing; after it the
  // history keeps what config.ini held, and the message names the entry.
  void each_failing_step_of_a_device_write_is_told_data() { FileStepRows(); }

  void each_failing_step_of_a_device_write_is_told() {
    QFETCH(int, step);
    const FileStepCase& c = FileSteps[step];
    const QString disk = fixture_->work.Path("disk");
    QVERIFY(QDir().mkdir(disk));
    WriteBytes(disk + "/config.ini", "oa-Old\r\n");
    WriteBytes(disk + "/clock.txt", "old clock\r\n");
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(disk));
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("B_Write"));
    fixture_->runner.Then(Press(c.outcome == StepOutcome::Written ? "BitBtnContinue" : "B_Cancel"));
    {
      const FileCallFaults faults(disk.toStdString(), c);
      fixture_->window->B_SaveToDeviceClick();
      QVERIFY(faults.Reached());
    }
    const std::vector<HistoryEntry> history = ListHistory(platform::NativePath(platform::WriteHistoryFolder()));
    QCOMPARE(history.size(), std::size_t{c.outcome == StepOutcome::Unchanged ? 0u : 1u});
    if (!history.empty())
      QCOMPARE(Bytes(QString::fromStdString((history[0].folder / "config.ini").string())), QByteArray("oa-Old\r\n"));
    const QString shown = fixture_->runner.Shown().back().texts;
    const QString expected[] = {
        "Ошибка записи в файл - файл не может быть записан|",
        "Операция выполнена|Файлы успешно записаны в устройство|",
        "Конфигурация записана в устройство, но диск не подтвердил запись|Рекомендация:|"
        "Проверьте диск и файл config.ini на нем, прежде чем передавать конфигурацию прибору; "
        "файл часов clock.txt не записан. Прежняя конфигурация прибора сохранена в истории записей:",
    };
    QVERIFY2(shown.contains(expected[int(c.outcome)]), qPrintable(shown));
    if (c.outcome == StepOutcome::Unconfirmed)
      QVERIFY2(shown.contains(QDir::toNativeSeparators(QString::fromStdString(history[0].folder.string()))),
               qPrintable(shown));
    QCOMPARE(Bytes(disk + "/config.ini"),
             c.outcome == StepOutcome::Unchanged ? QByteArray("oa-Old\r\n") : Bytes(WriteConfigText(opened_)));
    QCOMPARE(Bytes(disk + "/clock.txt"),
             c.outcome == StepOutcome::Written ? QByteArray("PPKOP 4ZV clock file") : QByteArray("old clock\r\n"));
    QCOMPARE(FilesIn(disk), QStringList({"clock.txt", "config.ini"}));
  }

  // A device write whose config.ini fails keeps both old files: no clock
  // file follows a configuration that is not wholly in place, and the history
  // keeps no entry of a write that never was. Under the size limit the
  // history's own copy fails first, which stops the write as well; a folder
  // in config.ini's place is refused before anything is written.
  void failed_device_writes_keep_both_files_data() { WriteFaultRows(); }

  void failed_device_writes_keep_both_files() {
    FailingWrite write(fixture_->work.Path("disk"), {{"config.ini", "old config"}, {"clock.txt", "old clock\r\n"}},
                       "config.ini");
    if (!write.disk->Unavailable().empty()) QSKIP(write.disk->Unavailable().c_str());
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
    fixture_->runner.Then(Press("BtnOK"));
    // A config.ini in place is compared with what would replace it.
    if (write.how != WriteFault::TargetIsFolder) fixture_->runner.Then(Press("B_Write"));
    fixture_->runner.Then(Press("B_Cancel"));
    write.Run([&] { fixture_->window->B_SaveToDeviceClick(); });
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormErrorMessage"));
    const QString told = write.how == WriteFault::SizeLimit        ? QStringLiteral("не сохранена в истории записей")
                         : write.how == WriteFault::TargetIsFolder ? QStringLiteral("не является обычным файлом")
                                                                   : QStringLiteral("Ошибка записи в файл");
    QVERIFY2(fixture_->runner.Shown().back().texts.contains(told), qPrintable(fixture_->runner.Shown().back().texts));
    QVERIFY(!AnyShownContains(fixture_->runner, QStringLiteral("Файлы успешно записаны в устройство")));
    QCOMPARE(QString::fromStdString(write.disk->Changes()), QString());
    QVERIFY(ListHistory(platform::NativePath(platform::WriteHistoryFolder())).empty());
  }

  // The configuration is on the disk but the clock file is not: the installer
  // is told, since the panel then keeps a wrong clock.
  void a_clock_file_not_written_is_told() {
    QVERIFY(QDir().mkpath(fixture_->work.Path("disk")));
    WriteBytes(fixture_->work.Path("disk/clock.txt"), "old clock");
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
    fixture_->runner.Then(Press("BtnOK"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    {
      // A file is protected as a folder is: its permissions, or the immutable flag.
      const ProtectedFolder clock(fixture_->work.Path("disk/clock.txt").toStdString());
      fixture_->window->B_SaveToDeviceClick();
    }
    QCOMPARE(Bytes(fixture_->work.Path("disk/config.ini")), Bytes(WriteConfigText(opened_)));
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormOkMessage"));
    QVERIFY(fixture_->runner.Shown().back().texts.startsWith(
        QStringLiteral("Конфигурация записана в устройство|"
                       "Файл часов clock.txt не записан - часы прибора не будут установлены")));
    QCOMPARE(Bytes(fixture_->work.Path("disk/clock.txt")), QByteArray("old clock"));
  }

  // The device write replaces both files on the chosen disk; the clock file holds its text alone.
  void device_write_replaces_config_and_clock() {
    QVERIFY(QDir().mkdir(fixture_->work.Path("disk")));
    WriteBytes(fixture_->work.Path("disk/config.ini"), "old config");
    WriteBytes(fixture_->work.Path("disk/clock.txt"), "old clock\r\n");
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
    QString lines;
    fixture_->runner.Then([&lines](QDialog& dialog) {
      dialog.show();
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ListBoxDisks"));
      for (int row = 0; row < list->count(); ++row) lines += list->item(row)->text() + '|';
      return Press("BtnOK")(dialog);
    });
    fixture_->runner.Then(Press("B_Write"));
    fixture_->runner.Then(Press("BitBtnContinue"));
    fixture_->window->B_SaveToDeviceClick();
    QVERIFY(lines.contains(QStringLiteral("Disk ") + QDir::cleanPath(fixture_->work.Path("disk")) + QStringLiteral(" [сменный диск]|")));
    QCOMPARE(Bytes(fixture_->work.Path("disk/config.ini")), Bytes(WriteConfigText(opened_)));
    QCOMPARE(Bytes(fixture_->work.Path("disk/clock.txt")), QByteArray("PPKOP 4ZV clock file"));
    QVERIFY(fixture_->runner.Shown().back().texts.contains(QStringLiteral("Файлы успешно записаны в устройство")));
  }

  void refusing_the_disk_writes_nothing() {
    QVERIFY(QDir().mkdir(fixture_->work.Path("disk")));
    qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
    fixture_->runner.Then(Press("BtnCancel"));
    fixture_->window->B_SaveToDeviceClick();
    QVERIFY(QDir(fixture_->work.Path("disk")).isEmpty());
  }

  // Browsing asks nothing; an edit is asked about, and "cancel" keeps the window and the edit.
  void closing_asks_only_when_edits_would_be_lost() {
    auto* pages = fixture_->window->findChild<QTabWidget*>(QStringLiteral("PagesParam"));
    for (int page = 0; page < PageCount; ++page) pages->setCurrentWidget(fixture_->window->Page(PageId(page)));
    QVERIFY(fixture_->window->close());
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{0});

    fixture_->window->show();
    auto* password = fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"));
    password->setText(QStringLiteral("12345"));
    fixture_->runner.Then(Press("B_KeepEdits"));
    QVERIFY(!fixture_->window->close());
    QVERIFY(fixture_->window->isVisible());
    QCOMPARE(password->text(), QStringLiteral("12345"));
    fixture_->runner.Then(Press("B_DiscardEdits"));
    QVERIFY(fixture_->window->close());
  }

  // The question's answers in our own words, not the toolkit's.
  void the_edits_question_answers_in_our_words() {
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("12345"));
    QStringList answers;
    fixture_->runner.Then([&answers](QDialog& dialog) {
      dialog.show();
      for (const char* name : {"B_SaveEdits", "B_DiscardEdits", "B_KeepEdits"}) {
        const auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
        answers << (button != nullptr && button->isVisible() ? button->text() : QStringLiteral("<none>"));
      }
      return Press("B_KeepEdits")(dialog);
    });
    QVERIFY(!fixture_->window->close());
    QCOMPARE(answers, QStringList({"Сохранить", "Не сохранять", "Отмена"}));
  }

  // Saving from the question goes on closing only when the file was written.
  void saving_from_the_question_then_closing() {
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("12345"));
    fixture_->runner.Then(Press("B_SaveEdits"));
    fixture_->runner.Then(SaveAs(fixture_->work.Path("kept.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->close());
    T_Command_DEVICE expected = opened_;
    expected.SetText(R_Password, 0, 1, "12345");
    QCOMPARE(Bytes(fixture_->work.Path("kept.ini")), Bytes(WriteConfigText(expected)));
  }

  // The print button stays hidden; Ctrl+P takes the pages back and asks for
  // the printer. Cancelled, it prints nothing; the identifier is grouped for
  // the sheet alone, the configuration keeps it as stored.
  void ctrl_p_shows_the_print_dialog() {
    QVERIFY(fixture_->window->findChild<QWidget*>(QStringLiteral("B_Print"))->isHidden());
    fixture_->runner.Then([](QDialog&) { return int{ModalCancel}; });
    QTest::keyClick(fixture_->window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("PrintDialog1"));
    QCOMPARE(fixture_->window->MainConfig().Text(R_gi, 0, 1), std::string("0000000012AB"));
  }

  // Open a real file, edit on several pages, save, and read the saved text line by line.
  void open_edit_on_several_pages_save() {
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("54321"));
    fixture_->window->findChild<QCheckBox*>(QStringLiteral("CB_Mode_LogEnable"))->click();
    auto* loops = fixture_->window->findChild<QListWidget*>(QStringLiteral("L_Shleif_Shleifs"));
    fixture_->window->GotoItem(fixture_->window->Page(PageShleifs), nullptr);
    QTest::mouseClick(loops->viewport(), Qt::LeftButton, {}, loops->visualItemRect(loops->item(2)).center());
    TypeText(fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Shleif_Name")), QStringLiteral("Окно"));
    fixture_->runner.Then(SaveAs(fixture_->work.Path("edited.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    QVERIFY(fixture_->window->B_SaveClick());

    T_Command_DEVICE expected = opened_;
    expected.SetText(R_Password, 0, 1, "54321");
    expected.SetValue(R_lf, 0, 1, expected.Value(R_lf, 0, 1) == 1 ? 0 : 1);
    expected.SetText(R_la, 3, 1, std::string("Окно"_w));
    const QStringList saved = platform::FromWin1251(Bytes(fixture_->work.Path("edited.ini")).toStdString()).split("\r\n");
    const QStringList wanted = platform::FromWin1251(WriteConfigText(expected)).split("\r\n");
    QCOMPARE(saved.size(), wanted.size());
    for (int line = 0; line < saved.size(); ++line) QCOMPARE(saved[line], wanted[line]);
  }

 private:
  QTemporaryDir history_;
  std::unique_ptr<WindowFixture> fixture_;
  T_Command_DEVICE opened_;
};

ZHELVIN_TEST_CLASS(SavingTest)
#include "Saving.test.moc"
