/*
 * Checks the two bounded file reads, one that takes only the start of a file and one that takes
 * the whole or refuses. Each test builds its files in a temporary folder of its own or uses a file
 * of the kernel's, then compares the status and the bytes returned. A read that gives anything but
 * Read must come back with no bytes.
 */
#include "format/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace zhelvin::platform {
namespace {

namespace fs = std::filesystem;

TEST(FileReads, OnlyRegularFilesAreReadAndNothingWaits) {
  const test::TempDir dir;
  const std::string text = "xo-90\r\n";
  dir.Write("config.ini", text);
  fs::create_symlink(dir.Path() / "config.ini", dir.Path() / "link.ini");
  // Opening a FIFO for plain reading waits for a writer, and there is none here, so a reader that
  // did not look at the file type first would hang the test.
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo.ini").c_str(), 0600), 0);
  // The link leads to a device that never ends: links are followed, but it is their target that
  // must be regular.
  fs::create_symlink("/dev/zero", dir.Path() / "zero.ini");
  fs::create_directory(dir.Path() / "folder.ini");
  fs::create_symlink(dir.Path() / "missing.ini", dir.Path() / "dangling.ini");
  const struct {
    const char* name;
    FileReadStatus status;
  } cases[] = {
      {"config.ini", FileReadStatus::Read},          {"link.ini", FileReadStatus::Read},
      {"fifo.ini", FileReadStatus::NotRegularFile},  {"zero.ini", FileReadStatus::NotRegularFile},
      {"folder.ini", FileReadStatus::NotRegularFile}, {"dangling.ini", FileReadStatus::Unreadable},
      {"missing.ini", FileReadStatus::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir.Path() / c.name).string();
    for (const FileRead& read : {ReadFileStart(path, 100), ReadWholeFile(path, 100)}) {
      EXPECT_EQ(read.status, c.status);
      EXPECT_EQ(read.bytes, c.status == FileReadStatus::Read ? text : "");
    }
  }
}

TEST(FileReads, WholeFileReadsRefuseAFileOverTheLimit) {
  const test::TempDir dir;
  const std::string path = dir.Write("zeros.ini", {});
  fs::resize_file(path, 1000);  // sparse: no disk taken
  EXPECT_EQ(ReadWholeFile(path, 1000).bytes, std::string(1000, '\0'));
  // The limit is inclusive: 1000 bytes pass a limit of 1000, and a limit of 999 refuses them whole
  // instead of cutting them.
  const FileRead over = ReadWholeFile(path, 999);
  EXPECT_EQ(over.status, FileReadStatus::TooLarge);
  EXPECT_EQ(over.bytes, "");
  EXPECT_EQ(ReadFileStart(path, 10).bytes, std::string(10, '\0'));
}

TEST(FileReads, TheSizeAFileClaimsIsNotTrusted) {
  // The kernel's status file claims 0 bytes and holds several hundred.
  const std::string path = "/proc/self/status";
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || info.st_size != 0) GTEST_SKIP() << "no /proc file that claims 0 bytes";
  EXPECT_EQ(ReadFileStart(path, 16).bytes.size(), 16u);
  EXPECT_EQ(ReadWholeFile(path, 16).status, FileReadStatus::TooLarge);
  const FileRead whole = ReadWholeFile(path, 1 << 20);
  EXPECT_EQ(whole.status, FileReadStatus::Read);
  EXPECT_GT(whole.bytes.size(), 16u);
}

}  // namespace
}  // namespace zhelvin::platform
