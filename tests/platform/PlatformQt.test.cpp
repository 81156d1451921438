// The window's layer over Qt: Windows-1251 text at the edge, the settings
// store with its defaults, and the file-system questions.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/ParamWork.h"
#include "platform/Win1251.h"
#include "support/WriteFaults.h"

using namespace zhelvin;
using namespace zhelvin::platform;

namespace {

// The file dates below are in the Russian short form on an English system:
// the time category is set before Qt first reads it.
[[maybe_unused]] const bool EnglishDates = [] {
  ::unsetenv("LC_ALL");
  // LC_ALL outranks LC_TIME, so it is removed first; otherwise this setting would have no effect
  // in an environment that has LC_ALL. The lambda runs while static objects are initialized,
  // before main, and the variable is there just to make that happen.
  return ::setenv("LC_TIME", "en_US.UTF-8", 1) == 0;
}();

// What the check answers, run in a child process that must end within ten
// seconds: a store read that waits on a FIFO fails the test instead of
// hanging it. "<stopped>" when the child had to be stopped.
QString InBoundedChild(const std::function<QString()>& check) {
  // By the convention of pipe, ends[0] is the reading end and ends[1] the writing end. The child
  // keeps the second, the parent the first, and each closes the other.
  int ends[2];
  if (::pipe(ends) != 0) return QStringLiteral("<no pipe>");
  const pid_t child = ::fork();
  // The child must never return from this function, or a second process would carry on with the
  // remaining tests. It leaves through _exit, which runs no destructors, so the parent's temporary
  // folders, copied into the child by fork, are not deleted under the parent.
  if (child == 0) {
    ::close(ends[0]);
    const QByteArray answer = check().toUtf8();
    // One write is enough for the short answers used here. They fit in the pipe's buffer, so the
    // child can finish before the parent, which first waits for its end, reads anything.
    const bool whole = ::write(ends[1], answer.constData(), static_cast<size_t>(answer.size())) == answer.size();
    ::_exit(whole ? 0 : 1);
  }
  ::close(ends[1]);
  // The steady clock keeps the limit at ten seconds even if the system time is changed during the
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  bool stopped = false;
  // With WNOHANG, waitpid returns 0 while the child still runs, its process id once it has ended,
  // and -1 on an error. The last two both end the loop.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    // After the kill, the second waitpid blocks until the child is really gone and collects it, so
    // no zombie process stays behind.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      stopped = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  QByteArray answer;
  char buffer[256];
  // The loop ends when read returns 0, which needs every writing end to be closed: the child's
  // went with the process, and the parent closed its own above. If the parent kept that copy open,
  // this read would wait forever.
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
  ::close(ends[0]);
  // A stopped child is reported as such whatever it managed to write, so a partial answer cannot
  // pass for a complete one.
  return stopped ? QStringLiteral("<stopped>") : QString::fromUtf8(answer);
}

// The change applies to the whole process and lasts until the next call, so a test that redirects
// a variable for its own use has to put it back. File name encoding keeps non-ASCII paths usable.
void SetEnvironment(const char* name, const QString& value) { qputenv(name, QFile::encodeName(value)); }

}  // namespace

// Tests the platform functions against real files in temporary folders. The tests share one
// settings store, found through XDG_CONFIG_HOME: it is pointed at a temporary folder once, and the
// store file is removed before each test and each data row, so every one of them starts with
// nothing stored. Tests of odd stored values write them directly with QSettings and read them back
// through ReadParamWork. Tests that change the environment or the default locale undo it before a
// check can end them, or do it in a child process.
class PlatformQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once, before the first init. The order matters: init deletes the store that
  // the environment names, which without this line would be that of the user running the tests.
  void initTestCase() { SetEnvironment("XDG_CONFIG_HOME", settings_.path()); }
  // Qt Test runs this before each data row too, not just before each function. The result is
  // ignored because the file is often not there yet.
  void init() { QFile::remove(ParamWorkStoreName()); }

  void every_byte_survives_the_round_trip() {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. The string includes the zero byte, so a conversion that stopped at a terminator would
    // fail here.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    QCOMPARE(ToWin1251(FromWin1251(all)), all);
  }

  // The window converts as the core and the tool do, byte for byte, with no
  // converter of Qt's: 0x98, which Windows-1251 leaves unassigned, is U+FFFD.
  void every_byte_converts_as_in_the_core() {
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t character = cp1251::ToCodePoint(static_cast<unsigned char>(byte));
      const std::string bytes(1, static_cast<char>(byte));
      // The explicit length of 1 matters for byte 0: its code point is 0, which must give a string
      // of one character, not an empty one.
      QCOMPARE(FromWin1251(bytes), QString::fromUcs4(&character, 1));
      // The way back holds for 0x98 as well: it becomes U+FFFD, and U+FFFD gives 0x98 again.
      QCOMPARE(Win1251Code(character), byte);
    }
    QCOMPARE(FromWin1251("\x98\xA8\x88\xFF"), QStringLiteral("\uFFFDЁ€я"));
    QCOMPARE(ToWin1251(QStringLiteral("\uFFFD")), std::string("\x98"));
  }

  void codes_of_characters_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("code");
    // A code of -1 means that Windows-1251 has no such character. The sharp s is a telling case:
    // its Latin-1 code is 0xDF, which in Windows-1251 is "Я", so passing Latin-1 codes through
    // would give 0xDF instead of -1.
    QTest::newRow("latin") << "A" << 65;
    QTest::newRow("capital ya") << "Я" << 0xDF;
    QTest::newRow("small yo") << "ё" << 0xB8;
    QTest::newRow("euro") << "€" << 0x88;
    QTest::newRow("numero") << "№" << 0xB9;
    QTest::newRow("sharp s") << "ß" << -1;
    QTest::newRow("emoji") << "😀" << -1;
  }

  void codes_of_characters() {
    QFETCH(QString, character);
    QFETCH(int, code);
    // The emoji takes two UTF-16 units in a QString; toUcs4 joins them, so the function gets one
    // whole code point.
    QCOMPARE(Win1251Code(character.toUcs4().front()), code);
  }

  void characters_without_code_become_question_marks() {
    // One question mark stands for one character, not for one UTF-16 unit: the emoji's surrogate
    // pair gives a single "?", so the four characters become four bytes.
    QCOMPARE(ToWin1251(QStringLiteral("Aß😀Я")), std::string("A??\xDF"));
    QCOMPARE(FromWin1251("\xCA\xEB\xFE\xF7"), QStringLiteral("Ключ"));
  }

  void settings_missing_give_the_defaults() {
    // Nothing is stored at this point, since init has removed the file. The program's folder is
    // new, writable and not laid out as an installed one, which is why it is also expected as the
    // list folder.
    const QTemporaryDir program;
    const QString programPath = program.path() + QLatin1Char('/');
    const TParamWork settings = ReadParamWork(programPath);
    QCOMPARE(settings.ProgramPath, programPath);
    QCOMPARE(settings.ListPathSave, programPath);
    QCOMPARE(settings.ListModeOpenSave, false);
    QCOMPARE(settings.MaskMode, true);
    QCOMPARE(settings.MaskPref, QStringLiteral("DO16"));
    QCOMPARE(settings.MaskDelim1 + settings.MaskDelim2 + settings.MaskDelim3, QStringLiteral("___"));
    QCOMPARE(settings.MaskSuff, QString());
    QCOMPARE(settings.MaskIdent, (std::array<int, 4>{1, 2, 3, 4}));
  }

  void settings_stored_are_read_back() {
    // Each field set here differs from the default checked in the test above, so a field that was
    // not stored or not read would show. The Cyrillic letters also check that non-ASCII text
    // survives the store.
    TParamWork stored;
    stored.ListModeOpenSave = true;
    stored.ListPathSave = QStringLiteral("/data/Склад/");
    stored.MaskMode = false;
    stored.MaskPref = QStringLiteral("Пр");
    stored.MaskDelim1 = QStringLiteral("-");
    stored.MaskDelim2 = QStringLiteral("+");
    stored.MaskDelim3 = QStringLiteral("=");
    stored.MaskSuff = QStringLiteral("s");
    stored.MaskIdent = {0, 2, 0, 3};
    QVERIFY(WriteParamWork(stored));
    const TParamWork read = ReadParamWork(QStringLiteral("/p/"));
    QCOMPARE(read.ListModeOpenSave, true);
    QCOMPARE(read.ListPathSave, stored.ListPathSave);
    QCOMPARE(read.MaskMode, false);
    QCOMPARE(read.MaskPref + read.MaskDelim1 + read.MaskDelim2 + read.MaskDelim3 + read.MaskSuff,
             QStringLiteral("Пр-+=s"));
    QCOMPARE(read.MaskIdent, stored.MaskIdent);
  }

  void unusable_stored_values_read_as_defaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    // The three result columns are checked in every row, so a bad value under one name must also
    // leave the other two settings at their defaults: 2, true and false.
    QTest::addColumn<int>("kindOfElement2");
    QTest::addColumn<bool>("maskMode");
    QTest::addColumn<bool>("listMode");
    QTest::newRow("kind 7") << "MaskIdent2" << QVariant(7) << 2 << true << false;
    QTest::newRow("kind -1") << "MaskIdent2" << QVariant(-1) << 2 << true << false;
    QTest::newRow("kind not a number") << "MaskIdent2" << QVariant("x") << 2 << true << false;
    QTest::newRow("kind 0 is kept") << "MaskIdent2" << QVariant(0) << 0 << true << false;
    // The two flags treat bad values differently. The mask flag is off for 0 and stays on for 5;
    // the list flag is on for 5 but falls back to off for text that is no number.
    QTest::newRow("mask off only by 0") << "MaskMode" << QVariant(0) << 2 << false << false;
    QTest::newRow("mask flag 5") << "MaskMode" << QVariant(5) << 2 << true << false;
    QTest::newRow("list flag 5") << "ListModeOpenSave" << QVariant(5) << 2 << true << true;
    QTest::newRow("list flag not a number") << "ListModeOpenSave" << QVariant("yes") << 2 << true << false;
  }

  void unusable_stored_values_read_as_defaults() {
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(int, kindOfElement2);
    QFETCH(bool, maskMode);
    QFETCH(bool, listMode);
    // Store() gives a temporary QSettings, destroyed at the end of this statement; its destructor
    // writes the pending change, so the read below finds it.
    Store().setValue(name, value);
    const TParamWork read = ReadParamWork(QStringLiteral("/p/"));
    // The stored names count the elements from 1 and the array counts from 0, so MaskIdent2 is
    // found at index 1.
    QCOMPARE(read.MaskIdent[1], kindOfElement2);
    QCOMPARE(read.MaskMode, maskMode);
    QCOMPARE(read.ListModeOpenSave, listMode);
  }

  void text_stored_as_a_list_reads_as_default() {
    // QSettings also reads an unquoted comma in an INI value as a list separator, so a prefix
    // edited by hand to "a, b" arrives in this form. A list of two has no single string value, and
    // the default is expected rather than an empty prefix.
    Store().setValue(QStringLiteral("MaskPref"), QStringList{"a", "b"});
    Store().sync();
    QCOMPARE(ReadParamWork(QStringLiteral("/p/")).MaskPref, QStringLiteral("DO16"));
  }

  void list_folder_read_with_its_trailing_separator() {
    Store().setValue(QStringLiteral("ListPathSave"), QStringLiteral("/data"));
    Store().sync();
    QCOMPARE(ReadParamWork(QStringLiteral("/p/")).ListPathSave, QStringLiteral("/data/"));
  }

  void unwritable_store_is_reported() {
    TParamWork stored;
    // This first write has to succeed, so that the failure below can be put down to the blocked
    // folder alone.
    QVERIFY(WriteParamWork(stored));
    // A file where the store's folder should be stops even the superuser.
    QTemporaryDir blocked;
    QFile file(blocked.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    SetEnvironment("XDG_CONFIG_HOME", file.fileName());
    // The result is kept and checked after the environment is restored. A failing QVERIFY returns
    // from the function at once, and would leave the later tests with the blocked folder.
    const bool written = WriteParamWork(stored);
    SetEnvironment("XDG_CONFIG_HOME", settings_.path());
    QVERIFY(!written);
    QVERIFY(ParamWorkStoreName().startsWith(settings_.path()));
  }

  // The store is the one file in the user's configuration folder that
  // QSettings uses for the program, so that settings stored before are kept.
  void store_in_the_users_configuration_folder() {
    // The name is compared both with a fixed path and with what QSettings works out by itself, so
    // a change on either side is noticed.
    QCOMPARE(ParamWorkStoreName(), settings_.path() + QStringLiteral("/Varnel/ZhelvinCfg.conf"));
    QCOMPARE(ParamWorkStoreName(), QSettings(QStringLiteral("Varnel"), QStringLiteral("ZhelvinCfg")).fileName());
  }

  // A store that is no regular file is never opened: the defaults are read,
  // nothing is written over it, and it is told to be unusable. Reading a FIFO
  // would wait forever, so each case runs in a child process.
  void store_that_is_no_regular_file_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");  // the prefix read, whether usable, whether written
    QTest::newRow("nothing yet") << "nothing" << "DO16 usable written";
    QTest::newRow("regular file") << "file" << "Pr usable written";
    QTest::newRow("link to a regular file") << "link to file" << "Pr usable written";
    QTest::newRow("FIFO") << "fifo" << "DO16 unusable refused";
    QTest::newRow("link to a FIFO") << "link to fifo" << "DO16 unusable refused";
    QTest::newRow("folder") << "folder" << "DO16 unusable refused";
    // The store itself is a good file here, so its prefix is still read; it is the lock file
    // beside it, needed for writing, that makes the store unusable.
    QTest::newRow("FIFO as the lock file") << "fifo lock" << "Pr unusable refused";
  }

  void store_that_is_no_regular_file() {
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    // This test has a folder of its own, and the environment is pointed at it in the child alone.
    // The parent's setting stays as it was and needs no restoring.
    const QTemporaryDir config;
    const QString store = config.path() + QStringLiteral("/Varnel/ZhelvinCfg.conf");
    const QString target = config.filePath(QStringLiteral("target"));
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("Varnel")));
    // QSettings keeps names without a group in the [General] section of an INI file. The prefix
    // differs from the default "DO16", so the answer tells whether the file was read.
    const QByteArray stored = "[General]\nMaskPref=Pr\n";
    auto makeFifo = [](const QString& name) { return ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0; };
    auto writeStored = [&stored](const QString& name) {
      QFile file(name);
      return file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size();
    };
    if (kind == "file" || kind == "fifo lock") QVERIFY(writeStored(store));
    if (kind == "link to file") QVERIFY(writeStored(target) && QFile::link(target, store));
    if (kind == "fifo") QVERIFY(makeFifo(store));
    if (kind == "link to fifo") QVERIFY(makeFifo(target) && QFile::link(target, store));
    if (kind == "folder") QVERIFY(QDir(config.path()).mkdir(QStringLiteral("Varnel/ZhelvinCfg.conf")));
    if (kind == "fifo lock") QVERIFY(makeFifo(store + QStringLiteral(".lock")));
    struct stat before {};
    // lstat looks at the link itself rather than at its target, so a link later replaced by a
    // plain file would be noticed. The comparison also confirms that the row's setup worked:
    // something is there in every row except "nothing".
    QCOMPARE(::lstat(QFile::encodeName(store).constData(), &before) == 0, kind != "nothing");

    // The read comes first because a successful write would replace the stored prefix that it
    // reports. A child that hangs gives "<stopped>", which matches no expected answer.
    const QString read = InBoundedChild([&config] {
      SetEnvironment("XDG_CONFIG_HOME", config.path());
      const TParamWork settings = ReadParamWork(config.path() + QLatin1Char('/'));
      const bool usable = ParamWorkStoreUsable();
      const bool written = WriteParamWork(TParamWork{});
      return settings.MaskPref + (usable ? " usable" : " unusable") + (written ? " written" : " refused");
    });
    QCOMPARE(read, answer);

    // What is there stays what it is (a link still leads to its file), and
    // what is refused is not even replaced.
    struct stat after {};
    if (kind != "nothing") {
      QVERIFY(::lstat(QFile::encodeName(store).constData(), &after) == 0);
      QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
      // The inode is compared just for refused writes: a successful one may put a new file in the
      // old one's place, which changes the number while the file type stays the same.
      if (answer.endsWith("refused")) QCOMPARE(after.st_ino, before.st_ino);
    }
  }

  // The program's own folder is the list folder only where the user can
  // write and the program is not installed (its pictures in PREFIX/share, as
  // /usr/bin's, which the superuser may write); elsewhere the user's
  // documents folder (or home) stands in for it.
  void list_folder_in_the_program_folder_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("protectedProgram");
    QTest::addColumn<QString>("stored");     // "" none, "program", "program link" or "other"
    QTest::addColumn<bool>("documents");     // the home folder has a documents folder
    QTest::addColumn<QString>("listFolder");  // "program", "documents", "home" or "other"
    QTest::newRow("default, writable") << false << false << "" << true << "program";
    QTest::newRow("default, protected") << false << true << "" << true << "documents";
    QTest::newRow("default, protected, no documents") << false << true << "" << false << "home";
    QTest::newRow("stored program folder, protected") << false << true << "program" << true << "documents";
    QTest::newRow("stored link to it, protected") << false << true << "program link" << true << "documents";
    QTest::newRow("stored program folder, writable") << false << false << "program" << true << "program";
    QTest::newRow("another stored folder") << false << true << "other" << true << "other";
    QTest::newRow("installed, writable") << true << false << "" << true << "documents";
    QTest::newRow("installed, stored program folder, writable") << true << false << "program" << true << "documents";
    QTest::newRow("installed, another stored folder") << true << false << "other" << true << "other";
  }

  void list_folder_in_the_program_folder() {
    QFETCH(bool, installed);
    QFETCH(bool, protectedProgram);
    QFETCH(QString, stored);
    QFETCH(bool, documents);
    QFETCH(QString, listFolder);
    const QTemporaryDir home;
    // The member's initializer runs before the constructor's body, so the old HOME is saved before
    // it is overwritten. The destructor restores it even when a failed check returns early, and,
    // being declared after the temporary folder, this object is destroyed before that folder is.
    const struct HomeFolder {
      explicit HomeFolder(const QString& folder) { SetEnvironment("HOME", folder); }
      ~HomeFolder() { qputenv("HOME", previous); }
      QByteArray previous = qgetenv("HOME");
    } homeFolder(home.path());
    // An installed program lies in PREFIX/bin, its pictures in PREFIX/share/zhelvincfg.
    const QString program = home.filePath(installed ? QStringLiteral("usr/bin") : QStringLiteral("program"));
    // The keys are the words used in the data rows, for the stored folder as well as for the
    // expected one. The paths end in a separator because ReadParamWork returns the list folder in
    // that form.
    const QMap<QString, QString> folders = {
        {"program", program + "/"},
        {"program link", home.filePath(QStringLiteral("link")) + "/"},
        {"documents", home.filePath(QStringLiteral("Documents")) + "/"},
        {"home", home.path() + "/"},
        {"other", home.filePath(QStringLiteral("other")) + "/"},
    };
    QVERIFY(QDir().mkpath(program) && QDir(home.path()).mkdir(QStringLiteral("other")));
    if (installed) QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("usr/share/zhelvincfg/Image"))));
    // The link leads to the program's folder under another name, so the row that stores it can be
    // recognized as the same folder only by following the link, not by comparing text.
    QVERIFY(QFile::link(program, home.filePath(QStringLiteral("link"))));
    if (documents) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    if (!stored.isEmpty()) {
      TParamWork settings;
      settings.ListPathSave = folders[stored];
      QVERIFY(WriteParamWork(settings));
    }
    // The optional limits the protection to the rows that ask for it and to the single read below.
    // It starts after the folders and the stored settings are made, and ends before the
    // comparison, which may return early.
    std::optional<test::ProtectedFolder> protection;
    if (protectedProgram) protection.emplace(program.toStdString());
    const TParamWork read = ReadParamWork(folders["program"]);
    protection.reset();
    QCOMPARE(read.ListPathSave, folders[listFolder]);
  }

  void mask_for_the_core_in_windows_1251() {
    TParamWork settings;
    settings.MaskPref = QStringLiteral("Пр");
    settings.MaskDelim2 = QStringLiteral("+");
    settings.MaskSuff = QStringLiteral("s");
    settings.MaskIdent = {1, 4, 0, 2};
    const TFileNameMask mask = FileNameMaskOf(settings);
    // Traced through the elements: 1 gives the prefix (bytes CF F0), then "_", 4 gives the suffix
    // "s", then "+", 0 gives nothing and 2 gives "A". The empty element brings no extra delimiter
    // with it, and "B" is absent because no element asks for it.
    QCOMPARE(MakeMaskFileName(mask, "A", "B"), std::string("\xCF\xF0_s+A.ini"));
  }

  void folder_part_of_file_names_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::newRow("default start-up file") << "./config.ini" << "./";
    // The folder keeps its trailing separator, and a bare name gives an empty folder. JoinFolder
    // returns the name unchanged for an empty folder, so a relative name stays relative when split
    // and joined again.
    QTest::newRow("bare name") << "config.ini" << "";
    QTest::newRow("absolute") << "/media/disk/config.ini" << "/media/disk/";
    QTest::newRow("empty") << "" << "";
  }

  void folder_part_of_file_names() {
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QCOMPARE(FolderOf(fileName), folder);
  }

  void trailing_separator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("withSeparator");
    QTest::newRow("added") << "/data" << "/data/";
    QTest::newRow("kept") << "/data/" << "/data/";
    QTest::newRow("empty is the root") << "" << "/";
  }

  void trailing_separator() {
    QFETCH(QString, folder);
    QFETCH(QString, withSeparator);
    QCOMPARE(WithTrailingSeparator(folder), withSeparator);
  }

  void joining_folder_and_name() {
    QCOMPARE(JoinFolder(QStringLiteral("/a/"), QStringLiteral("b.ini")), QStringLiteral("/a/b.ini"));
    QCOMPARE(JoinFolder(QStringLiteral("/a"), QStringLiteral("b.ini")), QStringLiteral("/a/b.ini"));
    // An empty folder means the current one here, unlike in WithTrailingSeparator, which turns it
    // into the root. Joining through that function would give "/b.ini".
    QCOMPARE(JoinFolder(QString(), QStringLiteral("b.ini")), QStringLiteral("b.ini"));
  }

  void files_of_an_extension_in_name_order_any_letter_case() {
    QTemporaryDir folder;
    // The names cover both letter cases and a name, d.ini.bak, where the extension sought is not
    // the last one. They are created out of order, so the sorted result does not come from the
    // order of creation.
    for (const char* name : {"b.ini", "A.INI", "c.cry", "d.ini.bak", "e.txt"}) {
      QFile file(folder.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
    QCOMPARE(FilesWithExtension(folder.path(), QStringLiteral("ini")), QStringList({"A.INI", "b.ini"}));
    QCOMPARE(FilesWithExtension(folder.path() + "/", QStringLiteral("cry")), QStringList({"c.cry"}));
    // A folder that does not exist gives an empty list, the same as a folder without matching
    // files.
    QCOMPARE(FilesWithExtension(folder.path() + "/missing", QStringLiteral("ini")), QStringList());
    QVERIFY(FileExists(folder.filePath(QStringLiteral("b.ini"))));
    QVERIFY(!FileExists(folder.filePath(QStringLiteral("folder.ini"))));
    QVERIFY(!FileExists(QString()));
  }

  void only_regular_files_are_listed_or_exist() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(file.fileName(), folder.filePath(QStringLiteral("link.ini"))));
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.ini"))).constData(), 0600) == 0);
    // A link to /dev/null stands in for a device file, since making a real device node needs
    // superuser rights.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("device.ini"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("missing.ini")), folder.filePath(QStringLiteral("dangling.ini"))));
    // A link counts by what it leads to: the one to a regular file is listed under its own name,
    // while those to a device or to nothing are left out.
    QCOMPARE(FilesWithExtension(folder.path(), QStringLiteral("ini")), QStringList({"link.ini", "plain.ini"}));
    QVERIFY(FileExists(folder.filePath(QStringLiteral("link.ini"))));
    for (const char* name : {"fifo.ini", "device.ini", "dangling.ini"})
      QVERIFY2(!FileExists(folder.filePath(QString::fromLatin1(name))), name);
  }

  // The modification date only, day first, as a Russian reader writes it,
  // whatever the system's locale and the program's default one.
  void file_date_in_the_short_date_format_data() {
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<QString>("shown");
    // The times are local and lie near the ends of the day to catch a conversion to UTC: in a zone
    // three hours ahead, midnight on 31.12.2026 is still 30.12 in UTC, and in a zone behind UTC,
    // 23:30 already falls on the next day.
    QTest::newRow("late evening") << QDateTime(QDate(2021, 3, 4), QTime(23, 30)) << "04.03.2021";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 31), QTime(0, 0)) << "31.12.2026";
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(12, 0, 59)) << "29.02.2024";
  }

  void file_date_in_the_short_date_format() {
    QFETCH(QDateTime, modified);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("config.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // setFileTime works on an open file only, so the time is set before the close. Nothing was
    // written, so closing leaves no data to flush that could change the time again.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // A default-constructed QLocale is a copy of the current default, which makes it the value to
    // restore. That happens before the comparison, because a failing QCOMPARE would skip it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = FileDateText(file.fileName());
    QLocale::setDefault(before);
    QCOMPARE(text, shown);
  }

 private:
  // Opens the same file as the functions under test but goes around WriteParamWork, so values that
  // it would not produce can be stored. Each call makes a new QSettings object.
  static QSettings Store() { return QSettings(ParamWorkStoreName(), QSettings::IniFormat); }

  // Lives as long as the test object, so the tests share the folder; its destructor deletes it
  // along with the store.
  QTemporaryDir settings_;
};

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(PlatformQtTest)
#include "PlatformQt.test.moc"
