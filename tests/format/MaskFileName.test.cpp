/*
 * Checks how a file name is put together from a mask of four elements, the delimiters between them
 * and the ending .ini. A table fills in one mask per case and compares the complete name, and two
 * more tests use the default mask.
 */
#include "format/MaskFileName.h"

#include <gtest/gtest.h>

#include "model/Cp1251.h"

namespace zhelvin {
namespace {

using namespace literals;

// Kinds are 1 prefix, 2 alias, 3 identifier, 4 suffix and 0 nothing. Two texts are joined by the
// delimiter of the earlier one that is not empty: kinds 0, 2, 0, 3 give A, the second delimiter
// (+) and B. A kind outside 0 to 4 counts as the element's own number, so 7, -1, 5, 100 act as 1,
// 2, 3, 4.
TEST(MakeMaskFileName, Cases) {
  struct Case {
    const char* what;
    std::array<int, 4> kinds;
    std::string_view prefix;
    std::string_view suffix;
    std::array<std::string, 3> delimiters;
    std::string_view alias;
    std::string_view identifier;
    std::string_view expected;
  };
  const std::array<std::string, 3> underscores{"_", "_", "_"};
  const Case cases[] = {
      {"defaults, empty suffix left out", {1, 2, 3, 4}, "DO16", "", underscores, "Склад"_w, "0000000012AB",
       "DO16_Склад_0000000012AB.ini"_w},
      {"the delimiter after the earlier element joins", {0, 2, 0, 3}, "P", "S", {"-", "+", "="}, "A", "B", "A+B.ini"},
      {"elements 1 and 3 joined by delimiter 1", {1, 0, 4, 0}, "P", "S", {"-", "+", "="}, "A", "B", "P-S.ini"},
      {"element 4 sets no delimiter", {0, 0, 0, 2}, "P", "S", {"-", "+", "="}, "A", "B", "A.ini"},
      {"all empty", {0, 0, 0, 0}, "P", "S", {"-", "+", "="}, "A", "B", ".ini"},
      {"empty texts add nothing", {1, 2, 3, 4}, "", "", {"-", "+", "="}, "", "B", "B.ini"},
      {"kinds outside 0..4 as the element's default", {7, -1, 5, 100}, "P", "S", {"-", "+", "="}, "A", "B",
       "P-A+B=S.ini"},
      {"an element may repeat another", {2, 2, 1, 1}, "P", "", {"", "", ""}, "A", "B", "AAPP.ini"},
      {"nothing trimmed", {1, 2, 0, 0}, " P ", "", {" ", "", ""}, "A ", "", " P  A .ini"},
      {"characters a file name cannot hold", {2, 3, 0, 0}, "", "", {"_", "", ""}, "a/b\\c:d*e", "?\"<>|\t",
       "a_b_c_d_e" "_" "______" ".ini"},
  };
  for (const Case& c : cases) {
    TFileNameMask mask;
    mask.kinds = c.kinds;
    mask.prefix = std::string(c.prefix);
    mask.suffix = std::string(c.suffix);
    mask.delimiters = c.delimiters;
    EXPECT_EQ(MakeMaskFileName(mask, c.alias, c.identifier), c.expected) << c.what;
  }
}

TEST(MakeMaskFileName, DefaultMaskWithTheSampleTexts) {
  EXPECT_EQ(MakeMaskFileName(TFileNameMask{}, "ПСЕВДОНИМN"_w, "AAAABBBBCCCC"), "DO16_ПСЕВДОНИМN_AAAABBBBCCCC.ini"_w);
}

TEST(MakeMaskFileName, NulFromTheConfigurationIsReplaced) {
  // The length of 3 is needed to get the NUL into the string, which would otherwise end after the
  // a.
  EXPECT_EQ(MakeMaskFileName(TFileNameMask{}, std::string("a\0b", 3), "C"), "DO16_a_b_C.ini");
}

}  // namespace
}  // namespace zhelvin
