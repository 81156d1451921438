// The lines of a file that its configuration does not carry as written: check
// warns of them with their own status and exit code, diff lists them before
// the settings; both show the values the pages mask as asterisks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "RunTool.h"
#include "cli/Utf8.h"
#include "format/TextBuffer.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "validation/ValidConfig.h"

namespace zhelvin::cli {
namespace {

using Json = nlohmann::ordered_json;

// A configuration that breaks no rule, as the program writes it, in UTF-8.
std::string BaseText() { return Cp1251ToUtf8(WriteConfigText(test::ValidConfig())); }

// The text with the first line that starts with `start` replaced by `line`
// ("@" in it standing for the line replaced, without its padding); the line
// replaced is given back in `own`.
std::string WithLine(std::string text, const std::string& start, const std::string& line, std::string* own = nullptr) {
  const std::size_t at = text.find("\r\n" + start) + 2;
  const std::size_t end = text.find("\r\n", at);
  const std::string replaced = text.substr(at, text.find_last_not_of(' ', end - 1) + 1 - at);
  std::string put = line;
  if (const std::size_t mark = put.find('@'); mark != std::string::npos) put.replace(mark, 1, replaced);
  if (own != nullptr) *own = replaced;
  return text.replace(at, end - at, put);
}

struct Case {
  std::string name;
  std::string start;  // the line of BaseText replaced
  std::string line;   // by this ("@": the line replaced)
  int number;         // the line's number
  std::string page;
  std::string reason;
  std::string shown;  // the line as check and diff show it
  std::string saved;  // what saving writes instead; empty when nothing
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"above the range", "lm3-", "lm3-2.999", 35, "Шлейфы", "default", "lm3-2.999", "lm3-2.90"},
      {"below the range", "lm3-", "lm3-2.0", 35, "Шлейфы", "default", "lm3-2.0", "lm3-2.90"},
      {"unknown command", "ct2-", "@\r\nqq7-1.5", 175, "Текст", "unknown", "qq7-1.5", ""},
      {"over-long text", "oa-", "oa-Склад на углу", 6, "SMS", "cut", "oa-Склад на углу", "oa-Склад"},
      {"doubled instance", "xo-", "xo-45\r\n@", 49, "Режимы", "repeated", "xo-45", "xo-90"},
      {"list of 17 numbers", "zn1-", "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1", 134, "Шлейфы", "list",
       "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,1", "zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
      {"a secret cut", "gp1-", "gp1-my pass", 104, "GPRS", "cut", "gp1-********", "gp1-********"},
  };
  return cases;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line.substr(0, line.find('\n')));
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (line.find('\n') != std::string::npos && line[line.find('\n') - 1] == '\t') fields.emplace_back();
  return fields;
}

class LinesNotTaken : public ::testing::Test {
 protected:
  std::string Panel(const Case& c) const {
    return dir.Write("panel.ini", *Utf8ToCp1251(WithLine(BaseText(), c.start, c.line)));
  }
  std::string Base() const { return dir.Write("base.ini", *Utf8ToCp1251(BaseText())); }

  test::TempDir dir;
};

// A file with warnings only is read and checked like any other: a line each,
// its own status and exit code.
TEST_F(LinesNotTaken, CheckWarnsOfEach) {
  for (const Case& c : Cases()) {
    const Result text = RunTool({"check", Panel(c)});
    EXPECT_EQ(text.code, ExitWarnings) << c.name << text.err;
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 1) << c.name << ": " << text.out;
    const std::vector<std::string> fields = Fields(text.out);
    ASSERT_EQ(fields.size(), 4u) << c.name << ": " << text.out;
    EXPECT_EQ(fields[0], c.page) << c.name;
    EXPECT_EQ(fields[1], "line " + std::to_string(c.number)) << c.name;
    EXPECT_FALSE(fields[2].empty()) << c.name;
    EXPECT_EQ(fields[3], c.saved.empty() ? "the line \"" + c.shown + "\" is not saved"
                                         : "the line \"" + c.shown + "\" is saved as \"" + c.saved + "\"")
        << c.name;

    const Result json = RunTool({"check", "--format", "json", Panel(c)});
    ASSERT_EQ(json.code, ExitWarnings) << c.name;
    const Json object = Json::parse(json.out);
    EXPECT_EQ(object["status"], "warnings") << c.name;
    EXPECT_TRUE(object["rules"].empty()) << c.name;
    ASSERT_EQ(object["warnings"].size(), 1u) << c.name << json.out;
    const Json& warning = object["warnings"][0];
    EXPECT_EQ(warning["line"], c.number) << c.name;
    EXPECT_EQ(warning["page"], c.page) << c.name;
    EXPECT_EQ(warning["text"], c.shown) << c.name;
    EXPECT_EQ(warning["reason"], c.reason) << c.name;
    EXPECT_EQ(warning["saved"], c.saved.empty() ? Json() : Json(c.saved)) << c.name;
  }
  EXPECT_EQ(RunTool({"check", Base()}).code, ExitOk);
}

// diff lists the line on its own file's side, what the other file's
// configuration writes there on the other, whichever file holds it.
TEST_F(LinesNotTaken, DiffListsEachOnItsFilesSide) {
  for (const Case& c : Cases()) {
    const std::string panel = Panel(c);
    const std::string base = Base();
    std::string baseLine;  // what the other file writes for the line's item
    WithLine(BaseText(), c.start, c.line, &baseLine);
    for (const bool panelFirst : {true, false}) {
      const std::string& a = panelFirst ? panel : base;
      const std::string& b = panelFirst ? base : panel;
      const Result text = RunTool({"diff", a, b});
      EXPECT_EQ(text.code, ExitRulesBroken) << c.name;
      const std::vector<std::string> fields = Fields(text.out);
      ASSERT_EQ(fields.size(), 4u) << c.name << ": " << text.out;
      EXPECT_EQ(fields[0], c.page) << c.name;
      EXPECT_TRUE(fields[1].starts_with("line " + std::to_string(c.number) + " of " + panel + ": ")) << fields[1];
      EXPECT_EQ(fields[panelFirst ? 2 : 3], c.shown) << c.name;
      EXPECT_EQ(fields[panelFirst ? 3 : 2], c.saved.empty() ? "" : baseLine) << c.name;

      const Result json = RunTool({"diff", "--format", "json", a, b});
      const Json first = Json::parse(json.out)["differences"][0];
      EXPECT_EQ(first["file"], panelFirst ? "a" : "b") << c.name;
      EXPECT_EQ(first["line"], c.number) << c.name;
      EXPECT_EQ(first["reason"], c.reason) << c.name;
      EXPECT_EQ(first[panelFirst ? "a" : "b"], c.shown) << c.name;
    }
  }
  EXPECT_EQ(RunTool({"diff", Base(), Base()}).code, ExitOk);
}

// Over several files a file with warnings ranks above one without and below
// one that breaks a rule.
TEST_F(LinesNotTaken, WarningsRankBetweenOkAndBroken) {
  const std::string warned = Panel(Cases().front());
  const std::string ok = Base();
  const std::string broken = dir.Write("broken.ini", "lm16-15.90\r\n");
  EXPECT_EQ(RunTool({"check", ok, warned}).code, ExitWarnings);
  EXPECT_EQ(RunTool({"check", warned, broken}).code, ExitRulesBroken);
  EXPECT_EQ(RunTool({"check", warned, (dir.Path() / "missing.ini").string()}).code, ExitUnreadable);
  const Result listed = RunTool({"check", ok, warned});
  EXPECT_NE(listed.out.find(warned + "\twarnings\t1\n"), std::string::npos) << listed.out;
}

// The remote-control and GPRS passwords and the file keys, masked by their
// pages, are masked by diff too: a change shows, its values only when asked.
TEST_F(LinesNotTaken, DiffMasksSecretsUnlessAsked) {
  std::string a = BaseText();
  std::string b = BaseText();
  for (const auto& [start, old, now] : {std::tuple{"!!-", "!!-1234", "!!-4321"}, {"gp1-", "gp1-oldpass", "gp1-newpass"},
                                        {"gp2-", "gp2-", "gp2-second"}, {"ks1-", "ks1-OLDKEY", "ks1-NEWKEY"}}) {
    a = WithLine(a, start, old);
    b = WithLine(b, start, now);
  }
  const std::string fileA = dir.Write("a.ini", *Utf8ToCp1251(a));
  const std::string fileB = dir.Write("b.ini", *Utf8ToCp1251(b));
  const char* const secrets[] = {"1234", "4321", "oldpass", "newpass", "second", "OLDKEY", "NEWKEY"};
  for (const std::string format : {"text", "json"}) {
    const Result masked = RunTool({"diff", "--format", format, fileA, fileB});
    EXPECT_EQ(masked.code, ExitRulesBroken);
    for (const char* secret : secrets) EXPECT_EQ(masked.out.find(secret), std::string::npos) << secret << masked.out;
    const Result shown = RunTool({"diff", "--show-secrets", "--format", format, fileA, fileB});
    for (const char* secret : secrets) EXPECT_NE(shown.out.find(secret), std::string::npos) << secret << shown.out;
  }
  const Result masked = RunTool({"diff", fileA, fileB});
  EXPECT_NE(masked.out.find("\t!! text 1\t!!-********\t!!-********\n"), std::string::npos) << masked.out;
  EXPECT_NE(masked.out.find("\tgp 2 text 1\tgp2-\tgp2-********\n"), std::string::npos) << masked.out;
}

}  // namespace
}  // namespace zhelvin::cli
