// normalize writes the configuration as the window saves it, and diff
// compares two configurations in that form.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/Cli.h"
#include "RunTool.h"
#include "support/PdfFiles.h"
#include "support/SmallConfigFile.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

using namespace literals;
using test::FileBytes;

// The folder comes from the build through the ZHELVIN_CLI_GOLDEN macro, so the name is relative to
// that folder.
std::string GoldenFile(const std::string& name) {
  return FileBytes(std::string(ZHELVIN_CLI_GOLDEN) + "/" + name);
}

// Each text is normalized once, and that output, not the input, is what the second run must
// reproduce, since the input may hold short forms that saving rewrites.
TEST(CliSavedForm, NormalizeWritesAddressesAsStoredAndItsOutputIsItself) {
  const std::string texts[] = {
      "",
      GoldenFile("defaults.ini"),
      GoldenFile("sample-cry.txt"),
      std::string("oa-Склад\r\ngs1-192,168,1,10.10001\r\ngs8-10,0,0,1.2000\r\nip1-192,168,1,1\r\n"
                  "ga1-internet,mts,ru\r\ngi-00a1b2\r\ngk3-7c3a\r\ndn1-0.\r\ndn2-7.89001112233\r\ndn3-5.8900\r\n"_w),
      "lm4-5.120\r\nsn5-2.\r\nks1-key\r\nua2-Petrov.1234\r\ncb1-12.*100#\r\nsu3-1,4.8900\r\nzn2-1,2\r\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const Result once = RunTool({"normalize", "-"}, text);
    ASSERT_EQ(once.code, ExitOk) << once.err;
    EXPECT_EQ(RunTool({"normalize", "-"}, once.out).out, once.out);
  }
  // The index picks the fourth text, the one with short addresses and keys, so a text inserted
  // before it would break the checks below. Numbers come back padded with zeros: 10 in an address
  // becomes 010, and the six digits 00a1b2 become twelve in upper case, 00000000A1B2.
  const std::string written = RunTool({"normalize", "-"}, texts[3]).out;
  for (const char* line : {"gs1-192,168,001,010.10001", "gs8-010,000,000,001.2000", "ip1-192,168,001,001",
                           "ga1-internet,mts,ru", "gi-00000000A1B2", "gk3-0000000000007C3A"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
}

// The file the built tool leaves at the path it was given, new or over an
// older one, against the bytes written out by hand.
TEST(CliSavedForm, NormalizeWritesTheHandWrittenBytesAtItsPath) {
  const test::TempDir dir;
  const std::string input = dir.Write("input.ini", test::SmallConfigText());
  const std::string fresh = (dir.Path() / "saved.ini").string();
  // The old file is longer than the 8183 bytes written over it, so a tail left from it would show
  // in the size and the comparison.
  const std::string replaced = dir.Write("old.ini", std::string(20000, 'x'));
  for (const std::string& output : {fresh, replaced}) {
    SCOPED_TRACE(output);
    const std::string command = "'" + std::string(ZHELVIN_CLI_TOOL) + "' normalize '" + input + "' -o '" + output + "'";
    ASSERT_EQ(test::RunProgram(command).exitCode, ExitOk);
    const std::string saved = FileBytes(output);
    EXPECT_EQ(saved, test::SmallConfigSaved());
    // 173 lines of 45 characters and the 50 of "ks2", each with CR LF.
    EXPECT_EQ(saved.size(), 8183u);
    // 45 characters and CR LF make 47 bytes, so 51 bytes reach four characters into the second
    // line.
    EXPECT_EQ(saved.substr(0, 51), "Zhelvin-??????                               \r\nfe  ");
    EXPECT_EQ(saved.substr(saved.size() - 47), "ct2-50                                       \r\n");
  }
}

// The files differ in line order, in zeros within the address and in dn1, which only the first one
// has; none of this may count as a difference.
TEST(CliSavedForm, DiffOfTheSameConfigurationWrittenOtherwiseIsEmpty) {
  const test::TempDir dir;
  const std::string a = dir.Write("a.ini", "gs1-192,168,001,010.10001\r\ndn1-0.\r\ndn2-7.8900\r\n");
  const std::string b = dir.Write("b.ini", "dn2-7.8900\r\ngs1-192,168,1,10.10001\r\n");
  const Result r = RunTool({"diff", a, b});
  EXPECT_EQ(r.code, ExitOk) << r.out << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(CliSavedForm, DiffListsEveryDifferingSetting) {
  const test::TempDir dir;
  const std::string a = dir.Write("a.ini", "lm4-5.90\r\nla2-Окно\r\nks1-Секрет\r\ngs2-10,0,0,1.10001\r\ngs8-10,0,0,2.10001\r\n"_w);
  const std::string b = dir.Write("b.ini", "lm4-6.120\r\nks1-Другой\r\n"_w);
  const Result r = RunTool({"diff", a, b});
  EXPECT_EQ(r.code, ExitRulesBroken);
  // Differences follow the order of pages, not of lines in the files. A line with two changed
  // values, as lm4, is listed once for each, with the whole line on both sides. Keys are masked,
  // so the two sides of ks1 look alike though they differ. A setting that b lacks shows its
  // default: gs2 has port 10001 there too, so only the address is listed.
  EXPECT_EQ(r.out,
            "Общие\tks 1 text 1\tks1-********\tks1-********\n"
            "Шлейфы\tla 2 text 1\tla2-Окно\tla2-\n"
            "Шлейфы\tlm 4 value 1\tlm4-5.90\tlm4-6.120\n"
            "Шлейфы\tlm 4 value 2\tlm4-5.90\tlm4-6.120\n"
            "GPRS\tgs 2 text 1\tgs2-010,000,000,001.10001\tgs2-000,000,000,000.10001\n"
            "Ethernet\tgs 8 text 1\tgs8-010,000,000,002.10001\tgs8-000,000,000,000.10001\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(RunTool({"diff", a}).code, ExitUsage);
}

}  // namespace
}  // namespace zhelvin::cli
