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

// A folder of configurations as the completions meet it: names with blanks,
// a subfolder, a file of another kind, and a history of two panels.
class CompletionFolder {
 public:
  CompletionFolder() {
    for (const char* name : {"a.ini", "a b.ini", "B.GSM", "c.Cry", "notes.txt"}) dir.Write(name, "");
    for (const char* folder : {"sites", "my sites", "data/zhelvincfg/history/0000000012AB",
                               "data/zhelvincfg/history/unknown"})
      std::filesystem::create_directories(dir.Path() / folder);
  }
  // The shell's lines, run in the folder with the history in it.
  test::ProgramRun Run(const std::string& shell, const std::string& script) const {
    return test::RunProgram("cd '" + dir.Path().string() + "' && XDG_DATA_HOME='" + (dir.Path() / "data").string() +
                            "' " + shell + " -c \"$(cat <<'SCRIPT'\n" + script + "\nSCRIPT\n)\"");
  }

 private:
  test::TempDir dir;
};

// What a completion offers, one line each, sorted and joined by "|".
const char* const Sorted = " | LC_ALL=C sort | paste -sd '|'";

// The cases every shell completes alike: words as typed, the word being
// completed last ('' for none yet), and what is offered, joined by "|".
struct CompletionCase {
  std::string words;
  std::string offered;
};

// Every command and help, then the words given, sorted as the cases are.
std::string EveryCommandAnd(std::vector<std::string> words) {
  for (const Command& command : Commands) words.emplace_back(command.name);
  words.emplace_back("help");
  std::sort(words.begin(), words.end());
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : "|") + word;
  return joined;
}

std::vector<CompletionCase> CasesOfEveryShell() {
  return {
      {"zhelvincfg-cli h", "help|history"},
      {"zhelvincfg-cli help ch", "check"},
      {"zhelvincfg-cli check --format ''", "json|text"},
      {"zhelvincfg-cli check 'a '", "a b.ini"},
      {"zhelvincfg-cli history --panel ''", "0000000012AB|unknown"},
      {"zhelvincfg-cli get a.ini 'sms.phone[3]'", "sms.phone[3].mode|sms.phone[3].number"},
      {"zhelvincfg-cli get --key KEY 'a b.ini' 'loops.loop[12].d'", "loops.loop[12].delay"},
      {"zhelvincfg-cli set -i a.ini 'loops.loop[5].de'", "loops.loop[5].delay="},
      {"zhelvincfg-cli set a.ini text.ver", ""},
  };
}

void ExpectOffered(const std::vector<CompletionCase>& cases, const test::ProgramRun& run) {
  std::istringstream out(run.out);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    std::string offered;
    std::getline(out, offered);
    EXPECT_EQ(offered, c.offered) << run.out;
  }
}

// bash's completion run as bash runs it.
TEST(CliCompletion, BashCompletesCommandsOptionsValuesFilesAndItems) {
  std::vector<CompletionCase> cases = CasesOfEveryShell();
  cases.insert(cases.end(), {
      {"zhelvincfg-cli ''", EveryCommandAnd({"--help", "--version", "-h"})},
      {"zhelvincfg-cli ch", "check"},
      {"zhelvincfg-cli check --f", "--format"},
      {"zhelvincfg-cli diff --", "--format|--help|--key|--key-file|--show-secrets"},
      {"zhelvincfg-cli check -r ''", "B.GSM|a b.ini|a.ini|c.Cry|data|my sites|sites"},
      {"zhelvincfg-cli set --", "--help|--in-place|--key|--key-file|--no-check|--output"},
      {"zhelvincfg-cli template --csv ''", "B.GSM|a b.ini|a.ini|c.Cry|data|my sites|notes.txt|sites"},
      {"zhelvincfg-cli template -o ''", "data|my sites|sites"},
      {"zhelvincfg-cli template -o 'my'", "my sites"},
      {"zhelvincfg-cli set -o ''", "B.GSM|a b.ini|a.ini|c.Cry|data|my sites|notes.txt|sites"},
  });
  std::string script = "source '" + CompletionPath("zhelvincfg-cli.bash") +
                       "' && offered() { COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); "
                       "_zhelvincfg_cli; printf '%s\\n' \"${COMPREPLY[@]}\"" + Sorted + "; }";
  for (const auto& c : cases) script += "; offered " + c.words;
  ExpectOffered(cases, CompletionFolder().Run("bash", script));
}

// zsh's function, run with zsh's own completion builtins standing in: what
// it adds (with the suffix it gives) and the files it asks for.
TEST(CliCompletion, ZshCompletesCommandsValuesFilesAndItems) {
  if (test::RunProgram("command -v zsh >/dev/null").exitCode != 0) GTEST_SKIP() << "zsh is not installed";
  std::vector<CompletionCase> cases = CasesOfEveryShell();
  // _files is zsh's own: the function asks it for files, as a pattern.
  std::erase_if(cases, [](const CompletionCase& c) { return c.words.find("'a '") != std::string::npos; });
  cases.push_back({"zhelvincfg-cli ''", EveryCommandAnd({"--help", "--version", "-h"})});
  cases.push_back({"zhelvincfg-cli get ''", "_files -g *.(#i)(ini|gsm|cry)(-.)"});
  std::string script = "source '" + CompletionPath("_zhelvincfg-cli") +
                       "' >/dev/null 2>&1; "
                       "compadd() { local suffix=; while [[ $1 != -- ]]; do [[ $1 == -S ]] && suffix=$2 && shift; "
                       "shift; done; shift; local w; for w in \"$@\"; do [[ $w == ${PREFIX}* ]] && print -r -- $w$suffix; "
                       "done; }; _files() { print -r -- _files \"$@\"; }; "
                       "offered() { words=(\"$@\"); CURRENT=$#; PREFIX=$words[CURRENT]; "
                       "_zhelvincfg-cli" + std::string(Sorted) + "; }";
  for (const auto& c : cases) script += "; offered " + c.words;
  ExpectOffered(cases, CompletionFolder().Run("zsh", script));
}

// fish's completions asked as fish asks them for a command line typed.
TEST(CliCompletion, FishCompletesCommandsValuesFilesAndItems) {
  if (test::RunProgram("command -v fish >/dev/null").exitCode != 0) GTEST_SKIP() << "fish is not installed";
  std::vector<CompletionCase> cases = CasesOfEveryShell();
  cases.push_back({"zhelvincfg-cli ''", EveryCommandAnd({})});
  cases.push_back({"zhelvincfg-cli -", "--help|--version|-h"});
  std::string script = "source '" + CompletionPath("zhelvincfg-cli.fish") + "'";
  for (auto& c : cases) {
    // fish takes the line as typed up to the cursor: a quote the last word opens stays open.
    std::string line = c.words;
    if (line.ends_with("''")) line.erase(line.size() - 2);
    else if (line.ends_with('\'')) line.pop_back();
    script += "; complete -C \"" + line + "\" | string replace -r '\\t.*' ''" + std::string(Sorted);
  }
  ExpectOffered(cases, CompletionFolder().Run("fish", script));
}

}  // namespace
}  // namespace zhelvin::cli
