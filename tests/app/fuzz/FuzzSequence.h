#pragma once
// A sequence of the window fuzzer as text, so that a failure prints it as a
// row to paste into the regression table and the row replays it exactly:
// where the window starts, then one step a line.
//
// The start: "defaults", "valid" (the defaults with what the rules ask
// for, so that saving goes through), "maker <kind> <seed>" (a configuration
// of the configuration maker), "file <path>" (an example or a seed of the fuzz
// corpus, relative to the source tree), each with "late " before it when the
// first step reaches the window before the pages made after its first paint.
//
// A step: a verb, then what it works on ("type E_Common_Password Ab1",
// "pick ListSMSPhones 3", "tab 4", "save"); the verbs are in FuzzSteps.h.
#include <string>
#include <vector>

namespace zhelvin::test::fuzz {

struct Sequence {
  std::string start;
  std::vector<std::string> steps;
};

// The bytes of the file the window starts on; the start without "late ".
std::string StartFileBytes(const std::string& start);
bool StartsLate(const std::string& start);

// The sequence as a row of the regression table (C++ source, UTF-8).
std::string RegressionRow(const Sequence& sequence);

// The step split at its first two blanks: verb, control, value (the rest, blanks and all).
struct StepWords {
  std::string verb;
  std::string control;
  std::string value;
};
StepWords SplitStep(const std::string& step);

}  // namespace zhelvin::test::fuzz
