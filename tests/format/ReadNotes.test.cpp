// The reader's report of the lines it does not take as written, and the
// comparison of a panel's text with the configuration that replaces it.
#include <gtest/gtest.h>

#include "format/ConfigDiff.h"
#include "format/ItemValues.h"
#include "format/ConfigReader.h"
#include "format/TextBuffer.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

struct Expected {
  int line;
  std::string text;
  ReadNoteKind kind;
  int row;
  int number;
};

std::vector<ReadNote> NotesOf(std::string_view text, T_Command_DEVICE& config) {
  std::vector<ReadNote> notes;
  config = ReadConfigText(text, &notes);
  return notes;
}

// The lines that panels hold and the program cannot carry, each line by line
// number, text, why, and the instance it sets.
TEST(ReadNotes, TellEveryLineNotTakenAsWritten) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::vector<Expected> notes;
  };
  const Case cases[] = {
      {"above the range", "xo-90\r\nlm3-2.999   \r\n", {{2, "lm3-2.999", ReadNoteKind::Default, R_lm, 3}}},
      {"below the range", "lm4-2.0\r\n", {{1, "lm4-2.0", ReadNoteKind::Default, R_lm, 4}}},
      {"an unknown command", "xo-90\r\nqq7-1.5\r\n", {{2, "qq7-1.5", ReadNoteKind::Unknown, 0, 0}}},
      {"an instance out of range", "lm17-2.90\r\n", {{1, "lm17-2.90", ReadNoteKind::Unknown, 0, 0}}},
      {"a text cut at a blank", "oa-My device\r\n", {{1, "oa-My device", ReadNoteKind::Cut, R_oa, 0}}},
      {"an address cut at a dot", "gs2-1.2.3.4.5000\r\n", {{1, "gs2-1.2.3.4.5000", ReadNoteKind::Cut, R_gs, 2}}},
      {"a number too long", "xo-1234567\r\n", {{1, "xo-1234567", ReadNoteKind::Dropped, R_xo, 0}}},
      {"parameters that do not fit", "zn2-3,x\r\nzn3-4\r\n", {{1, "zn2-3,x", ReadNoteKind::Dropped, R_zn, 2}}},
      {"a doubled instance", "xo-80\r\nla1-a\r\nXO-70\r\n", {{1, "xo-80", ReadNoteKind::Repeated, R_xo, 0}}},
      {"a list of 17 numbers", "zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\r\n",
       {{1, "zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", ReadNoteKind::LongList, R_zn, 2}}},
      {"free text after the version line", "Zhelvin-v1\r\nhello\r\n", {{2, "hello", ReadNoteKind::Unknown, 0, 0}}},
      {"a header beside a version line", "Made by hand\r\nZhelvin-v1\r\n",
       {{1, "Made by hand", ReadNoteKind::Unknown, 0, 0}}},
      {"two on one line", "xo-999 la1-a b\r\n",
       {{1, "xo-999 la1-a b", ReadNoteKind::Default, R_xo, 0}, {1, "xo-999 la1-a b", ReadNoteKind::Cut, R_la, 1}}},
      // A line is told once for each reason, by its first instance.
      {"many on one line", "xo-999 lm1-2.999 la1-a b lm2-2.0 xo-5\r\n",
       {{1, "xo-999 lm1-2.999 la1-a b lm2-2.0 xo-5", ReadNoteKind::Default, R_xo, 0},
        {1, "xo-999 lm1-2.999 la1-a b lm2-2.0 xo-5", ReadNoteKind::Cut, R_la, 1},
        {1, "xo-999 lm1-2.999 la1-a b lm2-2.0 xo-5", ReadNoteKind::Repeated, R_xo, 0}}},
      {"after a NUL byte nothing", std::string_view("xo-90\r\n\0zz\r\n", 12), {}},
      // What is taken as written: the program's own lines, a header that
      // becomes the version text, comments, blank lines, a full list.
      {"a header as the version", "Test file 2\r\nxo-90\r\n", {}},
      {"comments and blanks", "; a comment\r\n\r\n   \r\nxo-90 ; why\r\n", {}},
      {"a command without parameters", "fe\r\n", {}},
      {"a default below the minimum", "rm3-0.90\r\n", {}},
      {"numbers left out", "xo-\r\nlm4-2\r\ncm-1.\r\n", {}},
      {"sixteen numbers", "zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\r\n", {}},
      {"lone line ends", "xo-90\rqq\nla1-a\r\n", {{2, "qq", ReadNoteKind::Unknown, 0, 0}}},
  };
  for (const Case& c : cases) {
    T_Command_DEVICE withNotes;
    const std::vector<ReadNote> notes = NotesOf(c.text, withNotes);
    ASSERT_EQ(notes.size(), c.notes.size()) << c.name;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].line, c.notes[i].line) << c.name;
      EXPECT_EQ(notes[i].text, c.notes[i].text) << c.name;
      EXPECT_EQ(notes[i].kind, c.notes[i].kind) << c.name;
      EXPECT_EQ(notes[i].row, c.notes[i].row) << c.name;
      EXPECT_EQ(notes[i].number, c.notes[i].number) << c.name;
    }
    // The report changes nothing the reader stores.
    EXPECT_EQ(WriteConfigText(withNotes), WriteConfigText(ReadConfigText(c.text))) << c.name;
  }
}

// A stranger's line of many commands is told a few times, not once a command.
TEST(ReadNotes, ALongLineIsToldOnceForEachReason) {
  std::string line;
  while (line.size() < 16384) line += "xo-999 lm1-2.999 ";
  std::vector<ReadNote> notes;
  ReadConfigText(line + "\r\n", &notes);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].kind, ReadNoteKind::Default);
  EXPECT_EQ(notes[1].kind, ReadNoteKind::Repeated);
}

TEST(ReadNotes, NoneForWhatTheProgramWrites) {
  std::vector<ReadNote> notes;
  ReadConfigText(WriteConfigText(test::Defaults()), &notes);
  EXPECT_TRUE(notes.empty());
}

TEST(ReadNotes, MarkLinesNamingASecret) {
  const std::pair<std::string_view, bool> cases[] = {
      {"gp1-pass word\r\n", true}, {"!!-12 34\r\n", true}, {"gp3-pass\r\n", true},
      {"xo-80 gp1-x y\r\n", true}, {"oa-My device\r\n", false},
  };
  for (const auto& [text, secret] : cases) {
    std::vector<ReadNote> notes;
    ReadConfigText(text, &notes);
    ASSERT_FALSE(notes.empty()) << text;
    EXPECT_EQ(notes.front().secret, secret) << text;
  }
}

// Replacing a panel's text: every line not carried comes first, the line as
// it stands against what the new configuration writes there instead.
TEST(CompareWithText, ListsLinesNotTakenBeforeTheItems) {
  struct Case {
    std::string_view old;
    std::string before;
    std::string after;
    std::string item;
  };
  const Case cases[] = {
      {"lm3-2.999\r\n", "lm3-2.999", "lm3-2.90", "lm 3"},
      {"lm3-2.0\r\n", "lm3-2.0", "lm3-2.90", "lm 3"},
      {"Zhelvin-v1\r\nqq7-1.5\r\n", "qq7-1.5", "", ""},
      {"oa-My device\r\n", "oa-My device", "oa-My", "oa"},
      {"xo-80\r\nxo-90\r\n", "xo-80", "xo-90", "xo"},
      {"zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\r\n", "zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
       "zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "zn 2"},
  };
  for (const Case& c : cases) {
    const T_Command_DEVICE next = ReadConfigText(c.old);
    const std::vector<ConfigDifference> differences = CompareWithText(c.old, next);
    ASSERT_FALSE(differences.empty()) << c.old;
    const ConfigDifference& first = differences.front();
    EXPECT_EQ(first.text, 1) << c.old;
    EXPECT_EQ(first.line, first.text == 1 ? first.line : 0) << c.old;
    EXPECT_EQ(first.before, c.before) << c.old;
    EXPECT_EQ(first.after, c.after) << c.old;
    EXPECT_EQ(first.item, c.item) << c.old;
    // The new configuration is the old one as read: no item differs.
    for (const ConfigDifference& d : differences) EXPECT_NE(d.text, 0) << c.old << ' ' << d.item;
  }
  EXPECT_TRUE(CompareWithText(WriteConfigText(test::Defaults()), test::Defaults()).empty());
}

// Whatever a page masks, a comparison masks: a changed secret shows as
// changed, never its value; an empty one as empty.
TEST(CompareWithText, MasksWhatThePagesMask) {
  T_Command_DEVICE next = test::Defaults();
  next.SetText(R_Password, 0, 1, "4321");
  next.SetText(R_gp, 1, 1, "newpass");
  next.SetText(R_gp, 2, 1, "second");
  next.SetText(R_ks, 1, 1, "filekey");
  const std::string old = "Zhelvin-Config ZV4 soft v.3.0\r\n!!-1234\r\ngp1-oldpass\r\ngp2-my pass\r\nks1-oldkey\r\n";
  const std::vector<ConfigDifference> differences = CompareWithText(old, next);
  std::vector<std::string> items;
  for (const ConfigDifference& d : differences) {
    items.push_back(d.item);
    for (const std::string& shown : {d.before, d.after, d.shownBefore, d.shownAfter})
      for (const char* secret : {"1234", "4321", "oldpass", "newpass", "my pass", "second", "filekey", "oldkey"})
        EXPECT_EQ(shown.find(secret), std::string::npos) << d.item << ": " << shown;
  }
  // The cut GPRS password line, then every changed secret.
  EXPECT_EQ(items, (std::vector<std::string>{"gp 2", "ks 1 text 1", "!! text 1", "gp 1 text 1", "gp 2 text 1"}));
  EXPECT_EQ(differences.front().before, "gp2-********");
  T_Command_DEVICE emptied = ReadConfigText(old);
  emptied.SetText(R_gp, 1, 1, {});
  const std::vector<ConfigDifference> cleared = CompareAsSaved(ReadConfigText(old), emptied);
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0].before, "gp1-********");
  EXPECT_EQ(cleared[0].after, "gp1-");
  EXPECT_EQ(cleared[0].shownBefore, "********");
  EXPECT_EQ(cleared[0].shownAfter, "");
  EXPECT_EQ(CompareAsSaved(ReadConfigText(old), emptied, Secrets::Shown)[0].before, "gp1-oldpass");
}

// Each differing item names its address and shows its values as its edit
// shows them; an instance that only moved has no item of its own.
TEST(CompareAsSaved, ShowsEachItemInItsEditsForm) {
  struct Case {
    const char* what;
    void (*change)(T_Command_DEVICE&);
    ItemAddress address;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"a number", [](T_Command_DEVICE& c) { c.SetValue(R_lm, 4, 2, 45); }, {R_lm, 4, 2}, "90", "45"},
      {"an address", [](T_Command_DEVICE& c) { c.SetText(R_ip, 1, 1, "10,0,0,7"); }, {R_ip, 1, 1}, "", "010.000.000.007"},
      {"an identifier", [](T_Command_DEVICE& c) { c.SetText(R_gi, 0, 1, "12AB"); }, {R_gi, 0, 1}, "", "0000-0000-12AB"},
      {"a text", [](T_Command_DEVICE& c) { c.SetText(R_oa, 0, 1, "Shop"); }, {R_oa, 0, 1}, "", "Shop"},
  };
  for (const Case& c : cases) {
    const T_Command_DEVICE before = test::Defaults();
    T_Command_DEVICE after = before;
    c.change(after);
    const std::vector<ConfigDifference> differences = CompareAsSaved(before, after);
    ASSERT_EQ(differences.size(), 1u) << c.what;
    EXPECT_EQ(differences[0].address, c.address) << c.what;
    const std::string shownBefore = c.before.empty() ? ItemValue(before, c.address) : c.before;
    EXPECT_EQ(differences[0].shownBefore, shownBefore) << c.what;
    EXPECT_EQ(differences[0].shownAfter, c.after) << c.what;
  }
}

}  // namespace
}  // namespace zhelvin
