/*
 * Turns the bytes of a compiled catalogue into a map from English text to translation. The magic
 * number settles the byte order first; then the header gives the entry count and the offsets of
 * two tables, where entry i of one pairs with entry i of the other. Reads are checked against the
 * length of the bytes, and one bad entry empties the whole result.
 */
#include "cli/MoCatalogue.h"

#include <cstdint>
#include <optional>

namespace zhelvin::cli {

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;

class MoBytes {
 public:
  explicit MoBytes(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Word(std::size_t at) const {
    // Testing at first keeps the subtraction from wrapping below zero.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      // The highest byte goes in first: unswapped, the bytes DE 12 04 95 give 0x950412de.
      const auto byte = static_cast<unsigned char>(bytes_[at + (swapped_ ? i : 3 - i)]);
      word = (word << 8) | byte;
    }
    return word;
  }

  // The text the table entry at `at` points to: its length, then its offset.
  std::optional<std::string_view> Text(std::size_t at) const {
    const auto length = Word(at);
    const auto offset = Word(at + 4);
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

  // Has to run before the other reads, since it sets the byte order they use.
  bool Recognised() {
    const auto magic = Word(0);
    if (magic == SwappedMagic) swapped_ = true;
    return magic == Magic || magic == SwappedMagic;
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

}  // namespace

Messages ReadMoCatalogue(std::string_view bytes) {
  MoBytes mo(bytes);
  if (!mo.Recognised()) return {};
  const auto count = mo.Word(8);
  const auto originals = mo.Word(12);
  const auto translations = mo.Word(16);
  if (!count || !originals || !translations) return {};
  Messages messages;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto english = mo.Text(*originals + 8 * i);
    const auto translation = mo.Text(*translations + 8 * i);
    if (!english || !translation) return {};
    if (!english->empty()) messages.emplace(*english, *translation);
  }
  return messages;
}

}  // namespace zhelvin::cli
