// The window fuzzer: random sequences of an installer's work in the real
// window, each checked step by step against a model of the same work done
// through the tool's set.
//
//   window_fuzzer --sequences N [--seed S] [--steps K]   the fixed budget: seeds S.. S+N-1
//   window_fuzzer --minutes M [--seed S] [--steps K]     a soak; the seed is random unless given
//   window_fuzzer --regressions                          replays the regression table
//   window_fuzzer --replay START STEP...                 replays one sequence
//
// A failure prints its seed and the shortest sequence that still fails (steps
// dropped one by one), as a row to paste into FuzzRegressions.cpp.
#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "FuzzRegressions.h"
#include "FuzzSequence.h"
#include "WindowRun.h"
#include "app/Startup.h"
#include "pages/ParamPage.h"

using namespace zhelvin;
using namespace zhelvin::test::fuzz;

namespace {

struct Figures {
  long sequences = 0;
  long steps = 0;
  std::set<std::string> reached;
  std::map<std::string, std::string> faults;  // first line of the failure, and its shrunk row
};

// The configuration files to start on: the examples and the reader's fuzz seeds (plain texts all).
const std::vector<std::string>& StartFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> found;
    for (const char* folder : {"examples", "fuzz/corpus/read_config"})
      for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZHELVIN_SOURCE_TREE) / folder))
        if (entry.is_regular_file() && entry.path().extension() != ".cry")
          found.push_back(std::string(folder) + "/" + entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }();
  return files;
}

std::string MakeStart(std::mt19937& random) {
  static const char* const kinds[] = {"PanelWide", "Loops", "Relays", "KeysAndPhones", "DialPhones", "FileText"};
  const int choice = std::uniform_int_distribution<int>(0, 19)(random);
  std::string start;
  if (choice == 0)
    start = "defaults";
  else if (choice < 5)
    start = "valid";
  else if (choice < 8)
    start = "file " + StartFiles()[std::uniform_int_distribution<std::size_t>(0, StartFiles().size() - 1)(random)];
  else
    start = std::string("maker ") + kinds[std::uniform_int_distribution<int>(0, 5)(random)] + " " +
            std::to_string(random() % 100000);
  return std::uniform_int_distribution<int>(0, 3)(random) == 0 ? "late " + start : start;
}

std::string Failed(std::size_t step, const std::string& text, const std::string& failure) {
  return "step " + std::to_string(step + 1) + " '" + text + "': " + failure;
}

// Replays the sequence; empty, or its first failure.
std::string Replay(const Sequence& sequence) {
  WindowRun run(sequence.start);
  if (!StartsLate(sequence.start))
    if (std::string failure = run.Check(); !failure.empty()) return "on opening: " + failure;
  for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
    std::string failure = run.Apply(sequence.steps[i]);
    if (failure.empty()) failure = run.Check();
    if (!failure.empty()) return Failed(i, sequence.steps[i], failure);
  }
  return {};
}

// Drops steps one at a time, as long as the sequence still fails.
Sequence Shrink(Sequence sequence) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::size_t i = sequence.steps.size(); i-- > 0;) {
      Sequence shorter = sequence;
      shorter.steps.erase(shorter.steps.begin() + static_cast<std::ptrdiff_t>(i));
      if (!Replay(shorter).empty()) {
        sequence = std::move(shorter);
        dropped = true;
      }
    }
  }
  return sequence;
}

// One generated sequence of the seed; empty, or its failure with the sequence it took.
std::string Generate(unsigned seed, int steps, Figures& figures, Sequence& sequence) {
  std::mt19937 random(seed);
  sequence = {MakeStart(random), {}};
  WindowRun run(sequence.start);
  ++figures.sequences;
  std::string failure;
  if (!StartsLate(sequence.start)) failure = run.Check();
  if (!failure.empty()) failure = "on opening: " + failure;
  while (failure.empty() && static_cast<int>(sequence.steps.size()) < steps) {
    for (const std::string& step : run.NextSteps(random)) {
      sequence.steps.push_back(step);
      ++figures.steps;
      failure = run.Apply(step);
      if (failure.empty()) failure = run.Check();
      if (!failure.empty()) {
        failure = Failed(sequence.steps.size() - 1, step, failure);
        break;
      }
    }
  }
  figures.reached.insert(run.Reached().begin(), run.Reached().end());
  return failure;
}

// Reports the failure with its shrunk sequence, counting it once by its step's verb, control and kind.
void Report(unsigned seed, const std::string& failure, const Sequence& sequence, Figures& figures) {
  const Sequence shrunk = Shrink(sequence);
  const std::string shrunkFailure = Replay(shrunk);
  const std::string row = RegressionRow(shrunk);
  std::printf("FAILED seed %u after %zu steps: %s\n  shrunk to %zu steps: %s\n  %s\n", seed, sequence.steps.size(),
              failure.c_str(), shrunk.steps.size(), shrunkFailure.c_str(), row.c_str());
  std::fflush(stdout);
  // "step 2 'type E_Common_Password x': E_Common_Password shows …": the step's verb and control, and what went wrong.
  const std::size_t quote = shrunkFailure.find('\'');
  const std::size_t end = shrunkFailure.find("': ", quote);
  const StepWords words =
      SplitStep(quote == std::string::npos || end == std::string::npos ? std::string()
                                                                      : shrunkFailure.substr(quote + 1, end - quote - 1));
  const std::string message = end == std::string::npos ? shrunkFailure : shrunkFailure.substr(end + 3);
  figures.faults.emplace(words.verb + " " + words.control + ": " + message.substr(0, message.find_first_of(":'")), row);
}

void PrintFigures(const Figures& figures, double seconds) {
  std::printf("%ld sequences, %ld steps, %zu distinct controls reached, %zu faults, %.0f s\n", figures.sequences,
              figures.steps, figures.reached.size(), figures.faults.size(), seconds);
}

// The controls bound to an item that no step reached.
void PrintUnreached(const Figures& figures) {
  std::set<std::string> unreached;
  WindowRun run("defaults");
  for (const std::string& name : run.EditingControls())
    if (!figures.reached.contains(name)) unreached.insert(name);
  std::printf("not reached:");
  for (const std::string& name : unreached) std::printf(" %s", name.c_str());
  std::printf("\n");
}

int Argument(int argc, char** argv, const char* option, int otherwise) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == option) return std::atoi(argv[i + 1]);
  return otherwise;
}

bool HasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == option) return true;
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  application.setAttribute(Qt::AA_Use96Dpi, true);
  ApplyProgramStyle();
  // The device writes keep their history here, not in the user's own.
  QTemporaryDir history;
  qputenv("XDG_DATA_HOME", QFile::encodeName(history.path()));

  if (HasOption(argc, argv, "--regressions")) {
    int failed = 0;
    for (const Sequence& row : Regressions())
      if (const std::string failure = Replay(row); !failure.empty()) {
        std::printf("FAILED %s\n  %s\n", RegressionRow(row).c_str(), failure.c_str());
        ++failed;
      }
    std::printf("%zu regressions, %d failed\n", Regressions().size(), failed);
    return failed == 0 ? 0 : 1;
  }

  if (argc > 2 && std::string(argv[1]) == "--replay") {
    const Sequence row{argv[2], std::vector<std::string>(argv + 3, argv + argc)};
    const std::string failure = Replay(row);
    std::printf("%s\n", failure.empty() ? "passes" : failure.c_str());
    return failure.empty() ? 0 : 1;
  }

  const int steps = Argument(argc, argv, "--steps", 25);
  const int minutes = Argument(argc, argv, "--minutes", 0);
  const unsigned seed = static_cast<unsigned>(
      Argument(argc, argv, "--seed", minutes > 0 ? static_cast<int>(std::random_device()() % 1000000000) : 1));
  const int sequences = minutes > 0 ? -1 : Argument(argc, argv, "--sequences", 300);
  std::printf("seed %u\n", seed);
  std::fflush(stdout);

  Figures figures;
  const auto started = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  int failures = 0;
  for (unsigned n = 0; sequences < 0 ? elapsed() < minutes * 60.0 : n < static_cast<unsigned>(sequences); ++n) {
    Sequence sequence;
    if (const std::string failure = Generate(seed + n, steps, figures, sequence); !failure.empty()) {
      ++failures;
      Report(seed + n, failure, sequence, figures);
      // The fixed budget stops at its first fault; a soak goes on to find more.
      if (sequences >= 0) break;
    }
  }
  PrintFigures(figures, elapsed());
  if (minutes > 0) PrintUnreached(figures);
  return failures == 0 ? 0 : 1;
}
