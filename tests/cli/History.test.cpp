// The history of device writes as the tool shows it: history lists the
// entries the window keeps, and diff takes an entry's folder for the
// configuration that was on the panel's disk before that write.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RunTool.h"
#include "cli/Cli.h"
#include "format/WriteHistory.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

namespace fs = std::filesystem;
using namespace literals;

// The per-user data folder, and with it the history, moved into a folder of
// the test's own for as long as the test runs.
class ToolHistory : public ::testing::Test {
 protected:
  // The base class comes first, so the variable already points into dir when a derived fixture's
  // members call Keep.
  ToolHistory() {
    // The value is copied before setenv, which may overwrite the storage that getenv's pointer
    // refers to.
    if (const char* previous = std::getenv("XDG_DATA_HOME")) previousDataHome = previous;
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  }
  // This body runs before dir is destroyed, so the environment stops naming the temporary folder
  // while that folder still exists. A variable that was unset is unset again, not left as an empty
  // string.
  ~ToolHistory() override {
    if (previousDataHome)
      ::setenv("XDG_DATA_HOME", previousDataHome->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

  // The tool gets only XDG_DATA_HOME, so this path has to match the one it derives from that
  // variable; otherwise entries kept here would not show up in its listing.
  fs::path Root() const { return dir.Path() / "zhelvincfg" / "history"; }

  // Keeps a write of `written` over `old` as the window does; returns the entry's folder.
  std::string Keep(const std::string& time, const std::string& old, const std::string& written) const {
    // The panel's folder is named after the old configuration, not the written one. Writing
    // HomeWithIdentifier over Home therefore files the entry under "unknown", although the new
    // text carries an identifier.
    const HistoryKeep keep = KeepInHistory(Root(), HistoryPanelName(old), time, {{HistoryOldConfig, old}}, written);
    // EXPECT and not ASSERT: a fatal assertion needs a function returning void. After a failure
    // the caller goes on with whatever folder came back.
    EXPECT_TRUE(keep.kept) << keep.error;
    return keep.folder.string();
  }

  test::TempDir dir;
  // Empty means the variable was not set at all, which differs from set to an empty string.
  std::optional<std::string> previousDataHome;
};

// Store1 and Store2 share one identifier and differ only in the oa text, so writes over either
// land in the same panel folder, 0000000012AB.
const std::string Store1 = std::string("oa-Склад-1\r\ngi-0000000012ab\r\n"_w);
const std::string Store2 = std::string("oa-Склад-2\r\ngi-0000000012ab\r\n"_w);
// With no gi line, the listing shows the identifier as 0000-0000-0000 and the panel as "unknown".
// The short gi-a17b below is padded with zeros to 0000-0000-A17B.
const std::string Home = std::string("oa-Дом\r\n"_w);
const std::string HomeWithIdentifier = std::string("oa-Дом\r\ngi-a17b\r\n"_w);

// Three writes: two onto one panel, one onto a panel whose file had no identifier.
class ToolHistoryOfThreeWrites : public ToolHistory {
 protected:
  // Members are initialised in the order they are declared, whatever order is written here, so
  // keep the two alike: the entries are then made in the order of their times.
  ToolHistoryOfThreeWrites()
      : first(Keep("2026-12-16_10-00-00", Store1, Store2)),
        home(Keep("2026-12-16_11-00-00", Home, HomeWithIdentifier)),
        second(Keep("2026-12-16_12-00-00", Store2, Store2)) {}

  std::string first;
  std::string home;
  std::string second;
  // Tab-separated fields: time, panel folder, old name and identifier, written name and
  // identifier, then a number that is 1 for the two writes that change the text and 0 for the one
  // that writes Store2 over itself. The entry's folder is the last field, known only at run time,
  // so the tests append it after the closing tab.
  std::string firstLine = "2026-12-16_10-00-00\t0000000012AB\tСклад-1\t0000-0000-12AB\tСклад-2\t0000-0000-12AB\t1\t";
  std::string homeLine = "2026-12-16_11-00-00\tunknown\tДом\t0000-0000-0000\tДом\t0000-0000-A17B\t1\t";
  std::string secondLine = "2026-12-16_12-00-00\t0000000012AB\tСклад-2\t0000-0000-12AB\tСклад-2\t0000-0000-12AB\t0\t";
};

// The entry of the unknown panel, at 11:00, falls between the two of the other panel, at 12:00 and
// 10:00. The expected order thus shows sorting by time across panels, not panel by panel.
TEST_F(ToolHistoryOfThreeWrites, ListsEveryEntryNewestFirstWithItsFolder) {
  const Result r = RunTool({"history"});
  EXPECT_EQ(r.code, ExitOk) << r.err;
  EXPECT_EQ(r.out, secondLine + second + "\n" + homeLine + home + "\n" + firstLine + first + "\n");
  EXPECT_EQ(r.err, "");
}

// What a write killed midway leaves is no entry: a folder without the
// configuration written, and the hidden folder an entry is made in.
TEST_F(ToolHistoryOfThreeWrites, ListsOnlyWholeEntries) {
  // Both leftovers are later than the real entries, so either would head the list if it were taken
  // for one. The first has config.ini but no written.ini; the second has both files, so only its
  // name marks it as unfinished.
  const fs::path panel = Root() / "0000000012AB";
  for (const char* folder : {"2026-12-16_13-00-00", ".new-2026-12-16_14-00-00"}) fs::create_directory(panel / folder);
  dir.Write("zhelvincfg/history/0000000012AB/2026-12-16_13-00-00/config.ini", Store1);
  dir.Write("zhelvincfg/history/0000000012AB/.new-2026-12-16_14-00-00/config.ini", Store1);
  dir.Write("zhelvincfg/history/0000000012AB/.new-2026-12-16_14-00-00/written.ini", Store2);
  // The empty string stands for a run without --panel. With the option, the unknown panel's line
  // drops out of the expected output.
  for (const char* panelOption : {"", "0000000012AB"}) {
    SCOPED_TRACE(panelOption);
    const Result r = *panelOption ? RunTool({"history", "--panel", panelOption}) : RunTool({"history"});
    EXPECT_EQ(r.code, ExitOk) << r.err;
    EXPECT_EQ(r.out, secondLine + second + "\n" + (*panelOption ? "" : homeLine + home + "\n") + firstLine + first + "\n");
  }
}

// The option accepts the folder's name or the dashed identifier in either case: 0000-0000-12ab
// finds the folder 0000000012AB. A valid identifier without entries gives an empty list and
// ExitOk, not an error.
TEST_F(ToolHistoryOfThreeWrites, PanelListsThatPanelsEntriesOnly) {
  const struct {
    const char* id;
    std::string out;
  } cases[] = {
      {"0000000012AB", secondLine + second + "\n" + firstLine + first + "\n"},
      {"0000-0000-12ab", secondLine + second + "\n" + firstLine + first + "\n"},
      {"unknown", homeLine + home + "\n"},
      {"Unknown", homeLine + home + "\n"},
      {"0000-0000-0000", homeLine + home + "\n"},  // no identifier: the panel is "unknown"
      {"0000-0000-A17B", ""},                      // written to, never written over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Result r = RunTool({"history", "--panel", c.id});
    EXPECT_EQ(r.code, ExitOk) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(ToolHistory, EmptyOrMissingHistoryListsNothing) {
  // The missing folder has to be tried first, because the folder made in the second round stays
  // for the rest of the test.
  for (const bool made : {false, true}) {
    SCOPED_TRACE(made ? "empty history folder" : "no history folder");
    if (made) fs::create_directories(Root() / "0000000012AB");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"history"}, std::vector<std::string>{"history", "--panel", "0000-0000-12AB"}}) {
      const Result r = RunTool(args);
      EXPECT_EQ(r.code, ExitOk) << r.err;
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "");
    }
  }
}

TEST_F(ToolHistory, HistoryFolderThatCannotBeReadIsReported) {
  // A file where a folder of the history should be: listing it fails whoever runs the test.
  const struct {
    const char* name;
    fs::path file;
    std::vector<std::string> args;
  } cases[] = {
      {"history folder", Root(), {"history"}},
      {"the panel asked for", Root() / "0000000012AB", {"history", "--panel", "0000000012AB"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves a plain file at Root(), where the second needs a folder to hold its
    // panel, so each case starts afresh.
    fs::remove_all(dir.Path() / "zhelvincfg");
    fs::create_directories(c.file.parent_path());
    // The stream is a temporary: it is closed, and the text written out, before the tool runs.
    std::ofstream(c.file) << "not a folder";
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, ExitUnreadable);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zhelvincfg-cli: cannot read the history folder '" + c.file.string() + "': Not a directory\n");
  }
}

TEST_F(ToolHistory, PanelFolderThatCannotBeListedIsReported) {
  Keep("2026-12-16_10-00-00", Store1, Store2);
  const fs::path panel = Root() / "0000000012AB";
  fs::permissions(panel, fs::perms::none);
  // Permission bits do not stop root, so the tool runs as another user to meet the refusal even
  // when the tests run as root.
  const Result r = RunToolAsOtherUser(dir.Path(), {"history"});
  // Access is given back before the checks, so that the folder can be removed whatever their
  // outcome.
  fs::permissions(panel, fs::perms::owner_all);
  EXPECT_EQ(r.code, ExitUnreadable);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zhelvincfg-cli: cannot read the history folder '" + panel.string() + "': Permission denied\n");
}

TEST_F(ToolHistory, HistoryUsageErrors) {
  // The digits must number exactly twelve once the dashes are dropped: the cases below give
  // eleven, thirteen, and twelve with a G among them. The value selects a folder under the
  // history, so ".." has to be refused, not followed to the parent.
  const std::string notAPanel =
      ": not a panel: give its folder as history prints it (00000000A17B, unknown) or its identifier as info prints "
      "it (0000-0000-A17B)\nTry 'zhelvincfg-cli history --help'.\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string err;  // "*" + text: contains the text
  } cases[] = {
      {"a file", {"history", "config.ini"}, "*unexpected argument 'config.ini'"},
      {"a key", {"history", "--key", "Ключ 1"}, "*unknown option '--key'"},
      {"an output file", {"history", "-o", "list.txt"}, "*unknown option '-o'"},
      {"--panel without its value", {"history", "--panel"}, "*--panel needs a panel identifier"},
      {"--panel= without its value", {"history", "--panel="}, "*--panel needs a panel identifier"},
      {"--panel twice", {"history", "--panel", "unknown", "--panel", "unknown"}, "*--panel given twice"},
      {"--panel to another command", {"info", "--panel", "unknown", "config.ini"}, "*unknown option '--panel'"},
      {"too few digits", {"history", "--panel", "0000-0000-12A"},
       "zhelvincfg-cli: --panel 0000-0000-12A" + notAPanel},
      {"too many digits", {"history", "--panel", "0000-0000-12AB0"},
       "zhelvincfg-cli: --panel 0000-0000-12AB0" + notAPanel},
      {"no hexadecimal digit", {"history", "--panel", "0000-0000-12AG"},
       "zhelvincfg-cli: --panel 0000-0000-12AG" + notAPanel},
      {"a way out of the history", {"history", "--panel", ".."}, "zhelvincfg-cli: --panel .." + notAPanel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, ExitUsage);
    EXPECT_EQ(r.out, "");
    // Starred cases pin only the telling part of the message; the others compare the whole text,
    // including the hint to --help.
    if (c.err.starts_with("*"))
      EXPECT_NE(r.err.find(c.err.substr(1)), std::string::npos) << r.err;
    else
      EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(ToolHistoryOfThreeWrites, DiffTakesAnEntryForTheConfigurationBeforeThatWrite) {
  // It has the same identifier as Store1 and Store2, so the oa line is the only difference diff
  // can report.
  const std::string store3 = dir.Write("store-3.ini", std::string("oa-Склад-3\r\ngi-0000000012ab\r\n"_w));
  const std::string alias1 = "SMS\toa text 1\toa-Склад-1\t";
  // For diff, ExitRulesBroken is the code for files that differ and ExitOk for files that match.
  // An entry's folder stands for its config.ini, so the first entry against the second compares
  // Store1 with Store2, just as the first entry against its own written.ini does. The last
  // folder's name ends in .cry, yet it must still be opened as a folder: it holds Store1 as well,
  // so nothing differs.
  const struct {
    const char* name;
    std::string a;
    std::string b;
    int code;
    std::string out;
  } cases[] = {
      {"entry first", first, store3, ExitRulesBroken, alias1 + "oa-Склад-3\n"},
      {"entry second", store3, first, ExitRulesBroken, "SMS\toa text 1\toa-Склад-3\toa-Склад-1\n"},
      {"what the write changed", first, first + "/written.ini", ExitRulesBroken, alias1 + "oa-Склад-2\n"},
      {"two entries", first, second, ExitRulesBroken, alias1 + "oa-Склад-2\n"},
      {"the entry's own file", first, first + "/config.ini", ExitOk, ""},
      {"a folder named as a container", first, Keep("2026-12-16_13-00-00.cry", Store1, Store2), ExitOk, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool({"diff", c.a, c.b});
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(ToolHistory, DiffOfAFolderWithoutAConfigurationSaysWhatItLookedFor) {
  const std::string plain = dir.Write("plain.ini", Store1);
  const fs::path empty = dir.Path() / "empty";
  const fs::path holdsFolder = dir.Path() / "holds-a-folder";
  fs::create_directories(empty);
  // This makes config.ini itself a folder: the name exists but cannot be read as a file, unlike in
  // the empty folder, where it is missing.
  fs::create_directories(holdsFolder / "config.ini");
  const struct {
    const char* name;
    fs::path folder;
    std::string err;
  } cases[] = {
      {"no config.ini", empty,
       "zhelvincfg-cli: cannot read file '" + (empty / "config.ini").string() + "': " + std::strerror(ENOENT) + "\n"},
      {"config.ini is a folder", holdsFolder,
       "zhelvincfg-cli: cannot read file '" + (holdsFolder / "config.ini").string() +
           "': not a regular file (a folder, FIFO, socket or device)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is tried on either side of a readable file, and the message must be the same: it
    // names the config.ini looked for, not the folder given.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", c.folder.string(), plain},
                                                 std::vector<std::string>{"diff", plain, c.folder.string()}}) {
      const Result r = RunTool(args);
      EXPECT_EQ(r.code, ExitUnreadable);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, c.err);
    }
  }
}

}  // namespace
}  // namespace zhelvin::cli
