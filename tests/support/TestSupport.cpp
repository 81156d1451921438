/*
 * Wraps the program's reader and writer for the tests: defaults are set before a text is read, so
 * items the text leaves out keep factory values.
 */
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
  // On an all-blank line npos + 1 wraps to 0, and the line becomes empty.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

std::vector<int> ListOf(const T_Command& command) {
  std::vector<int> entries;
  // List entries count from 1; 3, 0, 5, 0, 0 gives {3, 0, 5}.
  for (int e = 1; e <= T_Command::ListSize; ++e) entries.push_back(command.GetListItem(e));
  while (!entries.empty() && entries.back() == 0) entries.pop_back();
  return entries;
}

T_Command_DEVICE Defaults() {
  T_Command_DEVICE config;
  config.SetDefaults();
  return config;
}

}  // namespace zhelvin::test
