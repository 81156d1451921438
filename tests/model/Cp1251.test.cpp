// The byte <-> Unicode table against the C library's own Windows-1251
// converter: every byte, both ways, and the "..."_w literals built from it.
#include "model/Cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace zhelvin {
namespace {

using namespace literals;

// The C library's conversion of one buffer, or nothing when it refuses the input.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& input) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = input;
  std::string out(input.size() * 4 + 4, '\0');
  char* inPointer = in.data();
  char* outPointer = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// The code point the C library gives for a Windows-1251 byte, or nothing for a byte it leaves unassigned.
std::optional<char32_t> LibraryCodePoint(int byte) {
  const std::optional<std::string> utf32 = Iconv("UTF-32LE", "CP1251", std::string(1, static_cast<char>(byte)));
  if (!utf32 || utf32->size() != 4) return std::nullopt;
  char32_t code = 0;
  for (int i = 3; i >= 0; --i) code = (code << 8) | static_cast<unsigned char>((*utf32)[static_cast<std::size_t>(i)]);
  return code;
}

TEST(Cp1251, EveryByteIsTheCodePointTheCLibraryGives) {
  ASSERT_TRUE(Iconv("UTF-8", "CP1251", "A")) << "the C library has no Windows-1251 converter";
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::optional<char32_t> expected = LibraryCodePoint(byte);
    // The one byte the code page leaves unassigned stands for U+FFFD both ways.
    const char32_t code = expected.value_or(U'\uFFFD');
    EXPECT_EQ(expected.has_value(), byte != 0x98);
    EXPECT_EQ(cp1251::ToCodePoint(static_cast<unsigned char>(byte)), code);
    EXPECT_EQ(cp1251::FromCodePoint(code), byte);
  }
}

TEST(Cp1251, LiteralsAreTheBytesTheCLibraryEncodes) {
  const struct {
    std::string_view encoded;
    const char* utf8;
  } cases[] = {
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_w, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
      {"абвгдежзийклмнопрстуфхцчшщъыьэюя"_w, "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"Ёё№€ЂђЎўІіЇїЄєҐґ«»—–…"_w, "Ёё№€ЂђЎўІіЇїЄєҐґ«»—–…"},
      {"Ключ 1; шлейф-3."_w, "Ключ 1; шлейф-3."},
  };
  for (const auto& c : cases) EXPECT_EQ(std::optional<std::string>(c.encoded), Iconv("CP1251", "UTF-8", c.utf8)) << c.utf8;
}

// Characters outside the code page have no byte, as the C library agrees.
TEST(Cp1251, CharactersWithoutAByte) {
  for (const char32_t code : {U'ß', U'\u20BD', U'\u2603', U'\U0001F600'}) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    EXPECT_EQ(cp1251::FromCodePoint(code), -1);
    std::string utf32;
    for (int shift = 0; shift < 32; shift += 8) utf32 += static_cast<char>((code >> shift) & 0xFF);
    EXPECT_EQ(Iconv("CP1251", "UTF-32LE", utf32), std::nullopt);
  }
}

}  // namespace
}  // namespace zhelvin
