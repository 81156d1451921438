#include "format/TextBuffer.h"

#include <gtest/gtest.h>

#include "format/ConfigReader.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {
using namespace literals;

TEST(TextBuffer, EveryLineEndsInCrLf) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\r\n", "a\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},  // LF then CR: two line ends
      {"\n", "\r\n"},
      {"a\nb\r\n", "a\r\nb\r\n"},      // ends in CR LF, with a lone LF before
      {"a\rb\r\n", "a\r\nb\r\n"},      // ... with a lone CR before
      {"a\r\r\n", "a\r\n\r\n"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ToTextBuffer(bytes), text) << bytes;
}

TEST(TextBuffer, OffsetsOfTheBufferLeadBackToTheFileBytes) {
  // Each text holds one "x"; the text buffer has it elsewhere when lone line ends precede it.
  for (const std::string_view bytes : {"x", "a\r\nx", "a\nx", "a\rx", "\n\r\nx", "\r\r\nx", "a\n\rbx", "\n\n\nx\n"}) {
    const std::string text = ToTextBuffer(bytes);
    EXPECT_EQ(OffsetInBytes(bytes, text.find('x')), bytes.find('x')) << bytes;
  }
}

TEST(TextBuffer, LoadSaysWhereANulByteEndedTheText) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    std::optional<std::size_t> endingNul;
  } cases[] = {
      {"xo-33\r\n\0la1-Door\r\n"sv, 7},
      {"xo-33\r\n"sv, std::nullopt},  // one lexer for every case: the NUL before is forgotten
      {";note\0xo-33\r\n"sv, 5},       // in a comment
      {"xo-33\r\n\0"sv, 7},            // nothing after it
      {"la1-Door\0\r\nxo-33\r\n"sv, std::nullopt},  // right after a word it ends only the word
      {""sv, std::nullopt},
  };
  TLexPipe lexer;
  for (const auto& c : cases) {
    T_Command_DEVICE config;
    EXPECT_EQ(LoadConfigText(lexer, c.text, config, {}), c.endingNul) << c.text;
    // Nothing after that NUL byte is read.
    const std::string_view read = c.text.substr(0, c.endingNul.value_or(c.text.size()));
    EXPECT_EQ(test::WrittenLines(config), test::WrittenLines(test::ReadText(read))) << c.text;
  }
}

TEST(TextBuffer, LoneLineEndsReadLikeCrLf) {
  // A bare-LF file would drop "lm5-8" (the number swallows the line end); the
  // text buffer gives every line a CR LF first.
  T_Command_DEVICE config;
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer("lm5-8\nxo-100\n"), config, {});
  EXPECT_EQ(config.Value(R_lm, 5, 1), 8);
  EXPECT_EQ(config.Value(R_xo, 0, 1), 100);
}

TEST(TextBuffer, KeyThatOpenedTheFileFillsAnEmptyConfigurationKey) {
  T_Command_DEVICE config;
  TLexPipe lexer;
  LoadConfigText(lexer, "xo-90\r\n", config, "secret");
  EXPECT_EQ(config.Text(R_ks, 1, 1), "secret");
  EXPECT_EQ(config.Text(R_ks, 2, 1), "secret");

  LoadConfigText(lexer, "ks1-own\r\n", config, "secret");
  EXPECT_EQ(config.Text(R_ks, 1, 1), "own");
  EXPECT_EQ(config.Text(R_ks, 2, 1), "");

  LoadConfigText(lexer, "xo-90\r\n", config, {});
  EXPECT_EQ(config.Text(R_ks, 1, 1), "");
}

// A configuration with something set in every kind of row.
T_Command_DEVICE Varied() {
  T_Command_DEVICE c = test::Defaults();
  c.SetText(R_Zhelvin, 0, 1, "Config");
  c.SetText(R_ks, 1, 1, "key one");
  c.SetText(R_oa, 0, 1, "Склад-1"_w.data());
  c.SetValue(R_cm, 0, 1, 2);
  c.SetValue(R_cm, 0, 2, 60);
  c.SetText(R_la, 4, 1, "Дверь"_w.data());
  c.SetValue(R_lm, 4, 1, 16);
  c.SetValue(R_lm, 4, 2, 33);
  c.SetValue(R_rm, 3, 1, 10);
  c.SetValue(R_sn, 2, 1, 3);
  c.SetText(R_sn, 2, 2, "+79161234567");
  c.At(R_su, 5).SetListItem(1, 3);
  c.At(R_su, 5).SetListItem(2, 15);
  c.SetText(R_su, 5, 2, "*100#");
  c.SetValue(R_dn, 9, 1, 7);
  c.SetText(R_dn, 9, 2, "84951234567");
  c.SetText(R_ua, 2, 1, "!Guard");
  c.SetText(R_ua, 2, 2, "************");
  c.SetText(R_ga, 1, 1, "internet,mts,ru");
  c.SetText(R_gs, 1, 1, "192,168,000,001");  // as the pages store it
  c.SetValue(R_gs, 1, 2, 5000);
  c.SetText(R_gi, 0, 1, "00A1-B2C3-D4E5");
  c.SetValue(R_cb, 2, 1, 12);
  c.SetText(R_cb, 2, 2, "*102#");
  c.SetShleifZone(3, 2);
  c.SetShleifZone(9, 0);
  c.SetReleZone(2, 7, true);
  c.SetKeyZone(5, 1, false);
  c.SetKeyZone(5, 16, true);
  c.SetIndicZone(4);
  return c;
}

// The written lines, without those that reading changes on purpose: the
// version text gains blanks after its dots, station addresses come back dotted.
std::vector<std::string> StableLines(const T_Command_DEVICE& config) {
  std::vector<std::string> lines;
  for (std::string& line : test::WrittenLines(config))
    if (line.rfind("Zhelvin", 0) != 0 && line.rfind("gs", 0) != 0) lines.push_back(std::move(line));
  return lines;
}

TEST(TextBuffer, WriteThenReadGivesTheSameConfiguration) {
  for (const T_Command_DEVICE& original : {test::Defaults(), Varied()}) {
    T_Command_DEVICE read;
    TLexPipe lexer;
    LoadConfigText(lexer, ToTextBuffer(WriteConfigText(original)), read, {});
    EXPECT_EQ(StableLines(read), StableLines(original));
  }
}

TEST(TextBuffer, ReadBackKeepsTheItems) {
  const T_Command_DEVICE original = Varied();
  T_Command_DEVICE read;
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer(WriteConfigText(original)), read, {});
  EXPECT_EQ(read.Text(R_la, 4, 1), "Дверь"_w);
  EXPECT_EQ(read.Value(R_lm, 4, 2), 33);
  EXPECT_EQ(read.Text(R_sn, 2, 2), "+79161234567");
  EXPECT_EQ(read.GetShleifZone(3), 2);
  EXPECT_EQ(read.GetShleifZone(9), 0);
  EXPECT_TRUE(read.IsReleInZone(2, 7));
  EXPECT_TRUE(read.IsKeyInZone(5, 16));
  EXPECT_FALSE(read.IsKeyInZone(5, 1));
  EXPECT_EQ(read.GetIndicZone(), 4);
  EXPECT_EQ(read.Text(R_ks, 1, 1), "key one");
  EXPECT_EQ(read.Text(R_gs, 1, 1), "192.168.000.001");
  EXPECT_EQ(read.Value(R_gs, 1, 2), 5000);
  EXPECT_EQ(read.Text(R_Zhelvin, 0, 1), "Config");
}

}  // namespace
}  // namespace zhelvin
