#include "platform/Win1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QList>

namespace zhelvin::platform {

namespace {
constexpr const char* CodecName = "windows-1251";
}

QString FromWin1251(std::string_view bytes) {
  QStringDecoder decoder(CodecName);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

int Win1251Code(char32_t character) {
  const QString text = QString::fromUcs4(&character, 1);
  QStringEncoder encoder(CodecName);
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || bytes.size() != 1) return -1;
  return static_cast<unsigned char>(bytes[0]);
}

std::string ToWin1251(const QString& text) {
  QStringEncoder encoder(CodecName);
  const QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // The codec's own substitute is a control byte; a visible "?" is kinder.
  std::string result;
  for (const char32_t character : text.toUcs4()) {
    const int code = Win1251Code(character);
    result += code < 0 ? '?' : static_cast<char>(code);
  }
  return result;
}

}  // namespace zhelvin::platform
