// Any deciphered content (filler, text, check sum, filler count) enciphered
// into a container: the program must read back exactly the text the layout
// rules give, or refuse it with the check-sum result. The first input byte
// chooses whether the check sum is made right, so that both ways are reached.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "format/Crc16.h"
#include "format/CryptoContainer.h"
#include "support/CryptoFixtures.h"

namespace {
// What the layout rules say a deciphered buffer holds, or nothing.
std::optional<std::string> ExpectedText(const std::string& buffer) {
  if (buffer.size() < 3) return std::nullopt;
  const std::size_t end = buffer.size() - 3;
  const std::size_t filler = static_cast<unsigned char>(buffer.back());
  if (filler > end) return std::nullopt;
  const unsigned stored = static_cast<unsigned char>(buffer[end]) * 256u + static_cast<unsigned char>(buffer[end + 1]);
  const std::string text = buffer.substr(filler, end - filler);
  if (zhelvin::Crc16Modbus(text) != stored) return std::nullopt;
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zhelvin;
  if (size == 0 || size > 4096) return 0;
  static const std::string key = MakeCipherKey("fuzz key");
  std::string buffer(reinterpret_cast<const char*>(data) + 1, size - 1);
  buffer.resize((buffer.size() + 7) / 8 * 8, '\0');
  const std::size_t filler = buffer.empty() ? 0 : static_cast<unsigned char>(buffer.back());
  if ((data[0] & 1) != 0 && buffer.size() >= 3 && filler <= buffer.size() - 3) {
    const std::uint16_t crc = Crc16Modbus(std::string_view(buffer).substr(filler, buffer.size() - 3 - filler));
    buffer[buffer.size() - 3] = static_cast<char>(crc >> 8);
    buffer[buffer.size() - 2] = static_cast<char>(crc & 0xFF);
  }
  const std::string container =
      std::string(test::ContainerSignature()) + "\r\n" + "Device 01 0123456789AB" + test::EncipherBuffer(buffer, key);
  std::string text;
  const CryLoadResult result = DecipherContainer(container, key, text);
  const auto expected = ExpectedText(buffer);
  if (expected ? result != CryLoaded || text != *expected : result != CryCheckSum || !text.empty()) std::abort();
  return 0;
}
