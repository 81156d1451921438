// Random input for the reader: whatever the bytes, it must neither crash nor
// leave a number outside its row's range.
#include <gtest/gtest.h>

#include <random>

#include "format/TextBuffer.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

void ExpectWithinRanges(const T_Command_DEVICE& config) {
  for (int row = 1; row < CommandCount - 1; ++row) {
    const TParamImage& image = CommandTable[row];
    for (const T_Command& c : config.Instances(row)) {
      for (int p = 1; p <= 2; ++p) {
        const TParamInfo& info = image.Param(p);
        if (info.kind != PK_Number) continue;
        const std::int32_t v = c.GetValue(p);
        // The default may lie outside the range (a relay mode of 0).
        EXPECT_TRUE((v >= info.min && v <= info.max) || v == info.def) << image.code << c.GetNumber() << " " << v;
      }
      // List positions count from 1. Used and unused entries are not told apart, so an unused one
      // must also hold a number from 0 to 99999.
      for (int e = 1; e <= T_Command::ListSize; ++e) {
        EXPECT_GE(c.GetListItem(e), 0);
        EXPECT_LE(c.GetListItem(e), 99999);
      }
    }
  }
  // A code from the input must not be kept in clear: the text is either empty or twelve asterisks.
  for (const T_Command& key : config.Instances(R_ua))
    EXPECT_TRUE(key.GetText(2).empty() || key.GetText(2) == std::string(12, '*'));
  // Four parts of three digits and three separators make 15, as in 192.168.001.010.
  for (const T_Command& station : config.Instances(R_gs))
    EXPECT_TRUE(station.GetText(1).empty() || station.GetText(1).size() == 15u) << station.GetText(1);
  EXPECT_FALSE(config.Text(R_Zhelvin, 0, 1).empty());
}

// Pieces the generators draw from: syntax characters, codes and numbers.
const char* const kPieces[] = {"-", ".", ",", ";", "$", " ", "\t", "\r", "\n", "\r\n", "" /* a NUL byte: RandomText puts it */,
                               "lm", "la", "zn", "su", "ua", "gs", "ks", "Zhelvin", "xo", "cb", "dn", "ez",
                               "1", "16", "99999", "123456", "0", "00", "\xC0\xFF", "\x01", "\x7F"};

std::string RandomText(std::mt19937& rng, std::size_t pieces) {
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  for (std::size_t i = 0; i < pieces; ++i) {
    // About one piece in eight (32 of 256) is a random byte, drawn anew so that it can take any
    // value. Index 10 is the empty entry of kPieces, which stands for a NUL that += could not
    // append from a C string; the number must follow if entries are added before it.
    if (byte(rng) < 32) text.push_back(static_cast<char>(byte(rng)));
    else if (const std::size_t k = pick(rng); k == 10) text.push_back('\0');
    else text += kPieces[k];
  }
  return text;
}

TEST(ReaderRobustness, RandomTextsStayWithinRanges) {
  // The fixed seed gives the same texts on each run with the same library, so a reported round can
  // be repeated.
  std::mt19937 rng(20261216);
  TLexPipe lexer;
  // One lexer and one configuration serve all rounds, so a bad value left over from an earlier
  // text would be noticed too.
  T_Command_DEVICE config;
  for (int round = 0; round < 2000; ++round) {
    const std::string bytes = RandomText(rng, 1 + round % 300);
    LoadConfigText(lexer, ToTextBuffer(bytes), config, {});
    ExpectWithinRanges(config);
    LoadConfigText(lexer, bytes, config, {});  // without the line rule too
    ExpectWithinRanges(config);
    // Stops at the first failing round, so the report is not buried under later ones.
    if (HasFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
}

TEST(ReaderRobustness, LongLinesAndDigitRuns) {
  TLexPipe lexer;
  T_Command_DEVICE config;
  const std::string cases[] = {
      std::string(65536, 'x'),
      "la1-" + std::string(65536, 'A') + "\r\nxo-100\r\n",
      "xo-" + std::string(70000, '9') + "\r\n",
      "zn1-" + std::string(65536, ',') + "\r\n",
      "Zhelvin-" + std::string(65536, '.') + "\r\n",
      "lm" + std::string(5000, '0') + "1-3.90\r\n",
      std::string(65536, '\0'),
  };
  for (const std::string& text : cases) {
    LoadConfigText(lexer, ToTextBuffer(text), config, {});
    ExpectWithinRanges(config);
  }
  // Entries 1 and 5 are loaded again for their values: an oversized name is kept whole without
  // swallowing the next line, and 5000 leading zeros still give instance 1.
  LoadConfigText(lexer, ToTextBuffer(cases[1]), config, {});
  EXPECT_EQ(config.Text(R_la, 1, 1).size(), 65536u);
  EXPECT_EQ(config.Value(R_xo, 0, 1), 100);
  LoadConfigText(lexer, ToTextBuffer(cases[5]), config, {});
  EXPECT_EQ(config.Value(R_lm, 1, 1), 3);
}

}  // namespace
}  // namespace zhelvin
