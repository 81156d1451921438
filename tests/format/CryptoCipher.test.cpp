// The building blocks of the enciphered container: the block cipher, the
// check sum and the key made of a typed key text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "format/Crc16.h"
#include "format/CryptoContainer.h"
#include "format/Gost28147.h"
#include "support/CryptoFixtures.h"

namespace zhelvin {
namespace {

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += static_cast<char>(v);
  return s;
}

// The published example of GOST R 34.12-2015 (64-bit block, "Magma"): GOST
// 28147-89 with that standard's substitution table. The standard writes
// blocks and key words as big-endian numbers; GOST 28147-89 reads bytes
// little-endian, so the bytes appear reversed word by word here.
constexpr GostSubstitution PublishedTable = {{
    {12, 4, 6, 2, 10, 5, 11, 9, 14, 8, 13, 7, 0, 3, 15, 1},
    {6, 8, 2, 3, 9, 10, 5, 12, 1, 14, 4, 7, 11, 13, 0, 15},
    {11, 3, 5, 8, 2, 15, 10, 13, 14, 1, 7, 4, 12, 9, 6, 0},
    {12, 8, 2, 1, 13, 4, 15, 6, 7, 0, 10, 5, 3, 14, 9, 11},
    {7, 15, 5, 10, 8, 1, 6, 13, 0, 9, 3, 14, 11, 4, 2, 12},
    {5, 13, 15, 6, 9, 2, 12, 10, 11, 7, 8, 1, 4, 3, 14, 0},
    {8, 14, 2, 5, 6, 9, 1, 12, 15, 4, 11, 0, 13, 10, 3, 7},
    {1, 7, 14, 13, 0, 5, 8, 3, 4, 15, 10, 6, 9, 12, 11, 2},
}};
// Key ffeeddcc bbaa9988 77665544 33221100 f0f1f2f3 f4f5f6f7 f8f9fafb fcfdfeff.
const std::string PublishedKey =
    Bytes({0xcc, 0xdd, 0xee, 0xff, 0x88, 0x99, 0xaa, 0xbb, 0x44, 0x55, 0x66, 0x77, 0x00, 0x11, 0x22, 0x33,
           0xf3, 0xf2, 0xf1, 0xf0, 0xf7, 0xf6, 0xf5, 0xf4, 0xfb, 0xfa, 0xf9, 0xf8, 0xff, 0xfe, 0xfd, 0xfc});
const std::string PublishedPlain = Bytes({0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe});   // fedcba98 76543210
const std::string PublishedCipher = Bytes({0x3d, 0xca, 0xd8, 0xc2, 0xe5, 0x01, 0xe9, 0x4e});  // 4ee901e5 c2d8ca3d

TEST(Gost28147, DeciphersThePublishedExample) {
  std::string block = PublishedCipher;
  GostDecipher(PublishedTable, PublishedKey).DecipherBlocks(reinterpret_cast<unsigned char*>(block.data()), 8);
  EXPECT_EQ(block, PublishedPlain);
}

TEST(Gost28147, TestEnciphererMatchesThePublishedExample) {
  std::string block = PublishedPlain;
  test::GostEncipherBlock(PublishedTable, PublishedKey, reinterpret_cast<unsigned char*>(block.data()));
  EXPECT_EQ(block, PublishedCipher);
}

TEST(Gost28147, ProductTableRowsArePermutations) {
  for (const auto& row : ContainerSubstitution) {
    auto sorted = row;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(sorted[i], i);
  }
}

// Runs of 1 to 9 blocks: the decipherment works on several blocks side by side.
TEST(Gost28147, DeciphersWhatTheTestEnciphererMadeWithTheProductTable) {
  std::mt19937 random(28147);
  for (int trial = 0; trial < 200; ++trial) {
    std::string key(32, '\0');
    std::string plain(8 * (1 + trial % 9), '\0');
    for (char& c : key) c = static_cast<char>(random());
    for (char& c : plain) c = static_cast<char>(random());
    std::string work = plain;
    for (std::size_t i = 0; i < work.size(); i += 8)
      test::GostEncipherBlock(ContainerSubstitution, key, reinterpret_cast<unsigned char*>(work.data() + i));
    EXPECT_NE(work, plain);
    GostDecipher(ContainerSubstitution, key).DecipherBlocks(reinterpret_cast<unsigned char*>(work.data()), work.size());
    ASSERT_EQ(work, plain) << "trial " << trial;
  }
}

TEST(Crc16Modbus, StandardCheckValues) {
  EXPECT_EQ(Crc16Modbus("123456789"), 0x4B37);
  EXPECT_EQ(Crc16Modbus(""), 0xFFFF);
  EXPECT_EQ(Crc16Modbus(std::string(1, '\0')), 0x40BF);
}

// Bit by bit, as the check sum is defined; every length up to 40 bytes, so
// that the four-byte steps and every tail length are covered.
TEST(Crc16Modbus, MatchesTheBitwiseDefinition) {
  auto bitwise = [](std::string_view bytes) {
    unsigned crc = 0xFFFF;
    for (char c : bytes) {
      crc ^= static_cast<unsigned char>(c);
      for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
  };
  std::mt19937 random(16);
  for (std::size_t size = 0; size <= 40; ++size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    EXPECT_EQ(Crc16Modbus(bytes), bitwise(bytes)) << size << " bytes";
  }
}

TEST(MakeCipherKey, RepeatsTheTrimmedKeyToThirtyTwoBytes) {
  const struct {
    std::string typed;
    std::string key;
  } cases[] = {  // the first 32 bytes, which form the cipher key
      {"abc", "abcabcabcabcabcabcabcabcabcabcab"},  // eleven times, cut at 32
      {"  abc\t", "abcabcabcabcabcabcabcabcabcabcab"},
      {"0123456789abcdef0123456789ABCDEF", "0123456789abcdef0123456789ABCDEF"},
      {"0123456789abcdef0123456789ABCDEF+", "0123456789abcdef0123456789ABCDEF"},
      {"a b", "a ba ba ba ba ba ba ba ba ba ba "},
      {"", ""},
      {" \r\n ", ""},
  };
  for (const auto& c : cases) {
    const std::string key = MakeCipherKey(c.typed);
    EXPECT_EQ(key.substr(0, 32), c.key) << '"' << c.typed << '"';
    EXPECT_TRUE(key.empty() || key.size() >= 32);
  }
}

}  // namespace
}  // namespace zhelvin
