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
// The text of a file that an editor or a spreadsheet saved, in UTF-8: after a
// UTF-8 byte-order mark it is UTF-8 (the mark dropped); without one, it is
// UTF-8 when it is well-formed UTF-8, else Windows-1251, as Windows programs
// save it (Cyrillic in Windows-1251 is practically never well-formed UTF-8).
std::string TextInUtf8(std::string_view bytes);
// The text with every capital letter of the Latin, Greek and Cyrillic
// alphabets made small, so that two file names that a case-insensitive file
// system (Windows', FAT's) takes for one compare equal. Other characters and
// malformed bytes stay as they are.
std::string WithoutLetterCase(std::string_view text);

}  // namespace zhelvin::cli
