#pragma once
// What the tool was asked to do, once its arguments are parsed.
#include <optional>
#include <string>
#include <vector>

namespace zhelvin::cli {

struct Invocation {
  std::vector<std::string> files;    // "-" stands for standard input
  std::string key;                   // Windows-1251; empty when none was given
  std::string output;                // -o OUT; empty for standard output
  std::optional<std::string> panel;  // history --panel ID, as typed
  std::vector<std::string> operands;  // get ITEM..., set ITEM=VALUE..., as typed (UTF-8)
  bool noCheck = false;               // --no-check
  std::string csv;                    // template --csv SITES.csv
};

}  // namespace zhelvin::cli
