#pragma once
// The writer of the configuration text: 174 lines in command-table order,
// each padded with blanks to at least 45 characters.
#include <string>
#include <vector>

#include "model/CommandDevice.h"

namespace zhelvin {

inline constexpr std::size_t WrittenLineWidth = 45;

// Appends the configuration's lines to `lines`.
void WriteConfig(const T_Command_DEVICE& config, std::vector<std::string>& lines);

// Appends the same lines to one text, each followed by CR LF.
void AppendConfigText(const T_Command_DEVICE& config, std::string& text);

// One instance's line in the general form; empty for a row without a code.
std::string FormatLine(const T_Command_DEVICE& config, int row, int position);

// The line the writer writes for the instance at the position in its row,
// unpadded; empty for a row without a code.
std::string InstanceLine(const T_Command_DEVICE& config, int row, int position);

// Appends blanks up to 45 characters.
void PadLine(std::string& line);

}  // namespace zhelvin
