#pragma once
// zhelvincfg-cli normalize, info and check: configuration files read over the core.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Writes the configuration of the file as saving it from the window with no
// edit writes; with --check, writes nothing and tells of each file whether
// it is already so (ok) or not (differs, ExitRulesBroken).
int RunNormalize(const Invocation& invocation, const Console& console, std::ostream& out);

// Prints the device name and the identifier of each file, from an enciphered
// file's clear header; the name without its padding blanks.
int RunInfo(const Invocation& invocation, const Console& console, std::ostream& out);

// Lists every broken rule (and a text cut short at a NUL byte) of each file;
// ExitRulesBroken when any.
int RunCheck(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
