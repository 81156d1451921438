// Speed of the configuration sheet as a PDF, drawn offscreen.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "print/PrintJob.h"
#include "print/SheetOnDevice.h"

namespace zhelvin {
namespace {

// A typical configuration: names, modes, phones, keys, access points and servers set.
T_Command_DEVICE TypicalConfig() {
  T_Command_DEVICE c;
  c.SetDefaults();
  c.SetText(R_oa, 0, 1, "Sklad_1");
  c.SetText(R_gi, 0, 1, "00A1B2C3D4E5");
  for (int sim = 1; sim <= 2; ++sim) c.SetText(R_ph, sim, 1, "+7916000000" + std::to_string(sim));
  for (int loop = 1; loop <= 8; ++loop) {
    // The loop's number goes into its name and, on the next line, its mode, so loop 3 is named
    // "Loop3" with mode 3 and no two loops print alike.
    c.SetText(R_la, loop, 1, "Loop" + std::to_string(loop));
    c.SetValue(R_lm, loop, 1, loop);
  }
  for (int relay = 1; relay <= 4; ++relay) c.SetValue(R_rm, relay, 1, relay);
  for (int key = 1; key <= 6; ++key) {
    c.SetText(R_ua, key, 1, "User" + std::to_string(key));
    // The suffix runs from 11 to 16, which keeps all six codes at 12 digits: key 1 gets
    // "000001234511".
    c.SetText(R_ua, key, 2, "0000012345" + std::to_string(10 + key));
  }
  for (int phone = 1; phone <= 4; ++phone) {
    c.SetValue(R_sn, phone, 1, 2);
    c.SetText(R_sn, phone, 2, "+7916123456" + std::to_string(phone));
    c.SetText(R_su, phone, 2, "+7903123456" + std::to_string(phone));
    c.At(R_su, phone).SetListItem(1, phone);
  }
  c.SetText(R_ga, 1, 1, "internet,mts,ru");
  c.SetText(R_gl, 1, 1, "mts");
  c.SetText(R_gp, 1, 1, "mts");
  // Server 1 gets "192,168,001,011": four groups of three digits parted by commas.
  for (int server = 1; server <= 3; ++server) c.SetText(R_gs, server, 1, "192,168,001,0" + std::to_string(10 + server));
  for (int part = 1; part <= 4; ++part) c.SetText(R_gk, part, 1, "0123456789ABCDEF");
  GroupIdentifierForPrint(c);
  return c;
}

void BM_SheetPdf_Typical(benchmark::State& state) {
  // Built once ahead of the loop, so filling the configuration is not timed.
  const T_Command_DEVICE config = TypicalConfig();
  for (auto _ : state) {
    // A new buffer for each pass, so that every PDF starts empty instead of adding to the one
    // before.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // SkipWithError ends the measuring but not the current pass, so the next line still runs after
    // a failure.
    if (!WriteSheetPdf(config, pdf)) state.SkipWithError("the PDF was not written");
    benchmark::DoNotOptimize(pdf.data().size());
  }
}

BENCHMARK(BM_SheetPdf_Typical)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zhelvin

// The sheet needs Qt's fonts, hence a GUI application: offscreen, no display needed.
int main(int argc, char** argv) {
  // Must come before the application object, because Qt picks its platform when that is
  // constructed. A value already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Takes the benchmark flags it knows out of argv; whatever remains is reported by the next line
  // and ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
