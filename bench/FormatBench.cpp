// Speed of the configuration text format: reading, writing, and a whole
// open -> write of a typical file.
#include <benchmark/benchmark.h>

#include <string>

#include "format/ConfigReader.h"
#include "format/ConfigWriter.h"
#include "format/TextBuffer.h"

namespace zhelvin {
namespace {

std::string FactoryDefaultText() {
  T_Command_DEVICE config;
  config.SetDefaults();
  return WriteConfigText(config);
}

// A typical configuration: names, phones, stations, keys and partitions set.
std::string TypicalText() {
  T_Command_DEVICE c;
  c.SetDefaults();
  c.SetText(R_ks, 1, 1, "warehouse key 2016");
  c.SetText(R_oa, 0, 1, "Sklad_1");
  for (int loop = 1; loop <= 8; ++loop) c.SetText(R_la, loop, 1, "Loop" + std::to_string(loop));
  for (int phone = 1; phone <= 4; ++phone) {
    c.SetValue(R_sn, phone, 1, 2);
    c.SetText(R_sn, phone, 2, "+7916123456" + std::to_string(phone));
  }
  for (int key = 1; key <= 6; ++key) {
    c.SetText(R_ua, key, 1, "User" + std::to_string(key));
    c.SetText(R_ua, key, 2, "************");
  }
  c.SetValue(R_sm, 0, 1, 1);
  c.SetText(R_ga, 1, 1, "internet,mts,ru");
  for (int s = 1; s <= 9; ++s) c.SetText(R_gs, s, 1, "192,168,001,0" + std::to_string(10 + s));
  c.SetText(R_gi, 0, 1, "00A1B2C3D4E5");
  c.SetShleifZone(9, 2);
  c.SetShleifZone(10, 2);
  return WriteConfigText(c);
}

// About 1 MB of configuration text: the typical text repeated, with free text between.
std::string LargeText() {
  const std::string typical = TypicalText();
  std::string text;
  while (text.size() < (1 << 20)) {
    text += typical;
    text += "; a comment line with words, numbers 12345 and dots...\r\nfree text between configurations\r\n";
  }
  return text;
}

void ReadText(benchmark::State& state, const std::string& text) {
  TLexPipe lexer;
  T_Command_DEVICE config;
  for (auto _ : state) {
    config.SetDefaults();
    lexer.SetSource(text);
    ReadConfig(lexer, config);
    benchmark::DoNotOptimize(config);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadConfig_FactoryDefaults(benchmark::State& state) { ReadText(state, FactoryDefaultText()); }
void BM_ReadConfig_1MB(benchmark::State& state) { ReadText(state, LargeText()); }

// The reader with its report of the lines not taken as written, over a text
// with a line of free text after every configuration.
void BM_ReadConfigWithNotes_1MB(benchmark::State& state) {
  const std::string text = LargeText();
  TLexPipe lexer;
  T_Command_DEVICE config;
  std::vector<ReadNote> notes;
  for (auto _ : state) {
    notes.clear();
    config.SetDefaults();
    lexer.SetSource(text);
    ReadConfig(lexer, config, &notes);
    benchmark::DoNotOptimize(notes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_WriteConfig(benchmark::State& state) {
  T_Command_DEVICE config;
  config.SetDefaults();
  TLexPipe lexer;
  const std::string text = TypicalText();
  LoadConfigText(lexer, text, config, {});
  for (auto _ : state) {
    std::vector<std::string> lines;
    WriteConfig(config, lines);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// What opening a file and saving it costs in the core: the line rule, the
// defaults, the reader, the writer and the joined text.
void BM_OpenThenWrite_Typical(benchmark::State& state) {
  const std::string file = TypicalText();
  TLexPipe lexer;
  T_Command_DEVICE config;
  for (auto _ : state) {
    LoadConfigText(lexer, ToTextBuffer(file), config, {});
    std::string written = WriteConfigText(config);
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK(BM_ReadConfig_FactoryDefaults);
BENCHMARK(BM_ReadConfig_1MB);
BENCHMARK(BM_ReadConfigWithNotes_1MB);
BENCHMARK(BM_WriteConfig);
BENCHMARK(BM_OpenThenWrite_Typical);

}  // namespace
}  // namespace zhelvin

BENCHMARK_MAIN();
