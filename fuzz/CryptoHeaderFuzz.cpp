// Any bytes as the start of a file in the file list: the clear header is
// always a 10-byte name or none, and an identifier of three groups of four.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "format/CryptoContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zhelvin;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const CryptoHeader header = ReadCryptoHeader(bytes);
  if (!header.deviceName.empty() && header.deviceName.size() != 10) std::abort();
  if (header.identifier.size() != 14 || header.identifier[4] != '-' || header.identifier[9] != '-') std::abort();
  // Only the first bytes count, as the file list reads no more.
  const CryptoHeader limited = ReadCryptoHeader(bytes.substr(0, CryptoHeaderReadLimit));
  if (limited.deviceName != header.deviceName || limited.identifier != header.identifier) std::abort();
  return 0;
}
