#pragma once
// Windows-1251 code page: the byte <-> Unicode table, and a compile-time
// literal suffix that turns the program's own Russian texts (UTF-8 in the
// sources) into the single-byte strings the configuration uses.
#include <array>
#include <cstddef>
#include <string_view>

namespace zhelvin::cp1251 {

// Unicode code points of the bytes 0x80..0xFF. The one unassigned byte, 0x98,
// is the replacement character U+FFFD both ways, so that it survives a text
// being shown and taken back.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte of a code point, or -1 when Windows-1251 has none.
constexpr int FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// The code point of a byte (U+FFFD for the unassigned byte 0x98).
constexpr char32_t ToCodePoint(unsigned char b) {
  return b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80];
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// Encodes a UTF-8 literal (without its terminating NUL) into out, or only
// counts when out is null; a character outside Windows-1251 stops compilation.
template <std::size_t N>
consteval std::size_t EncodeInto(const Utf8Literal<N>& s, char* out) {
  std::size_t i = 0;
  std::size_t n = 0;
  while (i + 1 < N) {
    auto b = static_cast<unsigned char>(s.text[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    if (b < 0x80) cp = b;
    else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
    else { cp = b & 0x07; extra = 3; }
    for (std::size_t k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s.text[i + k]) & 0x3F);
    i += 1 + extra;
    const int byte = FromCodePoint(cp);
    if (byte < 0) throw "character without a Windows-1251 code";
    if (out != nullptr) out[n] = static_cast<char>(byte);
    ++n;
  }
  return n;
}

template <std::size_t Size, std::size_t N>
consteval std::array<char, Size + 1> EncodeArray(const Utf8Literal<N>& s) {
  std::array<char, Size + 1> out{};
  EncodeInto(s, out.data());
  return out;
}

template <Utf8Literal S>
struct Encoded {
  static constexpr std::size_t size = EncodeInto(S, nullptr);
  static constexpr std::array<char, size + 1> bytes = EncodeArray<size>(S);
};

}  // namespace zhelvin::cp1251

namespace zhelvin::literals {
// "текст"_w: the Windows-1251 bytes of a literal written in UTF-8.
template <cp1251::Utf8Literal S>
constexpr std::string_view operator""_w() {
  using E = cp1251::Encoded<S>;
  return {E::bytes.data(), E::size};
}
}  // namespace zhelvin::literals
