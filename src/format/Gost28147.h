#pragma once
// The GOST 28147-89 block cipher in the decryption direction, as the
// enciphered configuration containers need it: 8-byte blocks, a 256-bit key,
// eight substitution rows given by the caller.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zhelvin {

// Row i transforms nibble i (bits 4i..4i+3) of the round value.
using GostSubstitution = std::array<std::array<std::uint8_t, 16>, 8>;

// The product's own table: every container is made and read with it.
inline constexpr GostSubstitution ContainerSubstitution = {{
    {11, 10, 13, 7, 3, 14, 5, 1, 6, 8, 0, 4, 15, 9, 2, 12},
    {10, 12, 3, 4, 2, 13, 1, 14, 6, 11, 5, 0, 9, 7, 15, 8},
    {15, 1, 13, 9, 11, 14, 5, 0, 2, 7, 12, 4, 3, 10, 6, 8},
    {0, 4, 5, 8, 1, 3, 12, 14, 15, 2, 11, 6, 7, 9, 13, 10},
    {15, 12, 5, 11, 13, 4, 7, 2, 10, 9, 1, 14, 3, 8, 6, 0},
    {3, 7, 2, 11, 8, 14, 13, 9, 0, 4, 1, 6, 15, 12, 10, 5},
    {14, 10, 6, 3, 2, 5, 4, 9, 0, 7, 12, 11, 1, 15, 8, 13},
    {5, 2, 6, 14, 13, 15, 4, 11, 7, 10, 1, 3, 9, 0, 8, 12},
}};

inline constexpr std::size_t GostKeySize = 32;
inline constexpr std::size_t GostBlockSize = 8;

class GostDecipher {
 public:
  // key: at least GostKeySize bytes; the first 32 form K0..K7 (little-endian words).
  GostDecipher(const GostSubstitution& table, std::string_view key);

  // Deciphers whole blocks in place, each on its own (simple-replacement
  // mode); size is a multiple of GostBlockSize.
  void DecipherBlocks(unsigned char* data, std::size_t size) const;

 private:
  // The round function f of (half + subkey): substitution, then rotation.
  std::uint32_t Round(std::uint32_t value) const;

  // The 32 subkeys in the decryption order: K0..K7, then K7..K0 three times.
  std::array<std::uint32_t, 32> schedule_{};
  // The substitution of each byte of the round value, already rotated left by
  // 11 bits: four lookups per round instead of eight nibble steps.
  std::array<std::array<std::uint32_t, 256>, 4> byteStep_{};
};

}  // namespace zhelvin
