#include "format/TextBuffer.h"

#include "format/ConfigReader.h"
#include "format/ConfigWriter.h"

namespace zhelvin {

std::string ToTextBuffer(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 32 + 2);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      text.append(bytes.substr(i));
      text += "\r\n";
      break;
    }
    text.append(bytes.substr(i, end - i));
    text += "\r\n";
    i = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
  }
  return text;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void LoadConfigText(TLexPipe& lexer, std::string_view text, T_Command_DEVICE& target, const std::string& key) {
  target.SetDefaults();
  lexer.SetSource(text);
  ReadConfig(lexer, target);
  if (!key.empty() && target.Text(R_ks, 1, 1).empty()) {
    target.SetText(R_ks, 1, 1, key);
    target.SetText(R_ks, 2, 1, key);
  }
}

std::string WriteConfigText(const T_Command_DEVICE& config) {
  std::vector<std::string> lines;
  WriteConfig(config, lines);
  return JoinLines(lines);
}

}  // namespace zhelvin
