// The configuration document without a window: opening plain and enciphered
// files, the unsaved-edits state, saving, and the device write, each against
// files on a real disk, and failures that must leave every file as it was.
#include "format/ConfigDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "format/PlainFile.h"
#include "format/WriteHistory.h"
#include "support/CryptoFixtures.h"
#include "support/FatDisk.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;
using test::FaultyFolder;
using test::WriteFault;
using namespace literals;

// Checks a ConfigDocument from two sides: what it reports about itself, and the bytes that
// ReadFile, FileLines and HasLine fetch back from the disk. ScriptedPrompt plays the user in the
// opening tests, and StateOf takes the snapshots that a failed opening must leave equal. The
// failure tests walk through test::WriteFaults, put one fault at a time on a folder of old files,
// and then ask that folder what changed. The device tests share a fixture whose document holds one
// unsaved edit, and its Write reads the disk first and hands the result to WriteToDevice.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty string, the same as an empty file, so a test that
  // needs a file to be absent has to ask fs::exists.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's lines without their line ends and trailing blanks.
std::vector<std::string> FileLines(const fs::path& file) {
  std::vector<std::string> lines;
  const std::string bytes = ReadFile(file);
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    // A rest without CR LF fails the running test and is left out of the result. A bare LF does
    // not end a line here; it stays inside the line's text.
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at the end of " << file;
      break;
    }
    std::string line = bytes.substr(start, end - start);
    // For "oa-New  " the last non-blank is at 5, so everything from 6 on goes. For a line of
    // blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, which empties the line.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

bool HasLine(const fs::path& file, const std::string& line) {
  const std::vector<std::string> lines = FileLines(file);
  // Whole lines are compared, so "oa-New" is not found in "oa-Newer", while blanks that pad the
  // line in the file do not matter.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the scripted keys (nothing = cancel) and records every question and message.
class ScriptedPrompt : public KeyPrompt {
 public:
  explicit ScriptedPrompt(std::vector<std::optional<std::string>> answers) : answers_(answers.begin(), answers.end()) {}

  std::optional<std::string> AskKey(bool wrongKeyNote) override {
    // Recorded before the answers are looked at, so a question beyond the script still shows up in
    // calls and fails the comparison there.
    calls.push_back(wrongKeyNote ? "ask, key wrong" : "ask");
    // A script that has run out answers like a cancel, so a document that keeps asking comes to an
    // end instead of looping.
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void ShowError(std::string_view error, std::string_view) override { calls.push_back("error " + std::string(error)); }

  std::vector<std::string> calls;

 private:
  std::deque<std::optional<std::string>> answers_;
};

// What an observer of the document sees; equal before and after an opening that failed.
struct DocumentState {
  std::string textBuffer;
  std::string textToSave;
  std::string file;
  bool enciphered;
  bool unsavedEdits;
  bool operator==(const DocumentState&) const = default;
};

DocumentState StateOf(const ConfigDocument& document) {
  // The order follows the members of DocumentState. The texts are copied into strings of its own,
  // so a snapshot does not follow later changes of the document.
  return {document.TextBuffer(), document.TextToSave(), document.Source().file, document.Source().enciphered,
          document.HasUnsavedEdits()};
}

// Right and Wrong differ in the last character only. Wrong is long enough to be tried and fails
// with CryCheckSum, whereas the empty key in the cases below gives CryKeyTooShort.
const std::string Right = std::string("Ключ-1"_w);
const std::string Wrong = std::string("Ключ-2"_w);

TEST(ConfigDocument, OpensPlainAndEncipheredFilesOrChangesNothing) {
  const test::TempDir dir;
  const std::string plain("Zhelvin-Config ZV4 soft\noa-Склад\ngi-1f\n"_w);
  test::ContainerParts parts;
  parts.text = "Zhelvin-Config ZV4 soft\r\noa-Crypted\r\n";
  parts.keyText = Right;
  const std::string previous = dir.Write("previous.ini", "oa-Previous\r\n");
  // Named so that {cancel} is a script of one answer, a cancel, as distinct from {}, a script
  // without answers.
  const std::optional<std::string> cancel;
  fs::create_directory(dir.Path() / "folder.ini");
  fs::create_directory(dir.Path() / "folder.cry");
  const std::string signatureError =
      "error " + std::string("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к \"Желвин\" ППКОП 8 GSM/IP"_w);

  const struct {
    const char* name;
    std::string file;
    std::string key;
    std::vector<std::optional<std::string>> answers;
    OpenStatus status;
    std::string textBuffer;  // when opened
    std::string alias;
    std::string configKey;
    // Offset of the NUL byte that ends the configuration: "oa-One\r\n" fills offsets 0 to 7, so 8
    // is expected. The text buffer still holds all 17 bytes, but the alias is "One" and not "Two".
    std::optional<std::size_t> endingNul;
    std::vector<std::string> calls;
    // Rows that leave this out expect CryLoaded, and these include the missing file, the folder
    // and the file that is too large. The value therefore says nothing about success by itself;
    // the status has to be looked at first.
    CryLoadResult decipherment = CryLoaded;
  } cases[] = {
      // A plain file brings no key: the one given is not put into the configuration.
      {"plain, lines ending in LF", dir.Write("plain.ini", plain), Right, {}, OpenStatus::Opened,
       std::string("Zhelvin-Config ZV4 soft\r\noa-Склад\r\ngi-1f\r\n"_w), std::string("Склад"_w), "", std::nullopt, {}},
      {"plain, cut short by a NUL byte", dir.Write("nul.ini", std::string("oa-One\r\n\0oa-Two\r\n", 17)), "", {},
       OpenStatus::Opened, std::string("oa-One\r\n\0oa-Two\r\n", 17), "One", "", 8, {}},
      {"enciphered, opened by the key given", dir.Write("given.CRY", test::MakeContainer(parts)), Right, {},
       OpenStatus::Opened, parts.text, "Crypted", Right, std::nullopt, {}},
      {"enciphered, opened by the key typed", dir.Write("typed.cry", test::MakeContainer(parts)), Wrong, {Right},
       OpenStatus::Opened, parts.text, "Crypted", Right, std::nullopt, {"ask, key wrong"}},
      {"enciphered, cancelled", dir.Write("cancelled.cry", test::MakeContainer(parts)), Wrong, {cancel},
       OpenStatus::NotDeciphered, "", "", "", std::nullopt, {"ask, key wrong"}, CryCheckSum},
      {"enciphered, no key given, cancelled", dir.Write("none.cry", test::MakeContainer(parts)), "", {cancel},
       OpenStatus::NotDeciphered, "", "", "", std::nullopt, {"ask"}, CryKeyTooShort},
      // A text named .cry is told at once: no key opens it, so none is asked.
      {"a text named as a container", dir.Write("text.cry", "oa-Text\r\n"), "", {Right}, OpenStatus::NotDeciphered,
       "", "", "", std::nullopt, {signatureError}, CrySignature},
      {"missing", (dir.Path() / "missing.ini").string(), "", {}, OpenStatus::Unreadable, "", "", "", std::nullopt, {}},
      {"a folder", (dir.Path() / "folder.ini").string(), "", {}, OpenStatus::NotRegularFile, "", "", "", std::nullopt,
       {}},
      // A container that cannot be read is told as unreadable, not as a stranger's file.
      {"missing container", (dir.Path() / "missing.cry").string(), Right, {}, OpenStatus::Unreadable, "", "", "",
       std::nullopt, {}},
      {"a folder named as a container", (dir.Path() / "folder.cry").string(), Right, {}, OpenStatus::NotRegularFile,
       "", "", "", std::nullopt, {}},
      {"too large", dir.Write("large.ini", std::string(PlainFileSizeLimit + 1, ' ')), "", {}, OpenStatus::TooLarge,
       "", "", "", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigDocument document;
    ScriptedPrompt prompt(c.answers);
    // Uses the same prompt as the opening under test. This is a plain file, which asks nothing, so
    // calls stays empty and no scripted answer is used up.
    ASSERT_EQ(document.Open(previous, {}, prompt).status, OpenStatus::Opened);
    // The edit makes the document differ from its file. A failed opening that quietly reloaded or
    // dropped the configuration would then show in textToSave and unsavedEdits.
    document.Config().SetText(R_oa, 0, 1, "Edited");
    const DocumentState before = StateOf(document);
    ASSERT_TRUE(before.unsavedEdits);

    const OpenResult opened = document.Open(c.file, c.key, prompt);
    EXPECT_EQ(opened.status, c.status);
    EXPECT_EQ(opened.decipherment, c.decipherment);
    EXPECT_EQ(prompt.calls, c.calls);
    if (c.status != OpenStatus::Opened) {
      EXPECT_EQ(StateOf(document), before);
      continue;
    }
    EXPECT_EQ(opened.endingNul, c.endingNul);
    // The result carries the text as it was read, while the text buffer has its line ends made CR
    // LF: the row with bare LF expects "\n" here and "\r\n" in TextBuffer().
    EXPECT_EQ(opened.text, document.Source().enciphered ? parts.text : ReadFile(c.file));
    EXPECT_EQ(document.TextBuffer(), c.textBuffer);
    EXPECT_EQ(document.Source().file, c.file);
    EXPECT_EQ(document.Source().enciphered, c.file.ends_with(".cry") || c.file.ends_with(".CRY"));
    EXPECT_EQ(document.Config().Text(R_oa, 0, 1), c.alias);
    // The key that really opened the container goes into both instances. In the row with a typed
    // key, Wrong was given and Right typed, and both must hold Right.
    EXPECT_EQ(document.Config().Text(R_ks, 1, 1), c.configKey);
    EXPECT_EQ(document.Config().Text(R_ks, 2, 1), c.configKey);
    // The "Edited" alias from before is gone: a successful opening replaces unsaved edits without
    // asking through the prompt.
    EXPECT_FALSE(document.HasUnsavedEdits());
  }
}

// Opening leaves the configuration as read, and an opened file has no edits
// to save; what saving wrote last is what later edits are told by, the
// configuration's own or one given in its place.
TEST(ConfigDocument, UnsavedEditsAreToldByWhatSavingWroteLast) {
  const test::TempDir dir;
  ConfigDocument document;
  ScriptedPrompt prompt({});
  ASSERT_EQ(document.Open(dir.Write("config.ini", "oa-Shop\r\ngi-1f\r\n"), {}, prompt).status, OpenStatus::Opened);
  EXPECT_EQ(document.Config().Text(R_gi, 0, 1), "1f");
  EXPECT_NE(document.TextToSave().find("gi-00000000001F"), std::string::npos);
  EXPECT_EQ(document.Config().Text(R_gi, 0, 1), "1f") << "asking what saving writes changes nothing";
  // The file says gi-1f and saving would write the padded form, yet this is no edit. Comparing the
  // text to save with the file's bytes would wrongly report one here.
  EXPECT_FALSE(document.HasUnsavedEdits());
  T_Command_DEVICE edited = document.Config();
  // Changes a copy. The document must tell the copy as edited and its own configuration as not,
  // which also shows that the two share no state.
  edited.SetText(R_oa, 0, 1, "Store");
  EXPECT_TRUE(document.HasUnsavedEdits(edited));
  EXPECT_FALSE(document.HasUnsavedEdits());

  document.Config().SetText(R_oa, 0, 1, "Store");
  EXPECT_TRUE(document.HasUnsavedEdits());
  document.Config().SetText(R_oa, 0, 1, "Shop");
  EXPECT_FALSE(document.HasUnsavedEdits()) << "an edit given up again is no edit";

  document.Config().SetText(R_oa, 0, 1, "Store");
  ASSERT_EQ(document.Save((dir.Path() / "saved.ini").string()).status, FileWriteStatus::Written);
  // Saving moves the mark that edits are measured from: "Store" counted as an edit before it and
  // no longer does.
  EXPECT_FALSE(document.HasUnsavedEdits());

  // The factory defaults over the configuration alone leave the file's text and what was saved.
  const std::string textBuffer = document.TextBuffer();
  document.ResetToDefaults();
  EXPECT_EQ(document.Config().Text(R_oa, 0, 1), "");
  EXPECT_EQ(document.TextBuffer(), textBuffer);
  EXPECT_EQ(document.Source().file, "");
  // The defaults are measured against the last save, which held "Store", so they count as an edit.
  // LoadDefaults below differs: it clears the text buffer too and makes the defaults the new mark.
  EXPECT_TRUE(document.HasUnsavedEdits());

  document.LoadDefaults();
  EXPECT_EQ(document.TextBuffer(), "");
  EXPECT_FALSE(document.HasUnsavedEdits());
}

TEST(ConfigDocument, SavingIsByteStableAndWritesTheSavedForm) {
  const test::TempDir dir;
  ConfigDocument document;
  ScriptedPrompt prompt({});
  ASSERT_EQ(document.Open(dir.Write("config.ini", "oa-Склад\ngi-1f\nlm3-4.90\n"_w), {}, prompt).status,
            OpenStatus::Opened);
  const fs::path first = dir.Path() / "first.ini";
  const SaveResult saved = document.Save(first.string());
  EXPECT_EQ(saved.status, FileWriteStatus::Written);
  // Nothing stood at first.ini; the save over second.ini further down expects the opposite.
  EXPECT_FALSE(saved.replacing);
  EXPECT_TRUE(HasLine(first, std::string("oa-Склад"_w)));
  EXPECT_TRUE(HasLine(first, "gi-00000000001F"));
  EXPECT_TRUE(HasLine(first, "lm3-4.90"));

  // Open, save, open, save: the same bytes each time, also over an old file.
  const fs::path second = dir.Path() / "second.ini";
  dir.Write("second.ini", "old");
  ASSERT_EQ(document.Open(first.string(), {}, prompt).status, OpenStatus::Opened);
  EXPECT_TRUE(document.Save(second.string()).replacing);
  ASSERT_EQ(document.Open(second.string(), {}, prompt).status, OpenStatus::Opened);
  ASSERT_EQ(document.Save(second.string()).status, FileWriteStatus::Written);
  // By now second.ini has been written from first.ini and once more from itself, so any drift in
  // padding, line ends or order over a round would show.
  EXPECT_EQ(ReadFile(second), ReadFile(first));
  EXPECT_EQ(document.Source().file, second.string());
}

TEST(ConfigDocument, AFailedSaveLeavesTheOldFileAndTheEditsUnsaved) {
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    // other.ini is there to catch damage to a neighbour of the target. For TargetIsFolder the
    // target gets a name of its own, so config.ini can remain an ordinary old file.
    const FaultyFolder folder(c.fault, dir.Path() / "disk", {{"config.ini", "oa-Old\r\n"}, {"other.ini", "other"}},
                              c.fault == WriteFault::TargetIsFolder ? "folder.ini" : "config.ini");
    // Some faults cannot be set up on every machine. GTEST_SKIP would leave the whole test and
    // lose the remaining faults, so the skip is only printed.
    if (!folder.Unavailable().empty()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
      continue;
    }
    ConfigDocument document;
    document.LoadDefaults();
    document.Config().SetText(R_oa, 0, 1, "New");
    // If the text fitted within the limit, the SizeLimit case would save successfully and test
    // nothing.
    ASSERT_GT(document.TextToSave().size(), test::FaultSizeLimit);

    // Held in an optional so that the limit covers the save alone and is gone before the checks
    // run.
    std::optional<test::FileSizeLimit> limit;
    if (c.fault == WriteFault::SizeLimit) limit.emplace();
    const SaveResult saved = document.Save(folder.Target());
    limit.reset();
    EXPECT_FALSE(HoldsNewBytes(saved.status));
    // Set although the save failed, and also when the thing in the way is a folder.
    EXPECT_TRUE(saved.replacing);
    EXPECT_EQ(folder.Changes(), "");
    EXPECT_TRUE(document.HasUnsavedEdits());
  }
}

// The device write: what stood on the disk kept in the history, then
// config.ini, then the clock file.
class DeviceWriteTest : public testing::Test {
 protected:
  DeviceWriteTest() {
    document_.LoadDefaults();
    document_.Config().SetText(R_oa, 0, 1, "New");
  }
  std::string Disk(const fs::path& folder) const { return folder.string() + "/"; }
  DeviceWrite Write(const std::string& disk) {
    // The disk is read anew for each write, so the history is handed what stands there at that
    // moment, including the result of an earlier Write.
    return document_.WriteToDevice(disk, ReadPanelDisk(disk), history_, 1700000000);
  }

  // Must stay declared before history_, whose initializer uses its path; members are initialized
  // in the order of declaration.
  test::TempDir dir_;
  // Only a path: the fixture does not create the folder, and ListHistory is expected to give an
  // empty list while nothing has been kept.
  fs::path history_ = dir_.Path() / "history";
  ConfigDocument document_;
};

TEST_F(DeviceWriteTest, KeepsWhatStoodThereThenWritesConfigThenClock) {
  const fs::path disk = dir_.Path() / "disk";
  fs::create_directory(disk);
  dir_.Write("disk/config.ini", "oa-Old\r\n");
  dir_.Write("disk/clock.txt", "old clock");
  const DeviceWrite written = Write(Disk(disk));
  ASSERT_EQ(written.status, DeviceWrite::Status::Written);
  EXPECT_TRUE(written.clockWritten);
  EXPECT_EQ(ReadFile(disk / "config.ini"), document_.TextToSave());
  EXPECT_TRUE(HasLine(disk / "config.ini", "oa-New"));
  EXPECT_EQ(ReadFile(disk / "clock.txt"), "PPKOP 4ZV clock file");
  ASSERT_TRUE(written.entry.has_value());
  EXPECT_EQ(ReadFile(*written.entry / "config.ini"), "oa-Old\r\n");
  EXPECT_EQ(ReadFile(*written.entry / "clock.txt"), "old clock");
  // The entry holds the new bytes as well as the old ones, under a name that does not collide with
  // the kept config.ini.
  EXPECT_EQ(ReadFile(*written.entry / "written.ini"), document_.TextToSave());
  EXPECT_TRUE(document_.HasUnsavedEdits()) << "a device write is no save";

  // The same bytes again lose nothing: no new entry.
  const DeviceWrite again = Write(Disk(disk));
  EXPECT_EQ(again.status, DeviceWrite::Status::Written);
  EXPECT_FALSE(again.entry.has_value());
  EXPECT_EQ(ListHistory(history_).size(), 1u);
}

// The panel's disk is FAT: both of its files are replaced there, though it
// holds no file modes to carry over.
TEST_F(DeviceWriteTest, ReplacesBothFilesOnAFatDisk) {
  const test::FatDisk fat(dir_.Path());
  if (!fat.Unavailable().empty()) GTEST_SKIP() << fat.Unavailable();
  SCOPED_TRACE("mounted by " + fat.MountedBy());
  dir_.Write("disk/config.ini", "oa-Old\r\n");
  dir_.Write("disk/clock.txt", "old clock");
  const DeviceWrite written = Write(Disk(fat.Root()));
  ASSERT_EQ(written.status, DeviceWrite::Status::Written);
  EXPECT_TRUE(written.clockWritten);
  EXPECT_EQ(ReadFile(fat.Root() / "config.ini"), document_.TextToSave());
  EXPECT_EQ(ReadFile(fat.Root() / "clock.txt"), "PPKOP 4ZV clock file");
  ASSERT_TRUE(written.entry.has_value());
  // Shows that the old file was read from the FAT disk itself before it was replaced; the history
  // lies outside that disk.
  EXPECT_EQ(ReadFile(*written.entry / "config.ini"), "oa-Old\r\n");
}

TEST_F(DeviceWriteTest, AClockFileThatCannotBeWrittenComesAfterConfig) {
  const fs::path disk = dir_.Path() / "disk";
  fs::create_directory(disk);
  dir_.Write("disk/clock.txt", "old clock");
  // A file is protected as a folder is: its permissions, or the immutable flag.
  std::optional<test::ProtectedFolder> clock(disk / "clock.txt");
  const DeviceWrite written = Write(Disk(disk));
  // Lifts the protection before the checks and before the temporary folder is cleared away.
  clock.reset();
  // The status speaks for config.ini alone. A caller that needs to know about the clock file has
  // to look at clockWritten.
  EXPECT_EQ(written.status, DeviceWrite::Status::Written);
  EXPECT_FALSE(written.clockWritten);
  EXPECT_EQ(ReadFile(disk / "config.ini"), document_.TextToSave());
  EXPECT_FALSE(written.entry.has_value()) << "there was no config.ini to keep";
}

// Whatever fails, the disk and the history are as they were, and no clock
// file is written without config.ini.
TEST_F(DeviceWriteTest, AFailedWriteLeavesTheDiskAndTheHistory) {
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    SCOPED_TRACE(c.name);
    // The fixture lives through the whole loop, so each fault gets a disk folder of its own; the
    // history is shared by all of them.
    const fs::path disk = dir_.Path() / (std::string("disk ") + c.name);
    // For TargetIsFolder the name config.ini is taken by the folder itself, so no old file can
    // stand there.
    const std::vector<FaultyFolder::OldFile> old =
        c.fault == WriteFault::TargetIsFolder ? std::vector<FaultyFolder::OldFile>{}
                                              : std::vector<FaultyFolder::OldFile>{{"config.ini", "oa-Old\r\n"}};
    const FaultyFolder folder(c.fault, disk, old, "config.ini");
    if (!folder.Unavailable().empty()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
      continue;
    }
    std::optional<test::FileSizeLimit> limit;
    if (c.fault == WriteFault::SizeLimit) limit.emplace();
    const DeviceWrite written = Write(Disk(disk));
    limit.reset();
    EXPECT_NE(written.status, DeviceWrite::Status::Written);
    EXPECT_FALSE(written.entry.has_value());
    EXPECT_EQ(folder.Changes(), "");
    // Old files are kept before config.ini is written, so a write that fails later must not leave
    // its entry behind. As the history is shared, an entry left by one fault would fail the
    // following ones too.
    EXPECT_TRUE(ListHistory(history_).empty());
  }
}

TEST_F(DeviceWriteTest, NothingOnTheDiskChangesWhenTheHistoryCannotKeepIt) {
  const fs::path disk = dir_.Path() / "disk";
  fs::create_directory(disk);
  dir_.Write("disk/config.ini", "oa-Old\r\n");
  // An ordinary file occupies the path of history_, so no history folder can be made there.
  dir_.Write("history", "a file where the history folder belongs");
  const DeviceWrite written = Write(Disk(disk));
  EXPECT_EQ(written.status, DeviceWrite::Status::HistoryNotKept);
  EXPECT_NE(written.historyError, 0);
  EXPECT_EQ(ReadFile(disk / "config.ini"), "oa-Old\r\n");
  // Keeping the old files is the first step, so when it fails neither config.ini nor the clock
  // file has been touched.
  EXPECT_FALSE(fs::exists(disk / "clock.txt"));
}

TEST(PanelDisk, ReadsTheFilesAWriteReplaces) {
  const test::TempDir dir;
  const std::string disk = dir.Path().string() + "/";
  EXPECT_TRUE(ReadPanelDisk(disk).kept.empty());

  fs::create_directory(dir.Path() / "config.ini");
  EXPECT_TRUE(ReadPanelDisk(disk).kept.empty()) << "a folder is no old configuration";
  EXPECT_FALSE(ReadPanelDisk(disk).configUnreadable);
  // Frees the name, since a file cannot be written where the folder stands. fs::remove is enough
  // because the folder is empty.
  fs::remove(dir.Path() / "config.ini");

  dir.Write("config.ini", std::string(PlainFileSizeLimit + 1, ' '));
  // One byte over the limit. Such a file is reported apart from a missing one, because there is an
  // old configuration that could not be read for keeping.
  EXPECT_TRUE(ReadPanelDisk(disk).configUnreadable);

  dir.Write("config.ini", "oa-Old\r\n");
  dir.Write("clock.txt", "clock");
  const PanelDisk read = ReadPanelDisk(disk);
  // An ASSERT, because the lines below index both elements. config.ini is expected first, and
  // Config() gives its bytes.
  ASSERT_EQ(read.kept.size(), 2u);
  EXPECT_EQ(read.kept[0].name, "config.ini");
  EXPECT_EQ(*read.Config(), "oa-Old\r\n");
  EXPECT_EQ(read.kept[1].name, "clock.txt");
  EXPECT_EQ(read.kept[1].bytes, "clock");
}

}  // namespace
}  // namespace zhelvin
