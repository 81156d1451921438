#include "format/Crc16.h"

#include <array>

namespace zhelvin {

namespace {
using Table = std::array<std::uint16_t, 256>;

// Tables[k][b]: how byte b, followed by k zero bytes, changes the register.
// Four bytes then take four independent lookups instead of a chain of four.
constexpr std::array<Table, 4> MakeTables() {
  std::array<Table, 4> tables{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    unsigned crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    tables[0][byte] = static_cast<std::uint16_t>(crc);
  }
  for (std::size_t k = 1; k < tables.size(); ++k)
    for (unsigned byte = 0; byte < 256; ++byte) {
      const unsigned previous = tables[k - 1][byte];
      tables[k][byte] = static_cast<std::uint16_t>((previous >> 8) ^ tables[0][previous & 0xFF]);
    }
  return tables;
}
constexpr auto Tables = MakeTables();
}  // namespace

std::uint16_t Crc16Modbus(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  unsigned crc = 0xFFFF;
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    const unsigned x = crc ^ (p[i] | p[i + 1] << 8);
    crc = Tables[3][x & 0xFF] ^ Tables[2][x >> 8] ^ Tables[1][p[i + 2]] ^ Tables[0][p[i + 3]];
  }
  for (; i < size; ++i) crc = (crc >> 8) ^ Tables[0][(crc ^ p[i]) & 0xFF];
  return static_cast<std::uint16_t>(crc);
}

}  // namespace zhelvin
