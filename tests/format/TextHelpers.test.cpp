/*
 * Checks the text helpers that arrange digits in separated groups, swap one character for another
 * and trim blanks from both ends. FormatDigitGroups changes its argument in place, so its test
 * works on a copy of each input.
 */
#include "format/TextHelpers.h"

#include <gtest/gtest.h>

namespace zhelvin {
namespace {

TEST(FormatDigitGroups, Cases) {
  struct Case {
    std::string in;
    std::string_view allowed;
    char separator;
    int width;
    int group;
    bool grouped;
    std::string expected;
  };
  // A negative width fills each group from the left: "1..2" gives 001, 000, 002 and a group of
  // zeros in front. A positive width fills at the end. "1234.5.6.7.8" becomes 1234005006007008,
  // which is cut to twelve digits when grouped.
  const Case cases[] = {
      {"192.168.0.1", DecimalDigits, '.', -12, 3, true, "192.168.000.001"},
      {"192,168,0,1", DecimalDigits, '.', -12, 3, true, "192.168.000.001"},
      {"1.2", DecimalDigits, '.', -12, 3, true, "000.000.001.002"},
      {"", DecimalDigits, '.', -12, 3, true, "000.000.000.000"},
      {"1..2", DecimalDigits, '.', -12, 3, true, "000.001.000.002"},
      {"10.0.0.1", DecimalDigits, ',', -12, 3, true, "010,000,000,001"},
      {"1234.5.6.7.8", DecimalDigits, '.', -12, 3, true, "123.400.500.600"},  // too long: cut to 12
      {"1234.5.6.7.8", DecimalDigits, '.', -12, 3, false, "1234005006007008"},
      {"ABC", HexDigits, '-', 12, 4, true, "ABC0-0000-0000"},
      {"", HexDigits, '-', 12, 4, true, "0000-0000-0000"},
      {"00a1-b2c3-d4e5", HexDigits, '-', -12, 4, true, "00a1-b2c3-d4e5"},
      {"1f", HexDigits, '-', 16, 2, true, "1f-00-00-00-00-00-00-00"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    FormatDigitGroups(text, c.allowed, c.separator, c.width, c.group, '0', c.grouped);
    EXPECT_EQ(text, c.expected) << c.in;
  }
}

TEST(TextHelpers, ReplaceCharAndTrim) {
  EXPECT_EQ(ReplaceChar("internet.mts.ru", '.', ','), "internet,mts,ru");
  EXPECT_EQ(TrimBlanks(" \t ab c\r\n"), "ab c");
  EXPECT_EQ(TrimBlanks("\xC0 "), "\xC0");  // upper-half bytes are letters, not blanks
  EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace zhelvin
