// The command table against what a user reads: --help, every command's own
// --help and the manual page name the same commands, and each runs its own code.
#include "cli/Commands.h"

#include <gtest/gtest.h>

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

// The commands the manual page's COMMANDS section describes: the first word
// of the line after every ".TP".
std::set<std::string> ManPageCommands(const std::string& page) {
  std::set<std::string> commands;
  std::istringstream in(page.substr(page.find(".SH COMMANDS")));
  bool term = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(".SH") && !line.starts_with(".SH COMMANDS")) break;
    if (term) {
      std::istringstream words(line);
      std::string macro, name;
      words >> macro >> name;
      commands.insert(name);
    }
    term = line == ".TP";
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
  std::set<CommandRun> runs;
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
