// The shell completions against the command table: each names every command
// and each command's options, so that a command or option added to the
// table cannot be left out of them; bash's completes as a user types.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"

namespace zhelvin::cli {
namespace {

enum class Shell { Bash, Zsh, Fish };

const struct {
  Shell shell;
  const char* file;
} Completions[] = {
    {Shell::Bash, "zhelvincfg-cli.bash"},
    {Shell::Zsh, "_zhelvincfg-cli"},
    {Shell::Fish, "zhelvincfg-cli.fish"},
};

std::string CompletionPath(const char* file) { return std::string(ZHELVIN_CLI_COMPLETIONS) + "/" + file; }

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a shell line, split at blanks, quotes, parentheses, "=" and ";".
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (std::string_view(" \t'\"()=;").find(c) != std::string_view::npos) {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool Has(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The options the command's row gives it, as typed.
std::vector<std::string> OptionsOf(const Command& command) {
  std::vector<std::string> options = {"--help"};
  if (command.takesKey) options.insert(options.end(), {"--key", "--key-file"});
  if (command.takesOutput) options.push_back("-o");
  if (command.takesPanel) options.push_back("--panel");
  if (command.takesMany) options.insert(options.end(), {"-r", "--recursive"});
  if (command.takesFormat) options.push_back("--format");
  if (command.takesCheck) options.push_back("--check");
  if (command.takesInPlace) options.push_back("-i");
  if (command.takesNoCheck) options.push_back("--no-check");
  if (command.takesCsv) options.push_back("--csv");
  return options;
}

// An option as the file spells it: fish names "--key" "-l key" and "-o" "-s o".
bool NamesOption(Shell shell, const std::vector<std::string>& words, const std::string& option) {
  if (shell != Shell::Fish) return Has(words, option);
  const bool isLong = option.starts_with("--");
  const std::string flag = isLong ? "-l" : "-s";
  const std::string name = option.substr(isLong ? 2 : 1);
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == flag && words[i + 1] == name) return true;
  return false;
}

TEST(CliCompletion, EveryCompletionNamesEveryCommandAndItsOptions) {
  std::set<std::string> names;
  for (const Command& command : Commands) names.insert(std::string(command.name));
  for (const auto& completion : Completions) {
    SCOPED_TRACE(completion.file);
    const std::vector<std::string> lines = FileLines(CompletionPath(completion.file));
    ASSERT_FALSE(lines.empty());
    // The one list of the commands: "[local] commands=..." or fish's "set -l commands ...".
    const auto list = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      std::vector<std::string> words = Words(line);
      if (!words.empty() && words[0] == "local") words.erase(words.begin());
      return !words.empty() &&
             (words[0] == "commands" || (words.size() > 2 && words[0] == "set" && words[2] == "commands"));
    });
    ASSERT_NE(list, lines.end());
    std::vector<std::string> listed = Words(*list);
    listed.erase(listed.begin(), std::find(listed.begin(), listed.end(), "commands") + 1);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names);

    for (const Command& command : Commands) {
      const std::string name(command.name);
      // The lines about the command: those naming it, or every command through the list.
      std::vector<std::string> words;
      for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line == list) continue;
        const std::vector<std::string> lineWords = Words(*line);
        if (Has(lineWords, name) || Has(lineWords, name + ")") || Has(lineWords, "$commands"))
          words.insert(words.end(), lineWords.begin(), lineWords.end());
      }
      for (const std::string& option : OptionsOf(command))
        EXPECT_TRUE(NamesOption(completion.shell, words, option)) << name << ' ' << option;
    }
  }
}

// Each file parses in its own shell, where that shell is installed.
TEST(CliCompletion, EachShellReadsItsFile) {
  const struct {
    const char* shell;
    const char* check;  // the shell's option to parse without running
    const char* file;
  } shells[] = {{"bash", "-n", "zhelvincfg-cli.bash"}, {"zsh", "-n", "_zhelvincfg-cli"},
                {"fish", "--no-execute", "zhelvincfg-cli.fish"}};
  for (const auto& s : shells) {
    SCOPED_TRACE(s.file);
    if (test::RunProgram(std::string("command -v ") + s.shell + " >/dev/null").exitCode != 0) {
      std::cout << "[ SKIPPED  ] " << s.shell << " is not installed\n";
      continue;
    }
    const test::ProgramRun run =
        test::RunProgram(std::string(s.shell) + " " + s.check + " '" + CompletionPath(s.file) + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "");
  }
}

// bash's completion run as bash runs it, in a folder of configurations.
TEST(CliCompletion, BashCompletesCommandsOptionsValuesAndConfigurationFiles) {
  test::TempDir dir;
  for (const char* name : {"a.ini", "B.GSM", "c.Cry", "notes.txt"}) dir.Write(name, "");
  std::filesystem::create_directory(dir.Path() / "sites");
  std::string everyCommand;
  for (const Command& command : Commands) everyCommand += std::string(command.name) + ' ';
  const struct {
    std::string words;  // as typed, the word being completed last
    std::string offered;
  } cases[] = {
      {"zhelvincfg-cli ''", everyCommand + "--help --version"},
      {"zhelvincfg-cli ch", "check"},
      {"zhelvincfg-cli check --f", "--format"},
      {"zhelvincfg-cli check --format ''", "json text"},
      {"zhelvincfg-cli diff --", "--format --help --key --key-file --show-secrets"},
      {"zhelvincfg-cli check -r ''", "B.GSM a.ini c.Cry sites"},
      {"zhelvincfg-cli history --panel ''", ""},
      {"zhelvincfg-cli set --", "--help --in-place --key --key-file --no-check --output"},
      {"zhelvincfg-cli set -", "--help --in-place --key --key-file --no-check --output -i -o"},
      {"zhelvincfg-cli template --csv ''", "B.GSM a.ini c.Cry notes.txt sites"},
      {"zhelvincfg-cli template -o ''", "sites"},
      {"zhelvincfg-cli set -o ''", "B.GSM a.ini c.Cry notes.txt sites"},
  };
  std::string script = "cd '" + dir.Path().string() + "' && source '" + CompletionPath("zhelvincfg-cli.bash") +
                       "' && offered() { COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); "
                       "_zhelvincfg_cli; printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort | paste -sd ' '; }";
  for (const auto& c : cases) script += "; offered " + c.words;
  const test::ProgramRun run = test::RunProgram("bash -c \"$(cat <<'SCRIPT'\n" + script + "\nSCRIPT\n)\"");
  std::istringstream out(run.out);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    std::string offered;
    std::getline(out, offered);
    std::vector<std::string> expected = Words(c.offered);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Words(offered), expected) << run.out;
  }
}

}  // namespace
}  // namespace zhelvin::cli
