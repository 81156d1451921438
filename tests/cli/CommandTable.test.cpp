// The command table against what a user reads: --help, every command's own
// --help and the manual page name the same commands, and each runs its own code.
#include "cli/Commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/Arguments.h"

namespace zhelvin::cli {
namespace {

std::string ManPage() {
  std::ifstream in(ZHELVIN_CLI_MAN_PAGE);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The line without its font changes (\fB, \fI, \fR).
std::string WithoutFonts(std::string line) {
  for (std::size_t at; (at = line.find("\\f")) != std::string::npos;) line.erase(at, 3);
  return line;
}

// The commands the manual page's COMMANDS section describes: the first word
// of the line after every ".TP", that entry's tag. A tag is one line: the
// entry's text, a sentence, starts on the next; a tag that went on over a
// second line would run into the text in man.
std::set<std::string> ManPageCommands(const std::string& page) {
  std::set<std::string> commands;
  std::istringstream in(page.substr(page.find(".SH COMMANDS")));
  enum { Text, Tag, EntryText } next = Text;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(".SH") && !line.starts_with(".SH COMMANDS")) break;
    if (next == Tag) {
      std::istringstream words(WithoutFonts(line));
      std::string name;
      words >> name;
      if (name.starts_with(".")) words >> name;  // a font macro: the name follows
      commands.insert(name);
    } else if (next == EntryText) {
      EXPECT_TRUE(!line.empty() && std::isupper(static_cast<unsigned char>(line[0])))
          << "the entry's text starts with a sentence, not with more of its tag: " << line;
    }
    next = line == ".TP" ? Tag : next == Tag ? EntryText : Text;
  }
  return commands;
}

TEST(CliCommandTable, UsageAndManualPageNameEveryCommandOfTheTable) {
  const std::string usage = UsageText();
  const std::string page = ManPage();
  ASSERT_FALSE(page.empty()) << ZHELVIN_CLI_MAN_PAGE;
  std::set<std::string> names;
  for (const Command& command : Commands) {
    const std::string name(command.name);
    names.insert(name);
    EXPECT_TRUE(command.usage.starts_with("  " + name + " ")) << name;
    EXPECT_NE(usage.find("\n  " + name + " "), std::string::npos) << name;
    EXPECT_NE(page.find(".B zhelvincfg\\-cli " + name + "\n"), std::string::npos) << name << " in the synopsis";
  }
  EXPECT_EQ(ManPageCommands(page), names);
}

TEST(CliCommandTable, EveryCommandHasItsOwnHelpAndItsOwnRun) {
  std::set<CommandFunction*> runs;
  for (const Command& command : Commands) {
    const std::string name(command.name);
    EXPECT_EQ(FindCommand(name), &command) << name;
    const Arguments help = ParseArguments({name, "--help"});
    EXPECT_EQ(help.request, Arguments::CommandHelp) << name;
    EXPECT_TRUE(help.help.starts_with(std::string(command.summary))) << name;
    EXPECT_NE(command.run, nullptr) << name;
    EXPECT_TRUE(runs.insert(command.run).second) << name << " runs another command's code";
  }
  EXPECT_EQ(FindCommand("nonesuch"), nullptr);
}

}  // namespace
}  // namespace zhelvin::cli
