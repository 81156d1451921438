#pragma once
// The options a command takes, made from its row of the command table: the
// one list both the command line and the shell completions are made from.
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace zhelvin::cli {

// What follows an option on the command line.
enum class OptionValue {
  None,    // a flag
  File,    // a file name
  Folder,  // a folder name
  Word,    // anything typed: a key
  Panel,   // a panel of the history: its folder's name
  Choice,  // one of the words of `choices`
};

struct CommandOption {
  std::string_view names;      // as CLI11 takes them: "-r,--recursive"
  std::string_view valueName;  // shown in --help: "FILE"; empty for a flag
  OptionValue value;
  std::string_view choices;  // for a Choice, blank-separated
  std::string_view help;     // in English, marked TrLater and shown through Tr
  std::string_view missing;  // what a valued option given without its value is told, as help
  bool Arguments::*flag = nullptr;  // where a flag given is noted
};

// The options of the command, in the order its --help lists them; --help
// itself is not among them.
std::vector<CommandOption> OptionsOf(const Command& command);

// What the option of that name ("--key", "-o") is told when its value is
// missing, untranslated; empty for a flag or a name of no option.
std::string_view MissingValueOf(std::string_view name);

// The names one by one: "-r,--recursive" gives "-r" and "--recursive".
std::vector<std::string_view> NamesOf(const CommandOption& option);

}  // namespace zhelvin::cli
