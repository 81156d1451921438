// Speed of the window's start-up: the main window created with every page and
// its run-time controls, shown for the first time (settings read, factory
// defaults drawn on every page) and painted, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/MainWindow.h"
#include "app/Startup.h"

namespace zhelvin {
namespace {

void BM_StartMainWindow(benchmark::State& state) {
  // An empty folder of its own as the current folder (no start-up file is
  // found there) and as the user's configuration folder, where the settings
  // store is looked for.
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  const QByteArray previousConfigHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
  const QString programPath = folder.path() + QLatin1Char('/');
  for (auto _ : state) {
    auto window = std::make_unique<TForm2>(programPath, QStringList{});
    window->show();
    window->FormShow();
    QApplication::processEvents();  // the first paint
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  QDir::setCurrent(previous);
  if (previousConfigHome.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
}

BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zhelvin

// A widgets application on the offscreen platform: no display needed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zhelvin::ApplyProgramStyle();
  zhelvin::InstallQtTranslation();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
