#pragma once
// zhelvincfg-cli diff: the settings in which two configurations differ.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Opens both files as the other commands do (with the same key), brings both
// to the form the configurator saves, and compares them row by row and
// instance by instance. Every differing setting gives a line in UTF-8: the
// page caption, the item ("lm 4 value 2"), the line of the first file and
// the line of the second, separated by TABs; file keys are shown as
// asterisks. ExitOk when nothing differs, else ExitRulesBroken (1). Under
// --format json, one object on one line instead: both files, the status,
// the exit code and the differences.
// A file that is a folder stands for the config.ini in it, so that a history
// entry's folder, as history prints it, is the configuration that was on the
// panel's disk before that write.
int RunDiff(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
