// The core's file functions on Windows: UTF-8 names through the wide
// functions, both separators and drive letters, names that are no file, the
// panel's disk read without following anything, and the history of device
// writes made whole under its hidden name.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "format/DiskFile.h"
#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "format/PathText.h"
#include "format/WriteHistory.h"
#include "support/TempDir.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;

// The folder as a Windows user names it: drive letter, back slashes, UTF-8.
std::string WindowsName(const fs::path& path) {
  // The absolute path brings in the drive letter. Replacing bytes is harmless to UTF-8 names,
  // since the byte of '/' never occurs inside a multi-byte letter.
  std::string name = TextOfPath(fs::absolute(path));
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

TEST(WindowsFiles, CyrillicNamesWithEitherSeparatorReadAndWrite) {
  const test::TempDir dir;
  fs::create_directory(dir.Path() / PathOfText("Объект"));
  const std::string folder = WindowsName(dir.Path() / PathOfText("Объект"));
  // For a folder such as C:\Temp the characters at 1 and 2 are the colon and the backslash; a
  // temporary folder on a network share would stop the test here.
  ASSERT_EQ(folder.substr(1, 2), ":\\");
  // The second name mixes separators: backslashes within the folder and a slash before the file.
  for (const std::string& name : {folder + "\\Склад №1.ini", folder + "/Склад №2.ini"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(WriteFileSafely(name, "oa-Склад\r\n").status, FileWriteStatus::Written);
    // The text is 15 bytes long: three of ASCII, ten for the five Cyrillic letters and two for CR
    // LF, well below the 100 passed here.
    const FileRead read = ReadWholeFile(name, 100);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, "oa-Склад\r\n");  // CR LF as written, nothing added
  }
  // The names are the user's, not the code page's.
  EXPECT_TRUE(fs::is_regular_file(dir.Path() / PathOfText("Объект") / PathOfText("Склад №1.ini")));
  // Exactly the two files are there, so no temporary stays behind and neither name ended up as an
  // extra entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / PathOfText("Объект")), fs::directory_iterator()), 2);
}

TEST(WindowsFiles, ReplacingLeavesOnlyTheNewContent) {
  const test::TempDir dir;
  const std::string name = WindowsName(dir.Path() / "config.ini");
  // The first content is longer than the second on purpose: overwriting in place without
  // truncation would leave "new old old".
  ASSERT_EQ(WriteFileSafely(name, "old old old").status, FileWriteStatus::Written);
  ASSERT_EQ(WriteFileSafely(name, "new").status, FileWriteStatus::Written);
  EXPECT_EQ(ReadFileBytes(name), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);  // no temporary left
}

// A name up to the limit of 255 characters is written and replaced: the
// temporary file's name is no longer than the file's.
TEST(WindowsFiles, NamesUpToTheLimitAreWrittenAndReplaced) {
  const test::TempDir dir;
  const std::string name = WindowsName(dir.Path() / (std::string(251, 'b') + ".ini"));
  ASSERT_EQ(WriteFileSafely(name, "old").status, FileWriteStatus::Written);
  ASSERT_EQ(WriteFileSafely(name, "new").status, FileWriteStatus::Written);
  EXPECT_EQ(ReadFileBytes(name), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);  // no temporary left
}

TEST(WindowsFiles, NamesThatAreNoFileAreRefusedAndLeftAlone) {
  const test::TempDir dir;
  fs::create_directory(dir.Path() / "folder.ini");
  const std::string folder = WindowsName(dir.Path() / "folder.ini");
  EXPECT_EQ(ReadFileStart(folder, 10).status, FileReadStatus::NotRegularFile);
  EXPECT_EQ(WriteFileSafely(folder, "x").status, FileWriteStatus::NotRegularFile);
  // NUL is a device, not a file: Windows accepts writes to it and discards them, so without the
  // refusal a save would appear to succeed and the text would be lost.
  EXPECT_EQ(WriteFileSafely("NUL", "x").status, FileWriteStatus::NotRegularFile);
  EXPECT_EQ(ReadFileStart("NUL", 10).status, FileReadStatus::NotRegularFile);
  // A name with nothing behind it is Unreadable, kept apart from NotRegularFile, which means that
  // something other than a file was found.
  EXPECT_EQ(ReadFileStart(WindowsName(dir.Path() / "нет.ini"), 10).status, FileReadStatus::Unreadable);
  // The parent folder does not exist, and writing does not create it; ENOENT tells this case from
  // the EACCES of a protected file.
  const FileWrite intoMissingFolder = WriteFileSafely(WindowsName(dir.Path() / "нет" / "config.ini"), "x");
  EXPECT_EQ(intoMissingFolder.status, FileWriteStatus::Unwritable);
  EXPECT_EQ(intoMissingFolder.error, ENOENT);
}

TEST(WindowsFiles, ReadOnlyFileKeepsItsContent) {
  const test::TempDir dir;
  const std::string name = WindowsName(dir.Path() / PathOfText("Защищён.ini"));
  ASSERT_EQ(WriteFileSafely(name, "old").status, FileWriteStatus::Written);
  const std::wstring wide = (dir.Path() / PathOfText("Защищён.ini")).wstring();
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY)) << GetLastError();
  EXPECT_EQ(CheckWritableFile(name).status, FileWriteStatus::Unwritable);  // refused before any work
  const FileWrite write = WriteFileSafely(name, "new");
  EXPECT_EQ(write.status, FileWriteStatus::Unwritable);
  EXPECT_EQ(write.error, EACCES);
  EXPECT_EQ(ReadFileBytes(name), "old");
  // Windows refuses to delete a read-only file, so the attribute is lifted before the temporary
  // folder goes out of use.
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, ThePanelsDiskIsReadAsItStands) {
  const test::TempDir dir;
  fs::create_directory(dir.Path() / "folder.ini");
  const std::string config = dir.Write("config.ini", "oa-Old\r\n");
  const struct {
    std::string name;
    std::size_t maxBytes;
    DiskFile::Status status;
  } cases[] = {
      {WindowsName(config), 100, DiskFile::Status::Read},
      {WindowsName(config), 3, DiskFile::Status::TooLarge},
      {WindowsName(dir.Path() / "folder.ini"), 100, DiskFile::Status::NotRegular},
      {"NUL", 100, DiskFile::Status::NotRegular},
      {WindowsName(dir.Path() / PathOfText("нет.ini")), 100, DiskFile::Status::Missing},
      {WindowsName(dir.Path() / "нет" / "config.ini"), 100, DiskFile::Status::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DiskFile read = ReadDiskFile(c.name, c.maxBytes);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.bytes, c.status == DiskFile::Status::Read ? "oa-Old\r\n" : "");
  }
}

// An entry is renamed into place whole, a second one of the same second
// beside it, and the order is that of the making, whatever the names say.
TEST(WindowsFiles, HistoryEntriesAreMadeWholeInTheirOrder) {
  const test::TempDir dir;
  const fs::path root = dir.Path() / "history";
  const HistoryKeep first = KeepInHistory(root, "A", "2030-01-01_10-00-00", {{HistoryOldConfig, "oa-1\r\n"}}, "oa-2\r\n");
  const HistoryKeep second = KeepInHistory(root, "A", "2030-01-01_10-00-00", {{HistoryOldConfig, "oa-2\r\n"}}, "oa-3\r\n");
  const HistoryKeep behind = KeepInHistory(root, "A", "2027-01-05_08-00-00", {{HistoryOldConfig, "oa-3\r\n"}}, "oa-4\r\n");
  ASSERT_TRUE(first.kept && second.kept && behind.kept) << first.error << ' ' << second.error << ' ' << behind.error;
  EXPECT_EQ(second.folder.filename(), "2030-01-01_10-00-00-2");
  const std::vector<HistoryEntry> entries = ListHistory(root);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].folder, behind.folder);
  EXPECT_EQ(entries[1].folder, second.folder);
  EXPECT_EQ(entries[2].folder, first.folder);
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "A"), fs::directory_iterator()), 3) << "a hidden folder left";
}

}  // namespace
}  // namespace zhelvin
