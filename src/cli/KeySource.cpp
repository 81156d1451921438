#include "cli/KeySource.h"

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "cli/OpenConfig.h"
#include "cli/Utf8.h"

namespace zhelvin::cli {

namespace {

// The first line without its line end; nothing when it cannot be read.
std::optional<std::string> FirstLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) && !in.eof()) return std::nullopt;
  if (in.bad()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> ReadKeyFile(const std::string& file, std::istream& in) {
  if (file == StandardInput) return FirstLine(in);
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return FirstLine(stream);
}

}  // namespace

int ResolveKey(const Arguments& arguments, const Console& console, std::string& key) {
  key.clear();
  if (!arguments.command->takesKey) return ExitOk;
  std::optional<std::string> typed = arguments.key;
  if (!typed && arguments.keyFile) {
    typed = ReadKeyFile(*arguments.keyFile, console.in);
    if (!typed) {
      console.err << "zhelvincfg-cli: cannot read key file '" << *arguments.keyFile << "'\n";
      return ExitUnreadable;
    }
  }
  if (!typed) typed = console.environmentKey;
  if (!typed) return ExitOk;
  const std::optional<std::string> converted = Utf8ToCp1251(*typed);
  if (!converted) {
    console.err << "zhelvincfg-cli: the key has a character without a Windows-1251 code\n";
    return ExitUsage;
  }
  key = *converted;
  return ExitOk;
}

}  // namespace zhelvin::cli
