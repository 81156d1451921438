/*
 * Checks how a configuration is turned into lines of text. The factory defaults are compared as a
 * whole with a stored list, and single edits are then compared by the one line they change. The
 * raw lines of WriteConfig are padded to a fixed width, while the expected texts given to
 * WrittenLines carry no padding. The last tests take the padding helpers and FormatLine by
 * themselves.
 */
#include "format/ConfigWriter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "format/TextHelpers.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

// A file that cannot be opened gives no lines, so a missing list fails the comparison instead of
// passing unseen.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Writer, FactoryDefaultsWholeText) {
  std::vector<std::string> lines;
  WriteConfig(test::Defaults(), lines);
  ASSERT_EQ(lines.size(), 174u);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), WrittenLineWidth) << line;
  EXPECT_EQ(test::WrittenLines(test::Defaults()), ReadLines(ZHELVIN_TEST_DATA "/FactoryDefaults.lines"));
}

// The line of one instance after an edit of the factory defaults.
struct LineCase {
  const char* what;
  void (*edit)(T_Command_DEVICE&);
  // Counted from 0 over the whole text, so a line added or moved in the output shifts the indices
  // after it: ua01 is at 81 and ua03 at 83.
  std::size_t lineIndex;
  std::string expected;
};

// Covers lines that do not simply repeat the stored values. A learned code "1234" is written as
// eight asterisks, a balance period of 12 without a command as 0, and an SMS mode of 3 without a
// phone is left out.
TEST(Writer, SpecialLines) {
  const LineCase cases[] = {
      {"key with a learned code", [](T_Command_DEVICE& c) { c.SetText(R_ua, 3, 1, "Sklad"); c.SetText(R_ua, 3, 2, "1234"); },
       83, "ua03-Sklad     .********"},
      {"key without a code", [](T_Command_DEVICE& c) { c.SetText(R_ua, 3, 1, "Sklad"); }, 83, "ua03-Sklad     ."},
      {"long key name", [](T_Command_DEVICE& c) { c.SetText(R_ua, 1, 1, "ABCDEFGHIJKLMN"); }, 81, "ua01-ABCDEFGHIJKLMN."},
      {"balance period without command", [](T_Command_DEVICE& c) { c.SetValue(R_cb, 1, 1, 12); }, 125, "cb1-0."},
      {"balance period with command",
       [](T_Command_DEVICE& c) { c.SetValue(R_cb, 1, 1, 12); c.SetText(R_cb, 1, 2, "*100#"); }, 125, "cb1-12.*100#"},
      {"sms phone empty drops the mode", [](T_Command_DEVICE& c) { c.SetValue(R_sn, 2, 1, 3); }, 55, "sn2-."},
      {"sms phone", [](T_Command_DEVICE& c) { c.SetValue(R_sn, 2, 1, 3); c.SetText(R_sn, 2, 2, "+7916"); }, 55,
       "sn2-3.+7916"},
      {"partition list with holes", [](T_Command_DEVICE& c) { c.SetShleifZone(2, 3); }, 133,
       "zn1-1,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
      {"delay out of range left out", [](T_Command_DEVICE& c) { c.SetValue(R_lm, 4, 2, 0); }, 35, "lm4-2"},
      {"ks2 before ks1", [](T_Command_DEVICE& c) { c.SetText(R_ks, 1, 1, "new"); c.SetText(R_ks, 2, 1, "old"); }, 2,
       "ks2-old"},
      {"station address as stored", [](T_Command_DEVICE& c) { c.SetText(R_gs, 7, 1, "010,000,000,001"); }, 111,
       "gs7-010,000,000,001.10001"},
      {"no partition for the indicator", [](T_Command_DEVICE& c) { c.SetIndicZone(0); }, 149, "ez-0"},
  };
  for (const LineCase& c : cases) {
    // Each case starts from fresh defaults, so edits do not add up.
    T_Command_DEVICE config = test::Defaults();
    c.edit(config);
    EXPECT_EQ(test::WrittenLines(config).at(c.lineIndex), c.expected) << c.what;
  }
}

TEST(Writer, PadLineAndPadNumber) {
  std::string full = "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
  ASSERT_EQ(full.size(), 42u);
  PadLine(full);
  // 42 characters get three blanks, which makes 45.
  EXPECT_EQ(full, "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16   ");
  std::string longLine(60, 'x');
  PadLine(longLine);
  // A line that is already longer is left as it is, not cut.
  EXPECT_EQ(longLine.size(), 60u);
  EXPECT_EQ(PadNumber(3, 2, '0'), "03");
  EXPECT_EQ(PadNumber(15, 2, '0'), "15");
  // The width is a minimum: 123 keeps its three digits.
  EXPECT_EQ(PadNumber(123, 2, '0'), "123");
}

TEST(Writer, FormatLineOfARowWithoutCodeIsEmpty) {
  EXPECT_EQ(FormatLine(test::Defaults(), 0, 0), "");
  EXPECT_EQ(FormatLine(test::Defaults(), 52, 0), "");
  // A row with a code but no values gives the bare code, without a dash.
  EXPECT_EQ(FormatLine(test::Defaults(), R_fe, 0), "fe");
}

}  // namespace
}  // namespace zhelvin
