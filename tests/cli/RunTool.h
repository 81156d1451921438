#pragma once
// Runs the command-line tool in the test's own process, its streams captured.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace zhelvin::cli {

struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs the tool with `input` on standard input and, when given, ZHELVINCFG_KEY.
inline Result RunTool(const std::vector<std::string>& args, const std::string& input = {},
                      std::optional<std::string> environmentKey = std::nullopt) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCli(args, {in, out, err, std::move(environmentKey)});
  return {code, out.str(), err.str()};
}

}  // namespace zhelvin::cli
