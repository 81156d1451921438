// Every command reads and writes a file as the window's document does: what
// it prints of a file is what the document opened from that file gives.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"
#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "format/ConfigDocument.h"
#include "format/ItemNames.h"
#include "format/ItemValues.h"
#include "support/CryptoFixtures.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

const std::string Key = "key1";

// The window opens with the key typed once; the tool is given it.
class TypedKey final : public KeyPrompt {
 public:
  std::optional<std::string> AskKey(bool) override { return std::nullopt; }
  void ShowError(std::string_view, std::string_view) override {}
};

// Files whose saved form is not what they hold, each in another way.
struct Fixture {
  const char* name;
  std::string file;  // "*.cry" under Key
  std::string text;  // the configuration text read from it
  const char* banPrinted;  // on the sheet: the ban on arming without GPRS as saved
};

std::vector<Fixture> Fixtures(const test::TempDir& dir) {
  // GPRS off, the ban on arming without GPRS left on: saving drops the ban.
  const std::string gprsOff("oa-Склад\r\nsm-0\r\nci-1\r\ncm-1\r\n"_w);
  // As an editor leaves it: LF line ends, addresses and keys written short, in lower case.
  const std::string handWritten = "oa-Office\ngi-12ab\ngk1-7c3a\ngs1-192,168,1,10.10001\nsm-1\nci-1\ncm-1\n";
  // Dialling phones out of the GSM page's order, one with a set above the data mode's.
  const std::string phones = "ds-2\r\ndn1-0.\r\ndn2-7.89001112233\r\ndn3-1.89004445566\r\ndn4-3.89007778899\r\n";
  test::ContainerParts parts;
  parts.text = gprsOff;
  parts.keyText = Key;
  return {
      {"GPRS off, ban on", dir.Write("gprs-off.ini", gprsOff), gprsOff, "выключено"},
      {"hand-written", dir.Write("hand.ini", handWritten), handWritten, "ВКЛЮЧЕНО"},
      {"dialling phones", dir.Write("phones.gsm", phones), phones, "выключено"},
      {"enciphered, GPRS off, ban on", dir.Write("gprs-off.cry", test::MakeContainer(parts)), gprsOff, "выключено"},
  };
}

// The fixture opened by the window's document.
ConfigDocument Opened(const Fixture& fixture) {
  ConfigDocument document;
  TypedKey prompt;
  EXPECT_EQ(document.Open(fixture.file, Key, prompt).status, OpenStatus::Opened) << fixture.name;
  return document;
}

// The field of a line of fields separated by TABs, counted from 0.
std::string Field(const std::string& line, int index) {
  std::istringstream in(line);
  std::string field;
  for (int i = 0; i <= index; ++i) std::getline(in, field, '\t');
  return field;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The tool run on the fixture, with its key when it is enciphered.
Result RunOn(const Fixture& fixture, std::vector<std::string> args) {
  args.insert(args.begin() + 1, {"--key", Key});
  args.push_back(fixture.file);
  return RunTool(args);
}

TEST(CliOneDocument, EveryCommandGivesWhatTheDocumentGives) {
  const test::TempDir dir;
  std::vector<std::string> names;
  for (const ItemAddress& item : AllItems()) names.push_back(RawItemName(item));
  for (const Fixture& fixture : Fixtures(dir)) {
    SCOPED_TRACE(fixture.name);
    const ConfigDocument document = Opened(fixture);
    const T_Command_DEVICE saved = document.SavedForm();

    EXPECT_EQ(RunOn(fixture, {"normalize"}).out, document.TextToSave());
    EXPECT_EQ(RunOn(fixture, {"normalize", "--check"}).code,
              document.TextToSave() == fixture.text ? ExitOk : ExitRulesBroken);

    std::vector<std::string> values;
    for (const ItemAddress& item : AllItems()) values.push_back(Cp1251ToUtf8(ItemValue(saved, item)));
    std::vector<std::string> get = {"get", "--key", Key, fixture.file};
    get.insert(get.end(), names.begin(), names.end());
    EXPECT_EQ(Lines(RunTool(get).out), values);

    std::vector<std::string> broken;
    for (const BrokenRule& rule : ListBrokenRules(saved)) broken.push_back(rule.item);
    std::vector<std::string> listed;
    for (const std::string& line : Lines(RunOn(fixture, {"check"}).out)) listed.push_back(Field(line, 1));
    EXPECT_EQ(listed, broken);

    ConfigDocument edited = document;
    ASSERT_EQ(SetItemValue(edited.Config(), *FindItem("lm1.1"), "2").problem, ValueProblem::None);
    const Result set = RunTool({"set", "--key", Key, "--no-check", fixture.file, "lm1.1=2"});
    EXPECT_EQ(set.out, edited.TextToSave()) << set.err;

    const std::string normalized = dir.Write("normalized.ini", document.TextToSave());
    EXPECT_EQ(RunTool({"diff", "--key", Key, fixture.file, normalized}).code, ExitOk);
  }
}

// The sheet draws the configuration as saving writes it, as the window's
// print does: a ban on arming without GPRS that saving drops is printed off.
TEST(CliOneDocument, TheSheetShowsTheSavedForm) {
  const test::TempDir dir;
  const std::string pdf = (dir.Path() / "sheet.pdf").string();
  for (const Fixture& fixture : Fixtures(dir)) {
    SCOPED_TRACE(fixture.name);
    ASSERT_EQ(RunOn(fixture, {"sheet", "-o", pdf}).code, ExitOk);
    // Laid out as on the sheet, so that a label and its value share a line.
    const std::string text = test::RunProgram("pdftotext -layout -enc UTF-8 '" + pdf + "' -").out;
    const std::size_t label = text.find("Запрет взятия без GPRS:");
    ASSERT_NE(label, std::string::npos) << text;
    const std::string line = text.substr(label, text.find('\n', label) - label);
    EXPECT_NE(line.find(fixture.banPrinted), std::string::npos) << line;
    const T_Command_DEVICE saved = Opened(fixture).SavedForm();
    EXPECT_EQ(saved.Value(R_ci, 0, 1) != 0 && saved.Value(R_cm, 0, 1) != 0, fixture.banPrinted == std::string("ВКЛЮЧЕНО"));
  }
}

}  // namespace
}  // namespace zhelvin::cli
