// The history of device writes: each write kept byte for byte under the
// panel's identifier, newest first, bounded, private, whole, and nothing
// left of a write that could not be kept.
#include "format/WriteHistory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>

#include "support/TempDir.h"
#include "support/WriteFaults.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;

TEST(WriteHistory, PanelIsNamedByTheIdentifierOnTheDisk) {
  const struct {
    std::string_view text;
    std::string_view panel;
  } cases[] = {
      {"oa-Shop\r\ngi-00a1b2c3d4e5\r\n", "00A1B2C3D4E5"},
      {"gi-12ab\r\n", "0000000012AB"},
      {"gi-../../x\r\n", "unknown"},  // no hexadecimal digit: nothing of it names a folder
      {"oa-Shop\r\n", "unknown"},
      {"", "unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(HistoryPanelName(c.text), c.panel) << c.text;
}

// The time zone of the process for one test, put back after it.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_) ::setenv("TZ", old_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(WriteHistory, EntryIsNamedByTheLocalTimeOfTheWrite) {
  const struct {
    std::time_t time;
    const char* zone;
    const char* name;
  } cases[] = {
      {0, "UTC0", "1970-01-01_00-00-00"},
      {946684800, "UTC0", "2000-01-01_00-00-00"},
      {946684800, "EST5", "1999-12-31_19-00-00"},  // the day, month and year before
      {1709164800, "UTC0", "2024-02-29_00-00-00"},
      {1709164800, "EST5", "2024-02-28_19-00-00"},
      {1797440703, "UTC0", "2026-12-16_17-05-03"},
      {1797440703, "MSK-3", "2026-12-16_20-05-03"},
  };
  for (const auto& c : cases) {
    const TimeZone zone(c.zone);
    EXPECT_EQ(HistoryTimeName(c.time), c.name) << c.time << ' ' << c.zone;
  }
}

TEST(WriteHistory, EachWriteIsKeptByteForByteNewestFirst) {
  const test::TempDir dir;
  const std::string first = "oa-Old\r\ngi-12ab\r\n  stray bytes \x01\r\n";
  const HistoryKeep a = KeepInHistory(dir.Path(), "0000000012AB", "2026-12-16_10-00-00",
                                      {{HistoryOldConfig, first}, {HistoryOldClock, "PPKOP 4ZV clock file"}},
                                      "oa-New\r\ngi-12ab\r\n");
  ASSERT_TRUE(a.kept) << a.error;
  // A second write in the same second gets an entry of its own.
  const HistoryKeep b = KeepInHistory(dir.Path(), "0000000012AB", "2026-12-16_10-00-00",
                                      {{HistoryOldConfig, "oa-New\r\ngi-12ab\r\nqq7-1\r\n"}},
                                      "oa-Newer\r\ngi-12ab\r\nxo-120\r\n");
  ASSERT_TRUE(b.kept) << b.error;
  EXPECT_EQ(b.folder.filename(), "2026-12-16_10-00-00-2");
  EXPECT_EQ(FileBytes(a.folder / "config.ini"), first);
  EXPECT_EQ(FileBytes(a.folder / "clock.txt"), "PPKOP 4ZV clock file");
  EXPECT_EQ(FileBytes(a.folder / "written.ini"), "oa-New\r\ngi-12ab\r\n");
  EXPECT_FALSE(fs::exists(b.folder / "clock.txt"));

  const std::vector<HistoryEntry> entries = ListHistory(dir.Path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].folder, b.folder);
  EXPECT_EQ(entries[0].alias, "New");
  EXPECT_EQ(entries[0].writtenAlias, "Newer");
  EXPECT_EQ(entries[0].identifier, "0000-0000-12AB");
  EXPECT_EQ(entries[0].changes, 3u);  // the line not known, the alias and the exit delay
  EXPECT_EQ(entries[1].folder, a.folder);
  EXPECT_EQ(ListHistory(dir.Path(), "0000000012AB").size(), 2u);
  EXPECT_TRUE(ListHistory(dir.Path(), "unknown").empty());
  EXPECT_TRUE(ListHistory(dir.Path(), "..").empty());
}

TEST(WriteHistory, OnlyTheNewestEntriesOfAPanelStay) {
  const test::TempDir dir;
  for (std::size_t n = 0; n < HistoryEntriesKept + 3; ++n) {
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-16_10-%02zu-00", n);
    ASSERT_TRUE(KeepInHistory(dir.Path(), "A", time, {{HistoryOldConfig, "oa-A\r\n"}}, "oa-B\r\n").kept);
  }
  ASSERT_TRUE(KeepInHistory(dir.Path(), "B", "2026-12-16_09-00-00", {{HistoryOldConfig, "oa-A\r\n"}}, "").kept);
  const std::vector<HistoryEntry> panelA = ListHistory(dir.Path(), "A");
  ASSERT_EQ(panelA.size(), HistoryEntriesKept);
  EXPECT_EQ(panelA.front().time, "2026-12-16_10-52-00");
  EXPECT_EQ(panelA.back().time, "2026-12-16_10-03-00");
  EXPECT_EQ(ListHistory(dir.Path(), "B").size(), 1u);
}

TEST(WriteHistory, AWriteThatCannotBeKeptLeavesNothing) {
  const test::TempDir dir;
  // The history's place is taken by a file: no folder can be made there.
  dir.Write("history", "a file");
  const HistoryKeep keep = KeepInHistory(dir.Path() / "history", "A", "2026-12-16_10-00-00",
                                         {{HistoryOldConfig, "oa-A\r\n"}}, "oa-B\r\n");
  EXPECT_FALSE(keep.kept);
  EXPECT_NE(keep.error, 0);
  EXPECT_EQ(FileBytes(dir.Path() / "history"), "a file");
  // A file of the entry that cannot be written (over a file-size limit) takes the whole entry with it.
  {
    const test::FileSizeLimit limit;
    const HistoryKeep big = KeepInHistory(dir.Path() / "h", "A", "2026-12-16_10-00-00",
                                          {{HistoryOldConfig, "oa-A\r\n"}}, std::string(test::FaultSizeLimit + 1, 'x'));
    EXPECT_FALSE(big.kept);
    EXPECT_EQ(big.error, EFBIG);
  }
  EXPECT_TRUE(fs::is_empty(dir.Path() / "h" / "A"));
}

// A laptop whose clock was reset: the new entry's name sorts before all the
// kept ones, yet it is the newest, stays, and is listed first; the oldest
// made goes instead.
TEST(WriteHistory, AClockSetBackNeverCostsTheNewEntry) {
  const test::TempDir dir;
  for (std::size_t n = 0; n < HistoryEntriesKept; ++n) {
    char time[32];
    std::snprintf(time, sizeof time, "2030-01-01_10-%02zu-00", n);
    ASSERT_TRUE(KeepInHistory(dir.Path(), "A", time, {{HistoryOldConfig, "oa-A\r\n"}}, "oa-B\r\n").kept);
  }
  const HistoryKeep made =
      KeepInHistory(dir.Path(), "A", "2027-01-05_08-00-00", {{HistoryOldConfig, "oa-Before\r\n"}}, "oa-After\r\n");
  ASSERT_TRUE(made.kept);
  EXPECT_TRUE(fs::is_regular_file(made.folder / "config.ini")) << "the notice names " << made.folder;
  const std::vector<HistoryEntry> entries = ListHistory(dir.Path(), "A");
  ASSERT_EQ(entries.size(), HistoryEntriesKept);
  EXPECT_EQ(entries.front().folder, made.folder);
  EXPECT_EQ(entries.front().alias, "Before");
  EXPECT_EQ(entries[1].time, "2030-01-01_10-49-00");
  EXPECT_EQ(entries.back().time, "2030-01-01_10-01-00");
  // The next write after it, its clock still behind, comes first in turn.
  const HistoryKeep next = KeepInHistory(dir.Path(), "A", "2027-01-05_07-00-00", {{HistoryOldConfig, "oa-C\r\n"}}, "");
  ASSERT_TRUE(next.kept);
  EXPECT_EQ(ListHistory(dir.Path()).front().folder, next.folder);
  EXPECT_EQ(ListHistory(dir.Path())[1].folder, made.folder);
}

// The umask of the process for one test, put back after it.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

fs::perms Mode(const fs::path& path) { return fs::status(path).permissions(); }

// Entries hold deciphered keys and passwords: every folder of the history is
// the user's alone, and every file, whatever the umask, and a history made
// before with open folders is closed.
TEST(WriteHistory, TheHistoryIsTheUsersAlone) {
  const fs::perms folder = fs::perms::owner_all;
  const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
  for (const mode_t mask : {mode_t{022}, mode_t{0}, mode_t{0277}}) {
    for (const bool existed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask << (existed ? ", an open history" : ""));
      const test::TempDir dir;
      const fs::path root = dir.Path() / "history";
      if (existed) {
        fs::create_directories(root / "A");
        fs::permissions(root, fs::perms::all);
        fs::permissions(root / "A", fs::perms::all);
      }
      const Umask umask(mask);
      const HistoryKeep keep = KeepInHistory(root, "A", "2026-12-16_10-00-00",
                                             {{HistoryOldConfig, "ks1-KEY\r\n"}, {HistoryOldClock, "clock"}}, "!!-1234\r\n");
      ASSERT_TRUE(keep.kept) << keep.error;
      for (const fs::path& made : {root, root / "A", keep.folder}) EXPECT_EQ(Mode(made), folder) << made;
      for (const fs::directory_entry& made : fs::directory_iterator(keep.folder))
        EXPECT_EQ(made.status().permissions(), file) << made.path();
      EXPECT_EQ(std::distance(fs::directory_iterator(keep.folder), fs::directory_iterator()), 4) << "config, clock, written, order";
    }
  }
}

// Only whole entries are listed: not a folder that lacks a configuration
// (a writer of an older version killed midway), nor a hidden one (an entry
// being made). A hidden one left by a writer that ended goes with the next
// write, one being made meanwhile stays.
TEST(WriteHistory, OnlyWholeEntriesAreListed) {
  const test::TempDir dir;
  ASSERT_TRUE(KeepInHistory(dir.Path(), "A", "2026-12-16_10-00-00", {{HistoryOldConfig, "oa-A\r\n"}}, "oa-B\r\n").kept);
  const fs::path panel = dir.Path() / "A";
  fs::create_directory(panel / "2026-12-16_11-00-00");
  dir.Write("A/2026-12-16_11-00-00/config.ini", "oa-A\r\n");
  fs::create_directory(panel / "2026-12-16_12-00-00");
  dir.Write("A/2026-12-16_12-00-00/written.ini", "oa-B\r\n");
  for (const char* hidden : {".new-2026-12-16_13-00-00", ".new-2026-12-16_14-00-00"}) {
    fs::create_directory(panel / hidden);
    dir.Write("A/" + std::string(hidden) + "/config.ini", "oa-A\r\n");
    dir.Write("A/" + std::string(hidden) + "/written.ini", "oa-B\r\n");
  }
  fs::last_write_time(panel / ".new-2026-12-16_13-00-00", fs::file_time_type::clock::now() - std::chrono::hours(2));
  std::vector<HistoryEntry> entries = ListHistory(dir.Path());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].time, "2026-12-16_10-00-00");

  ASSERT_TRUE(KeepInHistory(dir.Path(), "A", "2026-12-16_15-00-00", {{HistoryOldConfig, "oa-A\r\n"}}, "oa-B\r\n").kept);
  EXPECT_FALSE(fs::exists(panel / ".new-2026-12-16_13-00-00"));
  EXPECT_TRUE(fs::exists(panel / ".new-2026-12-16_14-00-00"));
  entries = ListHistory(dir.Path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].time, "2026-12-16_15-00-00");
}

}  // namespace
}  // namespace zhelvin
