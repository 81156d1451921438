// The panel's disk as the device write meets it: nothing on it is followed,
// and what the write replaces is what was compared.
#include "format/DeviceWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "format/ConfigDocument.h"
#include "format/WriteHistory.h"
#include "support/TempDir.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

// Every name of the folder with what it is: the bytes of a file, "-> target"
// of a link, "/" of a folder, "|" of anything else (a FIFO is never opened).
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink())
      listing[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      listing[name] = "/";
    else if (entry.is_regular_file())
      listing[name] = FileBytes(entry.path());
    else
      listing[name] = "|";
  }
  return listing;
}

class PanelDiskTest : public testing::Test {
 protected:
  PanelDiskTest() {
    document_.LoadDefaults();
    document_.Config().SetText(R_oa, 0, 1, "New");
    fs::create_directories(disk_);
    dir_.Write("disk/config.ini", "oa-Old\r\ngi-12ab\r\n");
    dir_.Write("disk/clock.txt", "old clock");
  }
  std::string Disk() const { return disk_.string() + "/"; }
  DeviceWrite Write(const PanelDisk& before) { return document_.WriteToDevice(Disk(), before, history_, 1700000000); }

  test::TempDir dir_;
  fs::path disk_ = dir_.Path() / "disk";
  fs::path history_ = dir_.Path() / "history";
  ConfigDocument document_;
};

// A link in the place of any of the disk's files, wherever it leads, and a
// folder or FIFO there: the file is not read, nothing is written, on the
// disk or where a link leads, and nothing is kept.
TEST_F(PanelDiskTest, NothingOnTheDiskIsFollowed) {
  const fs::path outside = dir_.Path() / "outside";
  const struct {
    const char* kind;
    void (*make)(const fs::path& name, const fs::path& outside);
  } kinds[] = {
      {"a link to a file outside", [](const fs::path& name, const fs::path& outside) {
         fs::create_symlink(outside / "profile", name);
       }},
      {"a link to a folder outside", [](const fs::path& name, const fs::path& outside) {
         fs::create_directory_symlink(outside, name);
       }},
      {"a dangling link", [](const fs::path& name, const fs::path& outside) {
         fs::create_symlink(outside / "missing", name);
       }},
      {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
      {"a FIFO", [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
  };
  for (const std::string_view file : {HistoryOldConfig, HistoryOldClock, PanelLock})
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(file) + ": " + kind.kind);
      fs::remove_all(outside);
      fs::create_directory(outside);
      dir_.Write("outside/profile", "the user's own file");
      const fs::path name = disk_ / file;
      fs::remove(name);
      kind.make(name, outside);
      const std::map<std::string, std::string> disk = Listing(disk_);

      const PanelDisk read = ReadPanelDisk(Disk());
      EXPECT_EQ(read.notRegular, std::vector<std::string_view>{file});
      for (const OldDiskFile& kept : read.kept) EXPECT_NE(kept.name, file) << "read through";
      const DeviceWrite written = Write(read);
      EXPECT_EQ(written.status, DeviceWrite::Status::NotRegularOnDisk);
      EXPECT_EQ(written.notRegular, std::vector<std::string_view>{file});
      EXPECT_EQ(Listing(disk_), disk);
      EXPECT_EQ(Listing(outside), (std::map<std::string, std::string>{{"profile", "the user's own file"}}));
      EXPECT_FALSE(fs::exists(history_));
      fs::remove(name);
      if (file != PanelLock) dir_.Write("disk/" + std::string(file), file == HistoryOldConfig ? "oa-Old\r\n" : "clock");
    }
}

// The disk changes after it was read for the comparison (another stick, a
// second window): nothing is written; read again, the write replaces and
// keeps what is there now.
TEST_F(PanelDiskTest, TheDiskIsReadAgainRightBeforeTheWrite) {
  const struct {
    const char* change;
    std::string_view file;
    const char* bytes;  // nullptr: removed
  } changes[] = {
      {"another config.ini", HistoryOldConfig, "oa-Other\r\ngi-12ab\r\n"},
      {"config.ini gone", HistoryOldConfig, nullptr},
      {"another clock file", HistoryOldClock, "other clock"},
      {"the panel armed", PanelLock, ""},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    fs::remove_all(history_);
    dir_.Write("disk/config.ini", "oa-Old\r\ngi-12ab\r\n");
    dir_.Write("disk/clock.txt", "old clock");
    fs::remove(disk_ / PanelLock);
    const PanelDisk compared = ReadPanelDisk(Disk());
    if (c.bytes == nullptr)
      fs::remove(disk_ / c.file);
    else
      dir_.Write("disk/" + std::string(c.file), c.bytes);
    const std::map<std::string, std::string> changed = Listing(disk_);

    EXPECT_EQ(Write(compared).status, DeviceWrite::Status::DiskChanged);
    EXPECT_EQ(Listing(disk_), changed);
    EXPECT_FALSE(fs::exists(history_));

    const PanelDisk now = ReadPanelDisk(Disk());
    const DeviceWrite written = Write(now);
    ASSERT_EQ(written.status, DeviceWrite::Status::Written);
    EXPECT_EQ(FileBytes(disk_ / HistoryOldConfig), document_.TextToSave());
    if (const std::string* replaced = now.Config()) {
      ASSERT_TRUE(written.entry.has_value());
      EXPECT_EQ(FileBytes(*written.entry / HistoryOldConfig), *replaced);
      EXPECT_EQ(FileBytes(*written.entry / HistoryOldClock), changed.at(std::string(HistoryOldClock)));
    } else {
      EXPECT_FALSE(written.entry.has_value());
    }
  }
}

}  // namespace
}  // namespace zhelvin
