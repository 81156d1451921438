#include "format/ShownForms.h"

#include "format/TextHelpers.h"
#include "model/CommandTable.h"

namespace zhelvin {

namespace {

// The negative widths make zeros go in front, both in a short group and in a short whole.
constexpr int AddressWidth = -12;
constexpr int AddressGroup = 3;
constexpr int IdentifierWidth = -12;
constexpr int IdentifierGroup = 4;
constexpr int KeyPartWidth = -16;
constexpr int KeyPartGroup = 2;

std::string Formatted(std::string_view text, std::string_view allowed, char separator, int width, int group,
                      bool grouped) {
  std::string result(text);
  FormatDigitGroups(result, allowed, separator, width, group, '0', grouped);
  return result;
}

}  // namespace

std::string ShownAddress(std::string_view stored) {
  return Formatted(stored, DecimalDigits, '.', AddressWidth, AddressGroup, true);
}

std::string StoredAddress(std::string_view shown) {
  return Formatted(shown, DecimalDigits, ',', AddressWidth, AddressGroup, true);
}

std::string ShownAccessPoint(std::string_view stored) { return ReplaceChar(std::string(stored), ',', '.'); }

std::string StoredAccessPoint(std::string_view shown) { return ReplaceChar(std::string(shown), '.', ','); }

std::string ShownIdentifier(std::string_view stored) {
  return Formatted(stored, HexDigits, '-', IdentifierWidth, IdentifierGroup, true);
}

std::string StoredIdentifier(std::string_view shown) {
  // Ungrouped output is padded but not cut, so digits beyond the twelfth stay.
  return Formatted(shown, HexDigits, '-', IdentifierWidth, IdentifierGroup, false);
}

std::string ShownKeyPart(std::string_view stored) {
  return Formatted(stored, HexDigits, '-', KeyPartWidth, KeyPartGroup, true);
}

std::string StoredKeyPart(std::string_view shown) {
  return Formatted(shown, HexDigits, '-', KeyPartWidth, KeyPartGroup, false);
}

std::string ShownMac(std::string_view stored) {
  return Formatted(stored, HexDigits, '-', IdentifierWidth, IdentifierGroup, true);
}

bool IsMaskedRow(int row) { return row == R_ks || row == R_Password || row == R_gp; }

std::string MaskedLine(std::string line) {
  const std::size_t dash = line.find('-');
  if (dash != std::string::npos && dash + 1 < line.size()) line.replace(dash + 1, std::string::npos, 8, '*');
  return line;
}

std::string CompleteGroups(std::string_view text, char separator, char blank, int width, int group) {
  std::string positions;
  for (const char c : text)
    if (c != separator) positions.push_back(c);
  std::string result;
  // Counting to the width cuts extra positions and fills missing ones at the end: "12-34" with
  // width 12 and group 4 gives "1234-0000-0000", where FormatDigitGroups padding on the left would
  // give "0000-0012-0034".
  for (int i = 0; i < width; ++i) {
    const auto at = static_cast<std::size_t>(i);
    result.push_back(at < positions.size() && positions[at] != blank ? positions[at] : '0');
    if ((i + 1) % group == 0 && i + 1 < width) result.push_back(separator);
  }
  return result;
}

}  // namespace zhelvin
