#include "format/TextBuffer.h"

#include "format/ConfigReader.h"
#include "format/ConfigWriter.h"

namespace zhelvin {

namespace {

// Whether every line already ends in CR LF, the last one included, as the
// writer writes them: the bytes are then the text as they are.
bool EndsEveryLineInCrLf(std::string_view bytes) {
  if (!bytes.ends_with("\r\n")) return false;
  // Every CR is followed by an LF; then there are no other LFs when the counts agree.
  std::size_t carriageReturns = 0;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 2)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return false;
    ++carriageReturns;
  }
  std::size_t lineFeeds = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) ++lineFeeds;
  return lineFeeds == carriageReturns;
}

}  // namespace

std::string ToTextBuffer(std::string_view bytes) {
  if (EndsEveryLineInCrLf(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 32 + 2);
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    text.append(bytes.substr(lineStart, i - lineStart));
    text += "\r\n";
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lineStart = i + 1;
  }
  if (lineStart < bytes.size()) {
    text.append(bytes.substr(lineStart));
    text += "\r\n";
  }
  return text;
}

std::size_t OffsetInBytes(std::string_view bytes, std::size_t textOffset) {
  // The text buffer has one byte more than bytes for every lone CR or LF.
  std::size_t i = 0;
  for (std::size_t t = 0; t < textOffset && i < bytes.size(); ++i, ++t) {
    const bool loneCr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    const bool loneLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    if (loneCr || loneLf) ++t;
  }
  return i;
}

std::optional<std::size_t> LoadConfigText(TLexPipe& lexer, std::string_view text, T_Command_DEVICE& target,
                                          const std::string& key, std::vector<ReadNote>* notes) {
  target.SetDefaults();
  lexer.SetSource(text);
  ReadConfig(lexer, target, notes);
  if (!key.empty() && target.Text(R_ks, 1, 1).empty()) {
    target.SetText(R_ks, 1, 1, key);
    target.SetText(R_ks, 2, 1, key);
  }
  return lexer.EndingNul();
}

T_Command_DEVICE ReadConfigText(std::string_view bytes, std::vector<ReadNote>* notes) {
  T_Command_DEVICE config;
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer(bytes), config, {}, notes);
  return config;
}

std::string WriteConfigText(const T_Command_DEVICE& config) {
  std::string text;
  AppendConfigText(config, text);
  return text;
}

}  // namespace zhelvin
