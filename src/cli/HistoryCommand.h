#pragma once
// zhelvincfg-cli history: the device writes kept in the per-user history.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// The panel folder that --panel ID names: the folder's own name (twelve
// hexadecimal digits, or "unknown") or the identifier as info prints it
// (0000-0000-A17B); dashes and letter case do not matter, and an identifier
// of only zeros is "unknown", as the history names it. Nothing when ID is
// neither.
std::optional<std::string> PanelFolderOf(std::string_view id);

// Lists the entries of the history (of the one panel of --panel), newest
// first, one line each in UTF-8, its fields separated by TABs: the entry's
// time (its folder's name), the panel folder, the alias and the identifier
// of the configuration that was on the disk, those of the configuration
// written, the number of items in which the two differ as saved, and the
// entry's folder. An empty or missing history lists nothing and is no
// error; a history folder that cannot be read is ExitUnreadable.
int RunHistory(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
