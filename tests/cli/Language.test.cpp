// The built tool in the user's language, run as a shell runs it: under a
// Russian locale everything it says is Russian, otherwise English, and no
// message mixes the two. The configuration's own texts (rule messages, page
// captions, the window's messages, items) are data, the same in both.
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/PlainFile.h"
#include "support/CryptoFixtures.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

constexpr std::string_view Russian = "ru_RU.UTF-8";
constexpr std::string_view English = "C.UTF-8";

// The tool with only LANG choosing the language; standard error joined to
// standard output, or left out.
test::ProgramRun RunIn(std::string_view language, const std::vector<std::string>& args,
                       std::string_view errors = "2>&1") {
  std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=" + std::string(language) + " '" +
                        std::string(ZHELVIN_CLI_TOOL) + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  return test::RunProgram(command + " </dev/null " + std::string(errors));
}

void EraseAll(std::string& text, const std::string& part) {
  if (part.empty()) return;
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

bool HasCyrillic(std::string_view text) {
  return text.find('\xD0') != std::string_view::npos || text.find('\xD1') != std::string_view::npos;
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsWordChar(char c) { return IsLatinLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// Names and codes a Russian text may hold in Latin letters besides words in
// capitals (FILE, KEY, UTF, NUL, GPRS), parts of options and file names
// (after "-", "." or "/") and the heads of dotted names (items such as
// sms.phone[3].number and sn3.2, file names): the tool's and its commands'
// names, the files and values it prints as they are, the configuration's
// command codes, the words meant for programs: the status words of the line
// per file and the values of --format, and template's column "file"; the
// programs the help names as examples.
const std::set<std::string, std::less<>> LatinNames = {
    "zhelvincfg", "normalize", "info", "check", "sheet", "diff", "history", "get", "set", "template",
    "config", "written", "unknown", "sm", "ci", "dn", "ds", "ks", "lm", "value", "Windows", "Qt",
    "ok", "broken", "warnings", "differs", "unreadable", "signature", "size", "key", "text", "json", "file",
    "help", "find", "head"};

// The Latin words of a Russian text that are none of those names: English left untranslated.
std::vector<std::string> EnglishWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    const std::string word(text.substr(start, i - start));
    const bool hasLetter = std::any_of(word.begin(), word.end(), IsLatinLetter);
    const bool capitals = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const bool partOfName = (start > 0 && std::string_view("-./").find(text[start - 1]) != std::string_view::npos) ||
                            (i + 1 < text.size() && text[i] == '.' && IsWordChar(text[i + 1])) ||
                            (i < text.size() && text[i] == '[');
    if (hasLetter && !capitals && !partOfName && !LatinNames.contains(word)) words.push_back(word);
  }
  return words;
}

class CliLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Russian runs need the locale; tools/build.sh generates it. Without
    // it the tool would speak English and these tests would prove nothing.
    const locale_t russian = ::newlocale(LC_ALL_MASK, std::string(Russian).c_str(), nullptr);
    ASSERT_NE(russian, nullptr) << "the " << Russian << " locale is missing: run tools/build.sh";
    ::freelocale(russian);
  }
  test::TempDir dir;
};

TEST_F(CliLanguage, EverythingTheToolSaysIsInTheUsersLanguage) {
  // Rules broken, then a NUL byte that ends the text: check's rule lines
  // (data) and its own line for the NUL byte (the tool's words).
  const std::string brokenText = std::string("lm16-15.90\r\nsn5-2.\r\n"_w);
  const std::string broken = dir.Write("broken.ini", brokenText + std::string(1, '\0') + "rest\r\n");
  test::ContainerParts parts;
  parts.text = std::string("oa-Склад-1\r\n"_w);
  parts.keyText = std::string("Ключ 1"_w);
  const std::string container = dir.Write("config.cry", test::MakeContainer(parts));
  const std::string plain = dir.Write("config.ini", parts.text);
  const std::string fifo = (dir.Path() / "key.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A folder of sites with a file that breaks rules and two that are not read:
  // one too large, an enciphered one without its key.
  const std::string sites = (dir.Path() / "sites").string();
  std::filesystem::create_directory(sites);
  dir.Write("sites/broken.ini", brokenText);
  dir.Write("sites/huge.ini", std::string(PlainFileSizeLimit + 1, ' '));
  dir.Write("sites/site.cry", test::MakeContainer(parts));
  // Tables of sites: a header of one column that is none, a value refused, a file already there.
  const std::string semicolons = dir.Write("semicolons.csv", "file;xo.1,lm1.2\na.ini;1,2\n");
  const std::string wrongLine = dir.Write("wrong.csv", "file,xo.1\na.ini,99999\n");
  const std::string taken = dir.Write("taken.csv", "file,xo.1\nbroken.ini,45\n");

  // The configuration's own texts the tool shows as they are, and what the user typed.
  std::vector<std::string> data = {dir.Path().string(), "Текст", "'chek'"};
  for (const BrokenRule& rule : ListBrokenRules(test::ReadText(brokenText)))
    for (const std::string& text :
         {Cp1251ToUtf8(rule.page), rule.item, Cp1251ToUtf8(rule.error), Cp1251ToUtf8(rule.recommendation)})
      data.push_back(text);

  // What the window says of a file it does not open the tool says in
  // Russian in the window's words, and in English in its own.
  const auto window = [](std::string_view message) { return Cp1251ToUtf8(message); };
  const std::string whole = test::MakeContainer(parts);
  const std::string cut = dir.Write("cut.cry", whole.substr(0, whole.size() - 1));
  parts.signatureLine = "not the signature\r\n";
  const std::string noSignature = dir.Write("unsigned.cry", test::MakeContainer(parts));
  struct Case {
    std::string name;
    std::vector<std::string> args;
    int code;
    std::vector<std::string> windowTexts = {};
  };
  std::vector<Case> cases = {
      {"an error", {"normalize", (dir.Path() / "missing.ini").string()}, ExitUnreadable},
      {"a usage error", {"normalize", "--key"}, ExitUsage},
      {"a usage error of the many-file options", {"normalize", plain, broken}, ExitUsage},
      {"a value --format does not take", {"info", "--format", "xml", plain}, ExitUsage},
      {"--help", {"--help"}, ExitOk},
      {"-h", {"-h"}, ExitOk},
      {"a mistyped command", {"chek", plain}, ExitUsage},
      {"a mistyped option", {"check", "--fromat", "json", plain}, ExitUsage},
      {"a mistyped item", {"get", plain, "sms.phone[3].numbr"}, ExitUsage},
      {"a check result", {"check", broken}, ExitRulesBroken},
      {"a folder with files not read", {"check", "-r", sites}, ExitKey},
      {"a wrong key", {"check", "--key", "Ключ 2", container}, ExitKey, {window(CryptoWrongKeyNote())}},
      {"no signature", {"check", "--key", "Ключ 1", noSignature}, ExitSignature,
       {window(CryptoErrorOf(CrySignature)->error), window(CryptoErrorOf(CrySignature)->recommendation)}},
      {"a wrong size", {"check", "--key", "Ключ 1", cut}, ExitSize,
       {window(CryptoErrorOf(CrySize)->error), window(CryptoErrorOf(CrySize)->recommendation)}},
      {"too large", {"check", sites + "/huge.ini"}, ExitSize, {window(PlainFileTooLargeRecommendation())}},
      {"the system's reason", {"normalize", plain, "-o", (dir.Path() / "missing" / "out.ini").string()},
       ExitUnwritable},
      {"a key file that is a FIFO", {"check", "--key-file", fifo, container}, ExitUnreadable},
      {"a --panel that is no panel", {"history", "--panel", "1234"}, ExitUsage},
      {"a value out of its item's range", {"set", plain, "loops.loop[5].delay=99999"}, ExitUsage},
      {"an item that is none", {"get", plain, "sms.phone[10].number"}, ExitUsage},
      {"a header split at the wrong separator", {"template", plain, "--csv", semicolons, "-o", sites}, ExitBadData},
      {"a wrong line of the sites", {"template", plain, "--csv", wrongLine, "-o", sites}, ExitBadData},
      {"a file already there", {"template", plain, "--csv", taken, "-o", sites, "--no-check"}, ExitUnwritable},
  };
  // Each command's own help: its summary, its options and CLI11's words.
  for (const Command& command : Commands)
    cases.push_back({std::string(command.name) + " --help", {std::string(command.name), "--help"}, ExitOk});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ProgramRun russian = RunIn(Russian, c.args);
    test::ProgramRun english = RunIn(English, c.args);
    EXPECT_EQ(russian.exitCode, c.code) << russian.out;
    EXPECT_EQ(english.exitCode, c.code) << english.out;
    for (const std::string& text : c.windowTexts) EXPECT_NE(russian.out.find(text + "\n"), std::string::npos) << russian.out;
    for (const std::string& text : data) {
      EraseAll(russian.out, text);
      EraseAll(english.out, text);
    }
    EXPECT_TRUE(HasCyrillic(russian.out)) << russian.out;
    EXPECT_EQ(EnglishWords(russian.out), std::vector<std::string>{}) << russian.out;
    EXPECT_FALSE(HasCyrillic(english.out)) << english.out;
  }
}

TEST_F(CliLanguage, WhatProgramsReadIsTheSameInEitherLanguage) {
  // The line per file (its status words) and the JSON objects (their field
  // names and values) are for scripts: the user's language leaves them alone.
  dir.Write("good.ini", "oa-Склад-1\r\n"_w);
  dir.Write("broken.ini", "lm16-15.90\r\n"_w);
  dir.Write("damaged.cry", "not a container\r\n");
  const std::string folder = dir.Path().string();
  const std::vector<std::vector<std::string>> runs = {
      {"check", folder}, {"check", "--format", "json", folder}, {"info", "--format", "json", folder},
      {"normalize", "--check", folder}, {"diff", "--format", "json", folder + "/good.ini", folder + "/broken.ini"}};
  for (const auto& args : runs) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const test::ProgramRun russian = RunIn(Russian, args, "2>/dev/null");
    const test::ProgramRun english = RunIn(English, args, "2>/dev/null");
    EXPECT_FALSE(english.out.empty());
    EXPECT_EQ(russian.out, english.out);
    EXPECT_EQ(russian.exitCode, english.exitCode);
  }
}

}  // namespace
}  // namespace zhelvin::cli
