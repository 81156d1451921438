/*
 * Turns a short text into filled squares on a canvas. Label decodes the UTF-8 into code points,
 * works out the width of the whole line to centre it, then looks each letter up in a table of dot
 * patterns and draws one box per inked dot. The decoder and the lookup both throw
 * std::invalid_argument for what they cannot handle. A decoding error comes before anything is
 * drawn, but an unknown letter is noticed only after those before it are on the canvas.
 */
#include "Lettering.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {

namespace {

constexpr int GlyphWidth = 5;
// Vertical centring counts these rows alone, so a letter with a descender stays level with its
// neighbours.
constexpr int CapHeight = 7;  // rows below it are descenders

struct Glyph {
  char32_t letter;
  // Seven strings leave the eighth pointer null, which ends the glyph; only Ц fills the eighth
  // row, for its tail.
  std::array<const char*, 8> rows;  // '#' is ink; a null row ends the glyph
};

// Cyrillic letters that share a Latin letter's shape are listed with it.
const Glyph kGlyphs[] = {
    {U'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {U'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {U'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {U'А', {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {U'Е', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {U'Ж', {"#.#.#", "#.#.#", ".###.", "..#..", ".###.", "#.#.#", "#.#.#"}},
    {U'К', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {U'Л', {"..###", ".#..#", ".#..#", ".#..#", ".#..#", ".#..#", "#...#"}},
    {U'Н', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'О', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'П', {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {U'Р', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'С', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {U'Т', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'Х', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {U'Ц', {"#..#.", "#..#.", "#..#.", "#..#.", "#..#.", "#..#.", "#####", "....#"}},
    {U'Ш', {"#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#####"}},
};

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      letters += lead;
      ++i;
    } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
      // Joins five bits of the lead byte with six of the next: Ш is D0 A8, so 0x10 << 6 gives
      // 0x400, and 0x28 makes it U+0428.
      letters += static_cast<char32_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
      i += 2;
    } else {
      // Reached by leads of longer sequences, by a continuation byte in lead position, and by a
      // two-byte lead that ends the text.
      throw std::invalid_argument("label is not UTF-8 of one- and two-byte letters");
    }
  }
  return letters;
}

const Glyph& GlyphOf(char32_t letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  throw std::invalid_argument("the font has no letter U+" + std::to_string(static_cast<unsigned>(letter)));
}

}  // namespace

void Label(Canvas& canvas, Point centre, std::string_view utf8, double dot, Color c) {
  const std::u32string letters = DecodeUtf8(utf8);
  const double advance = (GlyphWidth + 1) * dot;
  // The last letter needs no gap after it: three letters with a dot of 2 take 3 * 12 - 2 = 34
  // pixels.
  const double width = letters.size() * advance - dot;
  const double left = centre.x - width / 2, top = centre.y - CapHeight * dot / 2;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // A space has no glyph; it still takes up its place because x is computed from i.
    if (letters[i] == U' ') continue;
    const Glyph& g = GlyphOf(letters[i]);
    for (int row = 0; row < static_cast<int>(g.rows.size()) && g.rows[row]; ++row)
      for (int col = 0; col < GlyphWidth; ++col)
        if (g.rows[row][col] == '#') {
          const double x = left + i * advance + col * dot, y = top + row * dot;
          canvas.Box({x, y}, {x + dot, y + dot}, c);
        }
  }
}

}  // namespace pictures
