#include "format/Lexems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zhelvin {
namespace {

// A lexeme as "kind:text" (number: "2:digits=value"); punctuation and ends by kind only.
std::string Show(const TLexema& l) {
  switch (l.kind) {
    case LK_Word: return "W:" + std::string(l.text);
    case LK_Number: return "N:" + std::string(l.text) + "=" + std::to_string(l.value);
    case LK_Dot: return ".";
    case LK_Comma: return ",";
    case LK_Dash: return "-";
    case LK_EndOfLine: return "EOL";
    default: return "EOT";
  }
}

// Scans the whole text; modes[i] is the mode of the i-th request (the last one repeats).
std::vector<std::string> Scan(std::string_view text, std::vector<bool> modes = {false}) {
  TLexPipe lexer;
  lexer.SetSource(text);
  std::vector<std::string> out;
  TLexema l;
  for (std::size_t i = 0; i < 100; ++i) {
    lexer.NextLexeme(modes[std::min(i, modes.size() - 1)], l);
    out.push_back(Show(l));
    if (l.kind == LK_EndOfText) break;
  }
  return out;
}

using Lexemes = std::vector<std::string>;

TEST(Lexer, NormalMode) {
  struct Case {
    std::string_view text;
    Lexemes expected;
  };
  const Case cases[] = {
      {"xo-90", {"W:xo", "-", "N:90=90", "EOT"}},
      {"lm5 - 8 . 90", {"W:lm5", "-", "N:8=8", ".", "N:90=90", "EOT"}},
      {"123456", {"W:123456", "EOT"}},
      {"12345", {"N:12345=12345", "EOT"}},
      {"1234567,8", {"W:1234567", ",", "N:8=8", "EOT"}},
      {"12abc", {"N:12=12", "W:abc", "EOT"}},
      {"xo-90 ;exit delay\r\nla", {"W:xo", "-", "N:90=90", "EOL", "W:la", "EOT"}},
      {"xo ;a$-1", {"W:xo", "-", "N:1=1", "EOT"}},
      {"a\tb", {"W:a\tb", "EOT"}},
      {"", {"EOT"}},
      {"$$x", {"W:x", "EOT"}},
      {"ab\r\n", {"W:ab", "EOL", "EOT"}},  // CR ends the word and is used up; LF is the line end
      {"ab\ncd", {"W:ab", "W:cd", "EOT"}},  // a lone line end after a word is used up by it
      {"a.b;c\r\nd", {"W:a", ".", "W:b", "EOL", "W:d", "EOT"}},
      {std::string_view("x\0y", 3), {"W:x", "W:y", "EOT"}},  // a NUL ends a word like a blank
      {std::string_view("x \0y", 4), {"W:x", "EOT"}},       // and the text between lexemes
  };
  for (const Case& c : cases) EXPECT_EQ(Scan(c.text), c.expected) << c.text;
}

TEST(Lexer, TextMode) {
  EXPECT_EQ(Scan("+79161234567", {true}), (Lexemes{"W:+79161234567", "EOT"}));
  EXPECT_EQ(Scan("a  b", {true}), (Lexemes{"W:a", "W: b", "EOT"}));
  EXPECT_EQ(Scan("1-2,3.4", {true}), (Lexemes{"W:1-2,3", ".", "W:4", "EOT"}));
  // Code in normal mode, the address in text mode, the port in normal mode again.
  EXPECT_EQ(Scan("gs1-192,168,000,001.10001", {false, false, true, false}),
            (Lexemes{"W:gs1", "-", "W:192,168,000,001", ".", "N:10001=10001", "EOT"}));
}

TEST(Lexer, PushBackDeliversTheSameLexemeInAnyMode) {
  TLexPipe lexer;
  lexer.SetSource("12-x");
  TLexema l;
  lexer.NextLexeme(false, l);
  ASSERT_EQ(Show(l), "N:12=12");
  lexer.PushBack();
  lexer.NextLexeme(true, l);
  EXPECT_EQ(Show(l), "N:12=12");
  lexer.NextLexeme(false, l);
  EXPECT_EQ(Show(l), "-");
}

TEST(LitPipe, EndAndBackChar) {
  TLitPipe pipe;
  EXPECT_EQ(pipe.NextChar(), 0);
  pipe.BackChar();  // nothing to step back over
  pipe.SetSource("ab");
  EXPECT_EQ(pipe.NextChar(), 'a');
  EXPECT_EQ(pipe.NextChar(), 'b');
  EXPECT_EQ(pipe.NextChar(), 0);
  pipe.BackChar();
  EXPECT_EQ(pipe.NextChar(), 'b');
}

}  // namespace
}  // namespace zhelvin
