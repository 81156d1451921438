#pragma once
// zhelvincfg-cli get and set: single items of a configuration by name.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Prints the value of every ITEM, one a line, in the order asked.
int RunGet(const Invocation& invocation, const Console& console, std::ostream& out);

// Changes every ITEM=VALUE and writes the configuration as saved, when the
// values fit their items and (unless --no-check) the panel's rules pass.
int RunSet(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
