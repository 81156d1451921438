#pragma once
// Conversions between the configuration's Windows-1251 bytes and the
// terminal's UTF-8, for the command-line tool's input and output.
#include <optional>
#include <string>
#include <string_view>

namespace zhelvin::cli {

std::string Cp1251ToUtf8(std::string_view text);
// Nothing when a character has no Windows-1251 code or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp1251(std::string_view text);
// Whether the bytes are well-formed UTF-8 (whatever characters they hold).
bool IsUtf8(std::string_view text);
// The text with every capital letter of the Latin, Greek and Cyrillic
// alphabets made small, so that two file names that a case-insensitive file
// system (Windows', FAT's) takes for one compare equal. Other characters and
// malformed bytes stay as they are.
std::string WithoutLetterCase(std::string_view text);

}  // namespace zhelvin::cli
