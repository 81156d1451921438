#include "support/TestSupport.h"

#include "format/ConfigReader.h"
#include "format/ConfigWriter.h"

namespace zhelvin::test {

T_Command_DEVICE ReadText(std::string_view text) {
  T_Command_DEVICE config;
  config.SetDefaults();
  TLexPipe lexer;
  lexer.SetSource(text);
  ReadConfig(lexer, config);
  return config;
}

std::vector<std::string> WrittenLines(const T_Command_DEVICE& config) {
  std::vector<std::string> lines;
  WriteConfig(config, lines);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

T_Command_DEVICE Defaults() {
  T_Command_DEVICE config;
  config.SetDefaults();
  return config;
}

}  // namespace zhelvin::test
