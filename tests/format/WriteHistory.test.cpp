// The history of device writes: each write kept byte for byte under the
// panel's identifier, newest first, bounded, and nothing left of a write
// that could not be kept.
#include "format/WriteHistory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/TempDir.h"
#include "support/WriteFaults.h"

namespace zhelvin {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

}  // namespace
}  // namespace zhelvin
