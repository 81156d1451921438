#pragma once
// zhelvincfg-cli: batch work on configuration files over the core.
#include <iosfwd>
#include <string>
#include <vector>

namespace zhelvin::cli {

enum ExitCode {
  ExitOk = 0,
  ExitRulesBroken = 1,
  ExitUsage = 2,
  ExitUnreadable = 3,
  ExitUnwritable = 3,  // the sheet's output file: a file the tool cannot use, as an unreadable one
  ExitSignature = 4,
  ExitSize = 5,
  ExitKey = 6,
};

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zhelvin::cli
