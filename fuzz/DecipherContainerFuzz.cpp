// Any bytes as an enciphered container, deciphered with the key the seed
// containers were made with: a result code, never a read outside the bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/CryptoContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zhelvin;
  static const std::string key = MakeCipherKey("fuzz key");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  const CryLoadResult result = DecipherContainer(bytes, key, text);
  if (result < CryLoaded || result > CryCheckSum) std::abort();
  if (result != CryLoaded ? !text.empty() : text.size() + 3 > bytes.size()) std::abort();
  return 0;
}
