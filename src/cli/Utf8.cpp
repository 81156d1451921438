/*
 * Converts text between Windows-1251 and UTF-8 and turns capitals into small letters. UTF-8 is
 * decoded through NextCodePoint, which moves the caller's index only on success, and encoded
 * through AppendUtf8. The functions meet malformed UTF-8 differently: Utf8ToCp1251 gives up the
 * whole text, TextInUtf8 takes it for Windows-1251, and WithoutLetterCase copies the bad byte and
 * goes on.
 */
#include "cli/Utf8.h"

#include "model/Cp1251.h"

namespace zhelvin::cli {

namespace {
// Writes at most three bytes, so cp must be below 0x10000. U+0416 takes the two-byte branch and
// becomes D0 96.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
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
  // The sequence's last byte is at i + extra; unless that lies inside the text, the loop below
  // would read past the end.
  if (i + extra >= text.size() && extra > 0) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Indexed by the number of extra bytes: C0 80 decodes to 0 with one extra byte, which is below
  // 0x80, so it is refused as overlong.
  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < smallest[extra]) return std::nullopt;
  i += 1 + extra;
  return cp;
}

// Capital letters and the distance to their small ones. In a range of pairs
// the capitals are every other code point from `first`, each followed by its
// small letter.
struct CapitalRange {
  char32_t first;
  char32_t last;
  // Signed, since U+0178 has its small letter U+00FF before it.
  int toSmall;
  bool pairs;
};
constexpr CapitalRange CapitalRanges[] = {
    {U'A', U'Z', 0x20, false},          {0x00C0, 0x00D6, 0x20, false},  // Latin-1, less the multiplication sign
    {0x00D8, 0x00DE, 0x20, false},      {0x0100, 0x012F, 1, true},      // Latin Extended-A
    {0x0132, 0x0137, 1, true},          {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},          {0x0179, 0x017E, 1, true},
    {0x0178, 0x0178, 0x00FF - 0x0178, false},
    {0x0391, 0x03A1, 0x20, false},      {0x03A3, 0x03AB, 0x20, false},  // Greek
    {0x0400, 0x040F, 0x50, false},      {0x0410, 0x042F, 0x20, false},  // Cyrillic
    {0x0460, 0x0481, 1, true},          {0x048A, 0x04BF, 1, true},
    {0x04C0, 0x04C0, 0x0F, false},      {0x04C1, 0x04CE, 1, true},
    {0x04D0, 0x052F, 1, true},
};

char32_t SmallLetter(char32_t cp) {
  // Pairs are counted from the range's own start, which may be odd: 0x0139 becomes 0x013A, while
  // 0x013A, at distance 1, stays.
  for (const CapitalRange& range : CapitalRanges)
    if (cp >= range.first && cp <= range.last && (!range.pairs || (cp - range.first) % 2 == 0))
      return static_cast<char32_t>(static_cast<int>(cp) + range.toSmall);
  return cp;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  // Where char is signed, a Cyrillic byte would reach the table as a negative number without the
  // cast.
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

std::string TextInUtf8(std::string_view bytes) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // The mark is itself well-formed UTF-8, so testing IsUtf8 first would leave it in the text.
  if (bytes.starts_with(ByteOrderMark)) return std::string(bytes.substr(ByteOrderMark.size()));
  if (IsUtf8(bytes)) return std::string(bytes);
  return Cp1251ToUtf8(bytes);
}

std::string WithoutLetterCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const std::optional<char32_t> cp = NextCodePoint(text, i);
    if (!cp) {
      // The index still stands on the bad byte; without this step the loop would never end.
      out += text[i++];
      continue;
    }
    const char32_t small = SmallLetter(*cp);
    // Copying the original bytes keeps four-byte characters away from AppendUtf8, which cannot
    // write them.
    if (small == *cp)
      out.append(text.substr(start, i - start));
    else
      AppendUtf8(out, small);
  }
  return out;
}

}  // namespace zhelvin::cli
