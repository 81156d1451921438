#pragma once
// Shared helpers of the tests: reading a text as the program opens a file,
// and the written lines without their padding.
#include <string>
#include <string_view>
#include <vector>

#include "model/CommandDevice.h"
#include "model/Cp1251.h"

namespace zhelvin::test {

using namespace zhelvin::literals;

// Factory defaults, then the reader over the text (as given, no line rule applied).
T_Command_DEVICE ReadText(std::string_view text);

// The written lines with their trailing blanks removed.
std::vector<std::string> WrittenLines(const T_Command_DEVICE& config);

// A list's entries up to its last non-zero one (holes kept as 0).
std::vector<int> ListOf(const T_Command& command);

// The factory-default configuration.
T_Command_DEVICE Defaults();

}  // namespace zhelvin::test
