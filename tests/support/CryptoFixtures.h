#pragma once
// Makes enciphered containers for the tests, the benchmark and the fuzz
// targets: the reverse of every step the program takes to read one. The
// program itself never writes containers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format/Gost28147.h"

namespace zhelvin::test {

// GOST 28147-89 encipherment of one block in place (encryption key order),
// written nibble by nibble straight from the standard's description, so that
// it shares no code with the program's table-driven decipherment.
void GostEncipherBlock(const GostSubstitution& table, std::string_view key, unsigned char* block);

// The deciphered layout: filler bytes, the text, its CRC-16/MODBUS (high byte
// first) and the filler count.
std::string PlainBuffer(std::string_view text, std::uint8_t filler);

// Chains the bytes and enciphers the blocks of a buffer of whole blocks with
// the product's table; key: at least 32 bytes.
std::string EncipherBuffer(std::string buffer, std::string_view key);

// The smallest filler count that makes whole blocks of a text.
std::uint8_t AligningFiller(std::size_t textSize);

struct ContainerParts {
  std::string text;
  std::string keyText;                       // typed key, as MakeCipherKey takes it
  std::optional<std::uint8_t> filler;        // default: AligningFiller
  std::optional<std::string> signatureLine;  // default: the product's signature
  std::string lineEnd = "\r\n";
  std::string deviceName = "Device 01 ";     // 10 bytes in clear
  std::string identifier = "0123456789AB";   // 12 bytes in clear
};

// The bytes of a whole container; throws std::invalid_argument when the
// filler does not make whole blocks or a clear field has the wrong size.
std::string MakeContainer(const ContainerParts& parts);

// The product's signature line in Windows-1251.
std::string_view ContainerSignature();

}  // namespace zhelvin::test
