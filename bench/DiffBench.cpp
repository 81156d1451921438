// Speed of comparing two configurations as saved, as zhelvincfg-cli diff and
// the window's comparison before a device write do: two example panels that
// differ in most settings.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "format/ConfigDiff.h"
#include "format/TextBuffer.h"

namespace zhelvin {
namespace {

std::string ExampleText(const std::string& name) {
  std::ifstream in(std::string(ZHELVIN_EXAMPLES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string OfficeText = ExampleText("office-ethernet.ini");
const std::string ShopText = ExampleText("shop-gprs.ini");

// The file's text read as the tool reads it: factory defaults, then the file.
T_Command_DEVICE Opened(TLexPipe& lexer, const std::string& text) {
  T_Command_DEVICE config;
  LoadConfigText(lexer, ToTextBuffer(text), config, {});
  return config;
}

// The comparison alone: both configurations put in their saved form and compared.
void BM_CompareAsSaved_TwoExamples(benchmark::State& state) {
  TLexPipe lexer;
  const T_Command_DEVICE office = Opened(lexer, OfficeText);
  const T_Command_DEVICE shop = Opened(lexer, ShopText);
  const std::size_t expected = CompareAsSaved(office, shop).size();
  if (expected == 0) state.SkipWithError("the examples were not read");
  for (auto _ : state) {
    const std::size_t differences = CompareAsSaved(office, shop).size();
    benchmark::DoNotOptimize(differences);
  }
  state.counters["differences"] = static_cast<double>(expected);
}
BENCHMARK(BM_CompareAsSaved_TwoExamples)->Unit(benchmark::kMicrosecond);

// What diff does between reading the two files and printing: both texts read
// into configurations, then compared.
void BM_ReadThenCompare_TwoExamples(benchmark::State& state) {
  TLexPipe lexer;
  for (auto _ : state) {
    const std::size_t differences = CompareAsSaved(Opened(lexer, OfficeText), Opened(lexer, ShopText)).size();
    benchmark::DoNotOptimize(differences);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (OfficeText.size() + ShopText.size())));
}
BENCHMARK(BM_ReadThenCompare_TwoExamples)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zhelvin
