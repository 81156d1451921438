#pragma once
// zhelvincfg-cli template: one configuration per site of a CSV table, made
// from a template configuration.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Writes one configuration into -o DIR for every record of --csv SITES.csv,
// the template changed by the record's fields, each as saved and checked by
// the panel's rules; prints each file written. A record that fails is
// reported and written nowhere, the others still are; the exit code is the
// worst of the records'.
int RunTemplate(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
