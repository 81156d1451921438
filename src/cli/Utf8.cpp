/*
 * Converts text one character at a time by way of Unicode code points, the cp1251 functions
 * mapping these to and from bytes. Utf8ToCp1251 and IsUtf8 share one decoder, which moves their
 * index only on success, and both stop at the first malformed sequence.
 */
#include "cli/Utf8.h"

#include "model/Cp1251.h"

namespace zhelvin::cli {

namespace {
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+0416 becomes D0 96: 0x416 >> 6 is 0x10, and the low six bits are 0x16.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point at i, i then past it; nothing when the UTF-8 there is
// malformed (overlong forms too).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  char32_t cp = 0;
  if (b < 0x80) cp = b;
  else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
  else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
  else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
  else return std::nullopt;
  // The sequence's last byte, at i + extra, must lie inside the text, so a truncated one is
  // refused before it is read.
  if (i + extra >= text.size() && extra > 0) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0 with one extra byte, which is below 0x80 and so refused.
  if (cp < smallest[extra]) return std::nullopt;
  i += 1 + extra;
  return cp;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, cp1251::ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<char32_t> cp = NextCodePoint(text, i);
    if (!cp) return std::nullopt;
    const int byte = cp1251::FromCodePoint(*cp);
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size())
    if (!NextCodePoint(text, i)) return false;
  return true;
}

}  // namespace zhelvin::cli
