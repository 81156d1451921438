#pragma once
// zhelvincfg-cli normalize, info and check: one configuration file read over the core.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Writes the configuration of the file as saving it from the window with no edit writes.
int RunNormalize(const Invocation& invocation, const Console& console, std::ostream& out);

// Prints the device name and the identifier, from an enciphered file's clear header.
int RunInfo(const Invocation& invocation, const Console& console, std::ostream& out);

// Lists every broken rule (and a text cut short at a NUL byte); ExitRulesBroken when any.
int RunCheck(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
