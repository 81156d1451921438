// Speed of reading an enciphered container of the largest size the program
// reads (64000 bytes): deciphering in memory, and opening the file as the
// program does (read, deciphered and loaded into the configuration).
#include <benchmark/benchmark.h>

#include <string>

#include "format/ConfigDocument.h"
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

// The tool's prompt: the key given, and no other.
class GivenKeyOnly final : public KeyPrompt {
 public:
  std::optional<std::string> AskKey(bool) override { return std::nullopt; }
  void ShowError(std::string_view, std::string_view) override {}
};

void BM_OpenEncipheredFile(benchmark::State& state) {
  const std::string container = LargestContainer();
  const test::TempDir dir;
  const std::string file = dir.Write("config.cry", container);
  GivenKeyOnly prompt;
  ConfigDocument document;
  for (auto _ : state) {
    if (document.Open(file, KeyText, prompt).status != OpenStatus::Opened) state.SkipWithError("file not opened");
    benchmark::DoNotOptimize(document.TextBuffer().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * container.size()));
}
BENCHMARK(BM_OpenEncipheredFile);

}  // namespace
}  // namespace zhelvin
