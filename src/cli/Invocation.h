#pragma once
// What the tool was asked to do, once its arguments are parsed.
#include <string>

namespace zhelvin::cli {

struct Invocation {
  std::string file;
  std::string key;     // Windows-1251; empty when none was given
  std::string output;  // the file the command writes; empty for commands that write to standard output
};

}  // namespace zhelvin::cli
