#pragma once
// Opening a configuration file for the tool's commands, the way the window
// opens one, with the tool's exit code instead of a message dialog.
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/CommandDevice.h"

namespace zhelvin::cli {

// A name ending in ".cry" (in any case) names an enciphered container.
bool IsCryptoFileName(std::string_view file);

// Reads a plain file as configuration text, or deciphers a ".cry" file with
// key (Windows-1251, as typed; unused for plain files) and reads its text,
// putting the key into the configuration when the text holds none. The tool
// never asks for a key: a missing or wrong key ends the opening. Returns
// ExitOk, or the exit code after writing the reason to err in UTF-8.
int OpenConfigFile(const std::string& file, const std::string& key, T_Command_DEVICE& config, std::ostream& err);

}  // namespace zhelvin::cli
