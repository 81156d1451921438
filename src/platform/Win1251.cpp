#include "platform/Win1251.h"

#include <QList>

#include "model/Cp1251.h"

namespace zhelvin::platform {

// The core's own table, as the reader, the writer and the tool use it: every
// program of the project converts alike, and needs no converter of Qt's.

QString FromWin1251(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) text.append(QChar(cp1251::ToCodePoint(static_cast<unsigned char>(byte))));
  return text;
}

int Win1251Code(char32_t character) { return cp1251::FromCodePoint(character); }

std::string ToWin1251(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t character : text.toUcs4()) {
    const int code = Win1251Code(character);
    result += code < 0 ? '?' : static_cast<char>(code);
  }
  return result;
}

}  // namespace zhelvin::platform
