/*
 * Normalises short texts byte by byte. FormatDigitGroups does the main work: it collects runs of
 * allowed characters, pads each to the group size, pads the whole, and then regroups if asked.
 */
#include "format/TextHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace zhelvin {

namespace {
// Only lengthens: a text already at or over the size is left whole.
void PadTo(std::string& s, std::size_t size, char pad, bool left) {
  if (s.size() >= size) return;
  s.insert(left ? s.begin() : s.end(), size - s.size(), pad);
}
}  // namespace

void FormatDigitGroups(std::string& text, std::string_view allowed, char separator, int width, int group,
                       char pad, bool grouped) {
  const bool left = width < 0;
  const std::size_t total = static_cast<std::size_t>(std::abs(width));
  const std::size_t groupSize = static_cast<std::size_t>(group);
  auto isAllowed = [&](char c) { return allowed.find(c) != std::string_view::npos; };

  // Pad each piece between foreign characters; the foreign characters then go.
  std::string digits;
  std::string piece;
  for (char c : text) {
    if (isAllowed(c)) {
      piece.push_back(c);
      continue;
    }
    // Runs for every foreign character, even with an empty piece, so two separators in a row make
    // a group of padding: "1..2" in groups of three, padded left with zeros, gives "001", "000",
    // "002".
    PadTo(piece, groupSize, pad, left);
    digits += piece;
    piece.clear();
  }
  // The last run has no foreign character after it and is added here; a text ending in a separator
  // gets no extra group.
  if (!piece.empty()) {
    PadTo(piece, groupSize, pad, left);
    digits += piece;
  }
  PadTo(digits, total, pad, left);
  if (!grouped) {
    text = std::move(digits);
    return;
  }
  std::string result;
  // The padding above ensures at least `total` characters, so the index stays in range; later
  // characters are left out.
  for (std::size_t i = 0; i < total; ++i) {
    result.push_back(digits[i]);
    if ((i + 1) % groupSize == 0 && i + 1 < total) result.push_back(separator);
  }
  text = std::move(result);
}

std::string FormatIdentifier(std::string identifier) {
  FormatDigitGroups(identifier, HexDigits, '-', 12, 4, '0', true);
  return identifier;
}

std::string UpperCaseLatin(std::string text) {
  // Comparing byte ranges, without the locale, leaves Windows-1251 letters from 0x80 up unchanged.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return text;
}

std::string ReplaceChar(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

std::string PadNumber(int number, int width, char pad) {
  std::string s = std::to_string(number);
  // A negative width counts as 0; converted directly to an unsigned size it would ask for an
  // enormous padding.
  PadTo(s, static_cast<std::size_t>(std::max(width, 0)), pad, true);
  return s;
}

std::string_view TrimBlanks(std::string_view text) {
  // Unsigned, since Windows-1251 letters held as negative chars would otherwise be trimmed as
  // blanks.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zhelvin
