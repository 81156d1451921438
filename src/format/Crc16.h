#pragma once
// CRC-16/MODBUS: reflected polynomial 0xA001, initial value 0xFFFF, no final
// XOR. The check sum of an enciphered container's text.
#include <cstdint>
#include <string_view>

namespace zhelvin {

std::uint16_t Crc16Modbus(std::string_view bytes);

}  // namespace zhelvin
