#include "format/Gost28147.h"

#include <algorithm>
#include <bit>

namespace zhelvin {

namespace {
std::uint32_t LoadLittleEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void StoreLittleEndian(std::uint32_t v, unsigned char* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// A block as two little-endian halves: N1 from bytes 0..3, N2 from 4..7.
struct Halves {
  std::uint32_t n1;
  std::uint32_t n2;
};

Halves LoadBlock(const unsigned char* block) { return {LoadLittleEndian(block), LoadLittleEndian(block + 4)}; }

// After the 32 rounds the halves stand swapped: the last round makes no swap,
// so N1 is the second half now and N2 the first.
void StoreBlock(Halves h, unsigned char* block) {
  StoreLittleEndian(h.n2, block);
  StoreLittleEndian(h.n1, block + 4);
}
}  // namespace

GostDecipher::GostDecipher(const GostSubstitution& table, std::string_view key) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
  for (std::size_t r = 0; r < schedule_.size(); ++r) {
    const std::size_t word = r < 8 ? r : 7 - r % 8;
    schedule_[r] = LoadLittleEndian(bytes + 4 * word);
  }
  for (std::size_t b = 0; b < byteStep_.size(); ++b) {
    for (std::uint32_t x = 0; x < 256; ++x) {
      const std::uint32_t substituted = table[2 * b][x & 0xF] | table[2 * b + 1][x >> 4] << 4;
      byteStep_[b][x] = std::rotl(substituted << (8 * b), 11);
    }
  }
}

std::uint32_t GostDecipher::Round(std::uint32_t value) const {
  return (byteStep_[0][value & 0xFF] ^ byteStep_[1][(value >> 8) & 0xFF]) ^
         (byteStep_[2][(value >> 16) & 0xFF] ^ byteStep_[3][value >> 24]);
}

void GostDecipher::DecipherBlocks(unsigned char* data, std::size_t size) const {
  // A round: N2 ^= f(N1 + K), then the halves swap.
  auto round = [this](Halves h, std::uint32_t subkey) { return Halves{h.n2 ^ Round(h.n1 + subkey), h.n1}; };
  // Three blocks side by side, so that the rounds of one need not wait for
  // the others'. At the end a lane without a block of its own takes the last
  // block again: all loads come before the stores, so it stores the same bytes.
  for (std::size_t i = 0; i < size; i += 3 * GostBlockSize) {
    unsigned char* const blockA = data + i;
    unsigned char* const blockB = data + std::min(i + GostBlockSize, size - GostBlockSize);
    unsigned char* const blockC = data + std::min(i + 2 * GostBlockSize, size - GostBlockSize);
    Halves a = LoadBlock(blockA);
    Halves b = LoadBlock(blockB);
    Halves c = LoadBlock(blockC);
#pragma GCC unroll 32
    for (const std::uint32_t subkey : schedule_) {
      a = round(a, subkey);
      b = round(b, subkey);
      c = round(c, subkey);
    }
    StoreBlock(a, blockA);
    StoreBlock(b, blockB);
    StoreBlock(c, blockC);
  }
}

}  // namespace zhelvin
