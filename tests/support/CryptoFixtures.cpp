/*
 * Builds enciphered configuration files for the tests from their parts. The text is wrapped with
 * filler, checksum and filler count, its bytes are chained together, and the result is enciphered
 * block by block. MakeContainer() runs these steps in that order and puts the clear fields in
 * front; the steps can also be called singly to make unusual buffers.
 */
#include "support/CryptoFixtures.h"

#include <bit>
#include <stdexcept>

#include "format/Crc16.h"
#include "format/CryptoContainer.h"
#include "model/Cp1251.h"

namespace zhelvin::test {

using namespace literals;

namespace {
// The lowest byte comes first: 01 02 03 04 reads as 0x04030201.
std::uint32_t Word(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void PutWord(std::uint32_t v, unsigned char* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The lowest four bits go through row 0 of the table, the highest through row 7.
std::uint32_t RoundFunction(const GostSubstitution& table, std::uint32_t value) {
  std::uint32_t substituted = 0;
  for (int nibble = 0; nibble < 8; ++nibble)
    substituted |= std::uint32_t{table[nibble][(value >> (4 * nibble)) & 0xF]} << (4 * nibble);
  return std::rotl(substituted, 11);
}
}  // namespace

void GostEncipherBlock(const GostSubstitution& table, std::string_view key, unsigned char* block) {
  std::uint32_t k[8];
  // Reads 32 bytes of the key without checking its size, so the caller must supply them.
  for (int i = 0; i < 8; ++i) k[i] = Word(reinterpret_cast<const unsigned char*>(key.data()) + 4 * i);
  std::uint32_t n1 = Word(block);
  std::uint32_t n2 = Word(block + 4);
  for (int round = 0; round < 32; ++round) {
    // Rounds 0 to 23 run through k[0] to k[7] three times, rounds 24 to 31 go back from k[7] to
    // k[0].
    const std::uint32_t subkey = round < 24 ? k[round % 8] : k[31 - round];
    const std::uint32_t next = n2 ^ RoundFunction(table, n1 + subkey);
    n2 = n1;
    n1 = next;
  }
  // The last round does not swap: write the halves back the other way round.
  PutWord(n2, block);
  PutWord(n1, block + 4);
}

std::string PlainBuffer(std::string_view text, std::uint8_t filler) {
  std::string buffer;
  // Filler runs A5, A4, A7 and so on, and stays outside the checksum, which covers the text alone
  // and is stored high byte first.
  for (unsigned i = 0; i < filler; ++i) buffer += static_cast<char>(0xA5 ^ i);
  buffer += text;
  const std::uint16_t crc = Crc16Modbus(text);
  buffer += static_cast<char>(crc >> 8);
  buffer += static_cast<char>(crc & 0xFF);
  buffer += static_cast<char>(filler);
  return buffer;
}

std::string EncipherBuffer(std::string buffer, std::string_view key) {
  if (buffer.size() % GostBlockSize != 0) throw std::invalid_argument("not whole blocks");
  unsigned char previous = 0;
  for (char& c : buffer) {
    // Each byte depends on those before it: 01 00 becomes 02 04.
    previous = std::rotl(static_cast<unsigned char>(static_cast<unsigned char>(c) ^ previous), 1);
    c = static_cast<char>(previous);
  }
  for (std::size_t i = 0; i < buffer.size(); i += GostBlockSize)
    GostEncipherBlock(ContainerSubstitution, key, reinterpret_cast<unsigned char*>(buffer.data() + i));
  return buffer;
}

std::uint8_t AligningFiller(std::size_t textSize) {
  // With blocks of 8, a text of 10 bytes plus 3 for checksum and count needs 3 more. The outer
  // remainder turns a full block of filler into none.
  return static_cast<std::uint8_t>((GostBlockSize - (textSize + 3) % GostBlockSize) % GostBlockSize);
}

std::string MakeContainer(const ContainerParts& parts) {
  if (parts.deviceName.size() != 10 || parts.identifier.size() != 12)
    throw std::invalid_argument("clear fields of 10 and 12 bytes");
  const std::string key = MakeCipherKey(parts.keyText);
  // This has to come before the enciphering, which does not check the key's length.
  if (key.size() < GostKeySize) throw std::invalid_argument("blank key");
  const std::string plain = PlainBuffer(parts.text, parts.filler.value_or(AligningFiller(parts.text.size())));
  return parts.signatureLine.value_or(std::string(ContainerSignature())) + parts.lineEnd +
         parts.deviceName + parts.identifier + EncipherBuffer(plain, key);
}

std::string_view ContainerSignature() { return "ППКОП ЖЕЛВИН IP/GPRS 8"_w; }

}  // namespace zhelvin::test
