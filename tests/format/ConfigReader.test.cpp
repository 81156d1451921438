#include "format/ConfigReader.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace zhelvin {
namespace {
using test::ReadText;

// One item of the configuration after reading a text: row, instance, slot
// (1, 2 values; 11, 12 texts 1 and 2) and the expected value.
struct ItemCase {
  std::string_view text;
  int row;
  int number;
  int slot;
  std::string expected;
};

std::string ItemOf(const T_Command_DEVICE& c, int row, int number, int slot) {
  return slot > 10 ? c.Text(row, number, slot - 10) : std::to_string(c.Value(row, number, slot));
}

TEST(Reader, ValuesRangesAndInstances) {
  const ItemCase cases[] = {
      {"xo-90\r\n", R_xo, 0, 1, "90"},
      {"xo-120\r\n", R_xo, 0, 1, "120"},
      {"XO-120\r\n", R_xo, 0, 1, "120"},
      {"xo-200\r\n", R_xo, 0, 1, "90"},  // above the maximum: the default
      {"xo-\r\n", R_xo, 0, 1, "90"},     // empty: 0, below the minimum
      {"ez-0\r\n", R_ez, 0, 1, "0"},    // the remote indicator bound to no partition
      {"ez-17\r\n", R_ez, 0, 1, "1"},
      {"ca-0\r\n", R_ca, 0, 1, "3"},
      {"lm5-8.45\r\n", R_lm, 5, 1, "8"},
      {"lm5-8.45\r\n", R_lm, 5, 2, "45"},
      {"lm5-8\r\n", R_lm, 5, 2, "90"},
      {"lm5-8\nxo-100\n", R_lm, 5, 1, "2"},  // a bare LF after the number: the line is dropped
      {"lm17-3.90\r\n", R_lm, 16, 1, "2"},
      {"lm0-3.90\r\n", R_lm, 1, 1, "1"},
      {"lm05-3.90\r\n", R_lm, 5, 1, "3"},
      {"lm99999999999999999999-3.90\r\n", R_lm, 5, 1, "2"},
      {"cm7-2.30\r\n", R_cm, 0, 2, "30"},  // digits after a single-instance code are ignored
      {"rm2-0.5\r\n", R_rm, 2, 1, "0"},    // below the minimum 1: the default 0
      {"xo-90 la1-Door\r\n", R_la, 1, 11, "Door"},
      {"xo-90 la1-Door\r\n", R_xo, 0, 1, "90"},
      {"oa-My device\r\n", R_oa, 0, 11, "My"},
      {"ua03-Sklad     .********\r\n", R_ua, 3, 11, "Sklad"},
      {"ua03-Sklad     .********\r\n", R_ua, 3, 12, "************"},
      {"ua3-Sklad.\r\n", R_ua, 3, 12, ""},
      {"gs2-192,168,0,1.10001\r\n", R_gs, 2, 11, "192.168.000.001"},
      {"gs2-192,168,0,1.10001\r\n", R_gs, 2, 2, "10001"},
      {"gs2-1.2.3.4.5000\r\n", R_gs, 2, 11, "000.000.000.001"},
      {"gs2-1.2.3.4.5000\r\n", R_gs, 2, 2, "2"},
      {"gs3-\r\n", R_gs, 3, 11, "000.000.000.000"},
      {"dn4-0.+7123\r\n", R_dn, 4, 12, ""},  // mode 0 keeps no phone
      {"dn4-5.+7123\r\n", R_dn, 4, 12, "+7123"},
      {"sn2-.\r\n", R_sn, 2, 1, "0"},
      {"cb1-12.*100#\r\n", R_cb, 1, 12, "*100#"},
      {"ks1-my secret key.2\r\n", R_ks, 1, 11, "my secret key.2"},
      {"xo-80\r\nxo-70\r\n", R_xo, 0, 1, "70"},  // the last occurrence wins
      {"fe-x\r\nxo-60\r\n", R_xo, 0, 1, "60"},
  };
  for (const ItemCase& c : cases)
    EXPECT_EQ(ItemOf(ReadText(c.text), c.row, c.number, c.slot), c.expected) << c.text;
}

TEST(Reader, Lists) {
  struct Case {
    std::string_view text;
    int row;
    int number;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"zn2-3,,5\r\n", R_zn, 2, {3, 0, 5}},
      {"zn2-\r\n", R_zn, 2, {}},
      {"zn2-3,x\r\n", R_zn, 2, {}},  // dropped
      {"zn2-3,-\r\n", R_zn, 2, {}},
      {"zn2-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\r\n", R_zn, 2,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"su4-1,2\r\n", R_su, 4, {}},  // a phone list needs the dot of its phone
      {"su4-1,2.\r\n", R_su, 4, {1, 2}},
      {"su1-3,4\r\nzn2-5\r\n", R_zn, 2, {5}},  // nothing of a failed command carries over
      {"su1-3,4\r\nzn2-5\r\n", R_su, 1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(test::ListOf(ReadText(c.text).At(c.row, c.number)), c.expected) << c.text;
  // A dropped command keeps the factory default.
  EXPECT_EQ(test::ListOf(ReadText("zn1-3,x\r\n").At(R_zn, 1)).size(), 16u);
}

TEST(Reader, HeaderBecomesTheVersionText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Zhelvin-Config ZV4 soft v.3.0\r\n", "Config ZV4 soft v.3.0"},
      {"Zhelvin-Config ZV4 soft v. 3. 0\r\n", "Config ZV4 soft v. 3. 0"},  // as older programs saved it
      {"Zhelvin-a.  b..c. d\r\n", "a.  b..c. d"},
      {"\x01" "free\x02 text\x03\r\nxo-90\r\n", "free\x02 text"},  // trimmed as the version line is
      {"Test file 2\r\nxo-90\r\n", "test file 2"},
      {"\r\n\r\nMy, config-1.0\r\n", "my,config-1.0"},
      {"", "??????"},
      {"xo-90\r\n", "??????"},
      {"Zhelvin-abc", "abc"},  // a version line without a final line end
      {"ZHELVIN-X\r\nla1-a\r\n", "X"},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(ReadText(text).Text(R_Zhelvin, 0, 1), version) << text;
}

TEST(Reader, ReadingTwiceGivesTheSameConfiguration) {
  // The lexer and its push-back survive one run into the next.
  TLexPipe lexer;
  T_Command_DEVICE a = test::Defaults();
  T_Command_DEVICE b = test::Defaults();
  lexer.SetSource("su1-3,4");
  ReadConfig(lexer, a);
  lexer.SetSource("xo-33\r\n");
  ReadConfig(lexer, b);
  EXPECT_EQ(b.Value(R_xo, 0, 1), 33);
}

TEST(Reader, FindCommandAndInstanceNumber) {
  struct Case {
    std::string word;
    int row;
    int number;
  };
  const Case cases[] = {
      {"xo", R_xo, 0},     {"XO7", R_xo, 0},    {"xox", 0, -1},      {"lm", R_lm, -1},
      {"lm16", R_lm, 16},  {"lm1x", R_lm, -1},  {"!!", R_Password, 0}, {"zhelvin", R_Zhelvin, 0},
      {"ua015", R_ua, 15}, {"ua16", R_ua, -1},  {"x", 0, -1},
  };
  for (const Case& c : cases) {
    TLexema l;
    l.kind = LK_Word;
    l.text = c.word;
    const int row = FindCommand(l);
    EXPECT_EQ(row, c.row) << c.word;
    if (row != 0) {
      EXPECT_EQ(GetInstanceNumber(l, row), c.number) << c.word;
    }
  }
}

}  // namespace
}  // namespace zhelvin
