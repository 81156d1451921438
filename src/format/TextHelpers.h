#pragma once
// Small text functions shared by the reader, the writer, the pages and the
// configuration sheet: they normalise IP and MAC addresses, identifiers and
// keys, access-point names and key numbers.
#include <string>
#include <string_view>

namespace zhelvin {

inline constexpr std::string_view DecimalDigits = "0123456789";
inline constexpr std::string_view HexDigits = "0123456789ABCDEFabcdef";

// Pads every run of allowed characters to `group` characters, drops everything
// else, pads the whole to |width| characters (width < 0: pad on the left,
// width > 0: on the right) and, when grouped, cuts it to |width| characters
// with `separator` after every group. "192,168,0,1" -> "192.168.000.001".
void FormatDigitGroups(std::string& text, std::string_view allowed, char separator, int width, int group,
                       char pad, bool grouped);

// A device identifier as the file list shows it: three dash-separated groups
// of four hexadecimal digits ("00A1-B2C3-D4E5"; all zeros when empty).
std::string FormatIdentifier(std::string identifier);

std::string ReplaceChar(std::string text, char from, char to);

// The text with the Latin letters a-z in upper case; other bytes stay.
std::string UpperCaseLatin(std::string text);

// The number in decimal, padded in front to `width` characters.
std::string PadNumber(int number, int width, char pad);

// Bytes up to (not including) the first and after the last character that is
// a blank or a control character, as the reader trims its values.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zhelvin
