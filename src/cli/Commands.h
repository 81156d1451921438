#pragma once
// The tool's commands, one row each: what the command line accepts for it,
// its help and what runs it. The usage text (--help) is made from these rows.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// What runs a command: it prints to out, which RunCli delivers to standard
// output or to -o OUT.
using CommandFunction = int(const Invocation& invocation, const Console& console, std::ostream& out);

struct Command {
  std::string_view name;
  // Both in English, marked TrLater and shown through Tr.
  std::string_view summary;  // the first line of COMMAND --help
  std::string_view usage;    // its entry under "Commands:" in --help, lines ending in "\n"
  int files;                 // how many FILE arguments it takes
  bool takesKey;             // --key, --key-file and ZHELVINCFG_KEY
  bool takesOutput;          // -o OUT
  bool needsOutput;          // -o OUT is required; the command writes it itself
  bool takesPanel;           // --panel ID
  // Several FILEs and folders (-r walks subfolders too), each file reported
  // on a line of its own; with takesCheck, only under --check.
  bool takesMany = false;
  bool takesFormat = false;  // --format text|json
  bool takesCheck = false;   // --check: report whether each file is as saved, write nothing
  bool takesShowSecrets = false;  // --show-secrets: values the pages mask shown as they are
  CommandFunction* run;
  // Scripted edits: what follows the FILEs, one or more of it ("ITEM",
  // "ITEM=VALUE"); empty when nothing may.
  std::string_view operands = {};
  bool takesInPlace = false;    // -i: FILE itself is OUT
  bool takesNoCheck = false;    // --no-check: write even when a rule is broken
  bool takesCsv = false;        // --csv SITES.csv, required
  bool outputIsFolder = false;  // -o DIR names a folder the command writes into
  bool takesForce = false;      // --force: replace the files already in -o DIR
};

// Every command the tool knows, in the order --help lists them.
extern const std::vector<Command> Commands;

// The command of that name, or null.
const Command* FindCommand(std::string_view name);

// The command's synopses, the lines that head its entry in --help
// ("normalize [--key KEY] FILE [-o OUT]"), in the user's language.
std::vector<std::string> SynopsesOf(const Command& command);

// "Usage:" and a line for each synopsis, the tool's name before it.
std::string UsageLines(const std::vector<std::string>& synopses);

// The text of --help: every command and option in full.
std::string UsageText();

// The text of -h: the usage lines of every command and the commonest options.
std::string ShortUsageText();

}  // namespace zhelvin::cli
