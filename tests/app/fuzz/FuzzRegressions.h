#pragma once
// The shrunk sequences of the faults the fuzzer found, replayed by the suite.
#include <vector>

#include "FuzzSequence.h"

namespace zhelvin::test::fuzz {

const std::vector<Sequence>& Regressions();

}  // namespace zhelvin::test::fuzz
