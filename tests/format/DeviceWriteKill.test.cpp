// A device write killed at each of its steps (a pulled plug, a killed
// window): the panel's old configuration is on the disk or whole in the
// history, an entry is whole or absent, nothing half-made is listed, and no
// temporary file cut short is left on the disk.
//
// The program's own definitions of the calls that change files stand in for
// the C library's, for the core and the C++ library alike; in a child
// process they count the calls and kill it at the one chosen.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "format/ConfigDocument.h"
#include "format/DeviceWrite.h"
#include "format/WriteHistory.h"
#include "support/TempDir.h"

namespace {

// In the child: the calls left before the one that kills it; 0 counts nothing.
int callsLeft = 0;

void Step() {
  if (callsLeft > 0 && --callsLeft == 0) ::raise(SIGKILL);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int mkdir(const char* path, mode_t mode) noexcept {
  Step();
  static const auto real = Real<int (*)(const char*, mode_t)>("mkdir");
  return real(path, mode);
}

int rename(const char* from, const char* to) noexcept {
  Step();
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

int fsync(int fd) {
  Step();
  static const auto real = Real<int (*)(int)>("fsync");
  return real(fd);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  Step();
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  return real(fd, bytes, size);
}

int chmod(const char* path, mode_t mode) noexcept {
  Step();
  static const auto real = Real<int (*)(const char*, mode_t)>("chmod");
  return real(path, mode);
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) noexcept {
  Step();
  static const auto real = Real<int (*)(int, const char*, mode_t, int)>("fchmodat");
  return real(folder, path, mode, flags);
}

}  // extern "C"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

// Whether the folder's file system makes unnamed files, which the safe write
// then writes into.
bool MakesUnnamedFiles(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Runs the write in a child killed at the call numbered `call`; true when it
// was killed, false when the write ended before that call.
bool KilledAt(int call, const ConfigDocument& document, const std::string& disk, const fs::path& history) {
  const pid_t child = ::fork();
  if (child == 0) {
    callsLeft = call;
    const DeviceWrite written = document.WriteToDevice(disk, ReadPanelDisk(disk), history, 1700000000);
    ::_exit(written.status == DeviceWrite::Status::Written ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write itself failed";
  return false;
}

TEST(DeviceWriteKilled, AtEachStepTheOldConfigurationIsOnTheDiskOrWholeInTheHistory) {
  ConfigDocument document;
  document.LoadDefaults();
  document.Config().SetText(R_oa, 0, 1, "New");
  const std::string text = document.TextToSave();
  const std::string old = "oa-Old\r\ngi-12ab\r\n";
  int call = 1;
  for (;; ++call) {
    SCOPED_TRACE(testing::Message() << "killed at call " << call);
    const test::TempDir dir;
    const fs::path disk = dir.Path() / "disk";
    const fs::path history = dir.Path() / "history";
    fs::create_directory(disk);
    dir.Write("disk/config.ini", old);
    dir.Write("disk/clock.txt", "old clock");
    if (!KilledAt(call, document, disk.string() + "/", history)) break;

    const std::string onDisk = FileBytes(disk / "config.ini");
    EXPECT_TRUE(onDisk == old || onDisk == text) << "a torn config.ini";
    // A temporary file has a name only once it is whole, just before its renaming.
    if (MakesUnnamedFiles(disk))
      for (const fs::directory_entry& file : fs::directory_iterator(disk)) {
        const std::string bytes = FileBytes(file.path());
        const std::string name = file.path().filename().string();
        if (name != "config.ini" && name != "clock.txt") {
          EXPECT_TRUE(bytes == text || bytes == PanelClockText) << "a temporary file cut short: " << name;
        }
      }
    const std::vector<HistoryEntry> entries = ListHistory(history);
    ASSERT_LE(entries.size(), 1u);
    if (onDisk == text) {
      EXPECT_EQ(entries.size(), 1u) << "the old configuration is nowhere";
    }
    for (const HistoryEntry& entry : entries) {
      EXPECT_EQ(FileBytes(entry.folder / "config.ini"), old);
      EXPECT_EQ(FileBytes(entry.folder / "clock.txt"), "old clock");
      EXPECT_TRUE(FileBytes(entry.folder / "written.ini") == text) << "a torn written.ini";
    }
    // Whatever a killed write left, the next one lists and keeps only whole entries.
    EXPECT_EQ(document.WriteToDevice(disk.string() + "/", ReadPanelDisk(disk.string() + "/"), history, 1700000001).status,
              DeviceWrite::Status::Written);
    for (const HistoryEntry& entry : ListHistory(history))
      EXPECT_TRUE(FileBytes(entry.folder / "written.ini") == text) << "a torn written.ini in " << entry.folder;
  }
  EXPECT_GT(call, 1) << "no call was counted: the stand-ins are not called";
}

}  // namespace
}  // namespace zhelvin
