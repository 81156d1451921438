// The one safe write of the window, the device write and the tool: a write
// that fails for real leaves the old file byte for byte and no temporary file.
#include "format/FileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "support/FatDisk.h"
#include "support/FileCallFaults.h"
#include "support/TempDir.h"
#include "support/WriteFaults.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;
using test::FaultyFolder;
using test::WriteFault;

// Longer than the size limit; the old files are shorter.
const std::string NewText = std::string(3000, 'n') + "\r\n";
const std::string OldText = "xo-33\r\n";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

enum class Child { AsIs, UnderSizeLimit, AsOtherUser };

// The write's status in a child process, so that a limit or another user
// stays the child's; nothing when the child was ended by a signal.
std::optional<FileWriteStatus> WriteInChild(const std::string& path, const std::string& bytes, Child how) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::optional<test::FileSizeLimit> limit;
    if (how == Child::UnderSizeLimit) limit.emplace();
    if (how == Child::AsOtherUser && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(static_cast<int>(WriteFileSafely(path, bytes).status));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return std::nullopt;
  return static_cast<FileWriteStatus>(WEXITSTATUS(status));
}

TEST(SafeWrite, ReplacesTheWholeFileKeepingItsPermissionsAndLinks) {
  const test::TempDir dir;
  const std::string old = dir.Write("config.ini", std::string(10000, 'o'));
  ::chmod(old.c_str(), 0640);
  fs::create_symlink("config.ini", dir.Path() / "link.ini");
  EXPECT_EQ(WriteFileSafely(old, NewText).status, FileWriteStatus::Written);
  EXPECT_EQ(ReadFile(old), NewText);
  EXPECT_EQ(fs::status(old).permissions() & fs::perms::mask, fs::perms(0640));

  // Through a link the file it names is replaced; the link stays.
  EXPECT_EQ(WriteFileSafely((dir.Path() / "link.ini").string(), OldText).status, FileWriteStatus::Written);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.ini"));
  EXPECT_EQ(ReadFile(old), OldText);

  // A new file gets the permissions the umask leaves.
  const mode_t umask = ::umask(022);
  const std::string created = (dir.Path() / "new.ini").string();
  EXPECT_EQ(WriteFileSafely(created, "").status, FileWriteStatus::Written);
  ::umask(umask);
  EXPECT_EQ(fs::status(created).permissions() & fs::perms::mask, fs::perms(0644));
  EXPECT_EQ(ReadFile(created), "");
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"config.ini", "link.ini", "new.ini"}));
}

// A name up to the file system's limit of 255 bytes is written and
// replaced: the temporary file's name is no longer than the file's.
TEST(SafeWrite, NamesUpToTheLimitAreWrittenAndReplaced) {
  const std::string cyrillic = [] {
    std::string name;
    for (int letter = 0; letter < 125; ++letter) name += "Ж";
    return name + ".ini";
  }();
  for (const std::string& name : {std::string(230, 'a'), std::string(251, 'b') + ".ini", cyrillic}) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    const test::TempDir dir;
    const std::string path = (dir.Path() / name).string();
    EXPECT_EQ(WriteFileSafely(path, OldText).status, FileWriteStatus::Written);
    EXPECT_EQ(WriteFileSafely(path, NewText).status, FileWriteStatus::Written);
    EXPECT_EQ(ReadFile(path), NewText);
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{name});
  }
}

// USB sticks and the panel's disk are FAT, which holds no file modes: the
// old file's mode cannot be carried over, and the file is replaced all the same.
TEST(SafeWrite, ReplacesAFileOnAFatDisk) {
  const test::TempDir dir;
  const test::FatDisk fat(dir.Path());
  if (!fat.Unavailable().empty()) GTEST_SKIP() << fat.Unavailable();
  SCOPED_TRACE("mounted by " + fat.MountedBy());
  const std::string config = (fat.Root() / "config.ini").string();
  ASSERT_EQ(WriteFileSafely(config, OldText).status, FileWriteStatus::Written);
  EXPECT_EQ(WriteFileSafely(config, NewText).status, FileWriteStatus::Written);
  EXPECT_EQ(ReadFile(config), NewText);
  EXPECT_EQ(Entries(fat.Root()), std::vector<std::string>{"config.ini"});
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    const FaultyFolder folder(c.fault, dir.Path() / "disk", {{"config.ini", OldText}, {"other.ini", "other"}},
                              c.fault == WriteFault::TargetIsFolder ? "folder.ini" : "config.ini");
    if (!folder.Unavailable().empty()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
      continue;
    }
    const std::optional<FileWriteStatus> status = WriteInChild(
        folder.Target(), NewText, c.fault == WriteFault::SizeLimit ? Child::UnderSizeLimit : Child::AsIs);
    ASSERT_TRUE(status.has_value()) << "the writer was ended by a signal";
    EXPECT_EQ(*status, c.fault == WriteFault::TargetIsFolder ? FileWriteStatus::NotRegularFile
                                                              : FileWriteStatus::Unwritable);
    EXPECT_EQ(folder.Changes(), "");
  }
}

// A failure at any one step: before the renaming the old file is as it was;
// a mode the file system refuses costs nothing; after the renaming the new
// file is in place, and that the disk did not confirm it is told apart.
TEST(SafeWrite, EachStepThatFailsIsToldByWhatTheFileHolds) {
  for (const test::FileStepCase& c : test::FileSteps) {
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    const std::string old = dir.Write("config.ini", OldText);
    dir.Write("other.ini", "other");
    const test::FileCallFaults faults(dir.Path(), c);
    const FileWrite write = WriteFileSafely(old, NewText);
    EXPECT_TRUE(faults.Reached());
    const FileWriteStatus expected[] = {FileWriteStatus::Unwritable, FileWriteStatus::Written,
                                        FileWriteStatus::Unconfirmed};
    EXPECT_EQ(write.status, expected[static_cast<int>(c.outcome)]);
    EXPECT_EQ(write.error, c.outcome == test::StepOutcome::Written ? 0 : c.error);
    EXPECT_EQ(ReadFile(old), c.outcome == test::StepOutcome::Unchanged ? OldText : NewText);
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"config.ini", "other.ini"}));
  }
}

// The renaming reaches the disk only with its folder: synced once for each
// write, a new file or a replaced one.
TEST(SafeWrite, TheFolderIsSyncedOncePerWrite) {
  const test::TempDir dir;
  const std::string config = (dir.Path() / "config.ini").string();
  for (const char* write : {"creating", "replacing"}) {
    SCOPED_TRACE(write);
    const test::FileCallFaults faults(dir.Path(), std::nullopt);
    EXPECT_EQ(WriteFileSafely(config, NewText).status, FileWriteStatus::Written);
    EXPECT_EQ(faults.FolderSyncs(), 1);
  }
}

// What is no regular file is refused before anything is opened or written:
// a FIFO without a reader would make the write wait.
TEST(SafeWrite, RefusesWhatIsNoRegularFile) {
  const test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/full", dir.Path() / "full");
  fs::create_symlink("missing.ini", dir.Path() / "dangling.ini");
  fs::create_directory(dir.Path() / "folder.ini");
  for (const char* name : {"fifo", "full", "dangling.ini", "folder.ini"}) {
    SCOPED_TRACE(name);
    const std::string path = (dir.Path() / name).string();
    EXPECT_EQ(CheckWritableFile(path).status, FileWriteStatus::NotRegularFile);
    EXPECT_EQ(WriteFileSafely(path, NewText).status, FileWriteStatus::NotRegularFile);
  }
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"dangling.ini", "fifo", "folder.ini", "full"}));
  EXPECT_TRUE(fs::is_empty(dir.Path() / "folder.ini"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Renaming over a write-protected file would replace it in a folder the user
// may write; the protection holds. The superuser tries as another user.
TEST(SafeWrite, AWriteProtectedFileStaysAsItWas) {
  const test::TempDir dir;
  const std::string old = dir.Write("config.ini", OldText);
  ::chmod(old.c_str(), 0444);
  ::chmod(dir.Path().c_str(), 0777);
  EXPECT_EQ(CheckWritableFile(old).status, ::geteuid() == 0 ? FileWriteStatus::Written : FileWriteStatus::Unwritable);
  EXPECT_EQ(WriteInChild(old, NewText, Child::AsOtherUser), FileWriteStatus::Unwritable);
  EXPECT_EQ(ReadFile(old), OldText);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"config.ini"});
}

TEST(SafeWrite, AMissingFolderIsRefused) {
  const test::TempDir dir;
  const FileWrite write = WriteFileSafely((dir.Path() / "missing" / "config.ini").string(), NewText);
  EXPECT_EQ(write.status, FileWriteStatus::Unwritable);
  EXPECT_EQ(write.error, ENOENT);
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

}  // namespace
}  // namespace zhelvin
