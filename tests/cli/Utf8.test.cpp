#include "cli/Utf8.h"

#include <gtest/gtest.h>

#include "model/Cp1251.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

TEST(Utf8, Cp1251RoundTrip) {
  const struct {
    std::string utf8;
    std::string cp1251;
  } cases[] = {
      {"Plain ASCII 123", "Plain ASCII 123"},
      {"Ключ 1", std::string("Ключ 1"_w)},
      {"ёЁ№€", "\xB8\xA8\xB9\x88"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // the one unassigned byte
}

TEST(Utf8, EveryByteComesBack) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Utf8, RejectsWhatWindows1251CannotHold) {
  const std::string cases[] = {
      "\xE2\x98\x83",      // a snowman: no Windows-1251 code
      "\xF0\x9F\x94\x91",  // four-byte form
      "\xD0",              // cut short
      "\xD0\x41",          // continuation byte missing
      "\x80",              // stray continuation byte
      "\xC0\x80",          // overlong NUL
      "\xE0\x81\x81",      // overlong "A"
  };
  for (const std::string& c : cases) EXPECT_EQ(Utf8ToCp1251("key" + c), std::nullopt) << ::testing::PrintToString(c);
}

TEST(Utf8, WellFormedWhateverTheCharacters) {
  const struct {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"Plain ASCII", true},
      {"Ключ ☃ 🔑", true},                   // well-formed, though Windows-1251 has neither sign
      {std::string("Ключ 1"_w), false},       // the same key in Windows-1251
      {"\xD0", false},                        // cut short
      {"\xC0\x80", false},                    // overlong
      {"\x80", false},                        // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << ::testing::PrintToString(c.bytes);
}

// Names a case-insensitive file system takes for one file compare equal.
TEST(Utf8, WithoutLetterCase) {
  const struct {
    std::string text;
    std::string folded;
  } cases[] = {
      {"Site-1.INI", "site-1.ini"},
      {"ÀÖØÞ×ß", "àöøþ×ß"},                    // Latin-1, the multiplication sign no letter
      {"ĀĂĹŃŸŽ", "āăĺńÿž"},                    // Latin Extended-A, its two kinds of pairs
      {"ΑΩΣ", "αωσ"},
      {"АЯЁЂЏ", "аяёђџ"},
      {"ѢӀӁӐ", "ѣӏӂӑ"},                        // Cyrillic beyond Russian
      {"already small: ая", "already small: ая"},
      {"🔑A", "🔑a"},                          // four-byte forms kept
      {"\xD0" "A\x80", "\xD0" "a\x80"},        // malformed bytes kept
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutLetterCase(c.text), c.folded) << c.text;
}

}  // namespace
}  // namespace zhelvin::cli
