#pragma once
// zhelvincfg-cli: batch work on configuration files over the core.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zhelvin::cli {

enum ExitCode {
  ExitOk = 0,
  ExitRulesBroken = 1,  // check: a rule is broken; diff: the configurations differ
  ExitUsage = 2,
  ExitUnreadable = 3,
  ExitSignature = 4,
  ExitSize = 5,
  ExitKey = 6,
  ExitUnwritable = 7,  // the output (standard output or -o OUT) could not be written whole
  ExitUnconfirmed = 8,  // OUT holds the output, but its disk did not confirm the write
  // check: no rule is broken, but lines of the file are not carried as
  // written; below ExitRulesBroken when files are ranked (MoreSevere)
  ExitWarnings = 9,
  ExitBadData = 10,     // template: a line of SITES.csv is wrong, not the command line
  // Standard output is a pipe its reader closed (head -1): the tool ends
  // quietly, with the code a shell gives a program that SIGPIPE ended.
  ExitClosedPipe = 141,
};

// What the tool talks to besides its arguments.
struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // The value of ZHELVINCFG_KEY, when it is set.
  std::optional<std::string> environmentKey;
};

int RunCli(const std::vector<std::string>& args, const Console& console);

}  // namespace zhelvin::cli
