// Speed of the main window's file work, offscreen: loading a configuration
// as large as the window accepts, and the save path without its dialogs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "dialogs/ModalRunner.h"
#include "format/PlainFile.h"
#include "format/TextBuffer.h"
#include "platform/FileSystem.h"
#include "validation/CheckAll.h"

namespace zhelvin {
namespace {

// No dialog may show while measuring: one that does is counted as an error.
class NoDialogs final : public ModalRunner {
 public:
  int ShowModal(QDialog&) override {
    ++shown;
    return ModalCancel;
  }
  int shown = 0;
};

// A configuration that passes every rule, with names and phones set.
T_Command_DEVICE TypicalConfig() {
  T_Command_DEVICE c;
  c.SetDefaults();
  c.SetText(R_ks, 1, 1, "KEY");
  c.SetText(R_oa, 0, 1, "Sklad_1");
  for (int loop = 1; loop <= 8; ++loop) c.SetText(R_la, loop, 1, "Loop" + std::to_string(loop));
  for (int sim = 1; sim <= 2; ++sim) c.SetText(R_ph, sim, 1, "+7916000000" + std::to_string(sim));
  return c;
}

// The typical text repeated, with free text between, up to the size the window still reads.
std::string LargestAcceptedText() {
  const std::string typical = WriteConfigText(TypicalConfig());
  const std::string between = "; a comment line with words, numbers 12345 and dots...\r\n";
  std::string text;
  while (text.size() + typical.size() + between.size() <= PlainFileSizeLimit) text += typical + between;
  return text;
}

struct Window {
  Window() : window(QString(), {}, &runner) { window.FormShow(); }
  NoDialogs runner;
  TForm2 window;
};

void BM_Window_LoadLargestAcceptedFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath(QStringLiteral("large.ini"));
  const std::string text = LargestAcceptedText();
  if (!platform::WriteFileSafely(fileName, text)) state.SkipWithError("cannot write the file");
  Window w;
  for (auto _ : state) benchmark::DoNotOptimize(w.window.OpenConfigFile(fileName, StatusFile, {}));
  if (w.runner.shown != 0) state.SkipWithError("a dialog was shown");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Window_SaveWithoutDialogs(benchmark::State& state) {
  QTemporaryDir folder;
  const QString fileName = folder.filePath(QStringLiteral("saved.ini"));
  Window w;
  w.window.MainConfig() = TypicalConfig();
  w.window.Redraw_All();
  for (auto _ : state) {
    w.window.UnLoad_All();
    if (!Check_All(w.window.MainConfig(), w.window.Rules())) state.SkipWithError("a rule is broken");
    benchmark::DoNotOptimize(platform::WriteFileSafely(fileName, WriteConfigText(w.window.MainConfig())));
  }
  if (w.runner.shown != 0) state.SkipWithError("a dialog was shown");
}

BENCHMARK(BM_Window_LoadLargestAcceptedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window_SaveWithoutDialogs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zhelvin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  zhelvin::ApplyProgramStyle();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
