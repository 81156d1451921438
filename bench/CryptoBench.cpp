// Speed of reading an enciphered container of the largest size the program
// reads (64000 bytes): deciphering in memory, and the whole file load.
#include <benchmark/benchmark.h>

#include <string>

#include "format/CryptoContainer.h"
#include "support/CryptoFixtures.h"
#include "support/TempDir.h"

namespace zhelvin {
namespace {

constexpr std::size_t ContainerSize = 64000;
const std::string KeyText = "warehouse key 2016";

// A container of exactly ContainerSize bytes holding configuration lines.
std::string LargestContainer() {
  test::ContainerParts parts;
  parts.keyText = KeyText;
  parts.filler = 0;
  const std::size_t clear = test::ContainerSignature().size() + parts.lineEnd.size() + 22;
  const std::size_t cipher = (ContainerSize - clear) / 8 * 8;
  parts.lineEnd.append(ContainerSize - clear - cipher, '\n');  // makes the size exact
  while (parts.text.size() < cipher - 3) parts.text += "lm1-4.90\r\n";
  parts.text.resize(cipher - 3);
  return test::MakeContainer(parts);
}

void BM_DecipherContainer(benchmark::State& state) {
  const std::string container = LargestContainer();
  const std::string key = MakeCipherKey(KeyText);
  std::string text;
  for (auto _ : state) {
    if (DecipherContainer(container, key, text) != CryLoaded) state.SkipWithError("container not loaded");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * container.size()));
}
BENCHMARK(BM_DecipherContainer);

void BM_LoadCryptoFile(benchmark::State& state) {
  const std::string container = LargestContainer();
  const test::TempDir dir;
  const std::string file = dir.Write("config.cry", container);
  const std::string key = MakeCipherKey(KeyText);
  std::string text;
  for (auto _ : state) {
    if (LoadCryptoFile(file, key, text) != CryLoaded) state.SkipWithError("file not loaded");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * container.size()));
}
BENCHMARK(BM_LoadCryptoFile);

}  // namespace
}  // namespace zhelvin
