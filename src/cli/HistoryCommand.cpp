// zhelvincfg-cli history: the device writes kept in the per-user history.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/HistoryFolder.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/PathText.h"
#include "format/TextHelpers.h"
#include "format/WriteHistory.h"

namespace zhelvin::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t IdentifierDigits = 12;
constexpr std::string_view UpperCaseUnknown = "UNKNOWN";

// Takes upper case only; PanelFolderOf raises the letters before it asks.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The folders the listing opens: the history itself, and each panel folder
// in it (or the one asked for). A missing folder is an empty history.
std::vector<fs::path> ListedFolders(const fs::path& root, const std::optional<std::string>& panel) {
  if (panel) return {root, root / PathOfText(*panel)};
  std::vector<fs::path> folders{root};
  std::error_code error;
  // When the root cannot be opened, the iterator starts at its end and the list holds the root
  // alone, which CheckReadable then judges.
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
    if (entry.is_directory(error)) folders.push_back(entry.path());
  return folders;
}

// Says on err which folder of the history cannot be listed; ExitOk when each can.
int CheckReadable(const std::vector<fs::path>& folders, std::ostream& err) {
  // Opening an iterator is the whole test; no entry is looked at. The first folder that fails ends
  // the check, so one message is given at most.
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::directory_iterator listing(folder, error);
    if (!error || error == std::errc::no_such_file_or_directory) continue;
    err << "zhelvincfg-cli: " << Fill(Tr("cannot read the history folder '%1'"), {TextOfPath(folder)}) << ": " << error.message()
        << '\n';
    return ExitUnreadable;
  }
  return ExitOk;
}

// The panel folder that --panel ID names: the folder's own name (twelve
// hexadecimal digits, or "unknown") or the identifier as info prints it
// (0000-0000-A17B); dashes and letter case do not matter, and an identifier
// of only zeros is "unknown", as the history names it. Nothing when ID is
// neither.
std::optional<std::string> PanelFolderOf(std::string_view id) {
  std::string digits = UpperCaseLatin(std::string(id));
  // Compared while the dashes are still there, so "un-known" is refused: without its dash it has 7
  // characters, not 12.
  if (digits == UpperCaseUnknown) return std::string(UnknownPanel);
  std::erase(digits, '-');
  // "0000-0000-a17b" has become "00000000A17B" by now, 12 digits, and passes. The dashes may stand
  // anywhere, since only the digits left are counted.
  if (digits.size() != IdentifierDigits || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) return std::nullopt;
  return HistoryPanelOfIdentifier(digits);
}

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunHistory;

// Lists the entries of the history (of the one panel of --panel), newest
// first, one line each in UTF-8, its fields separated by TABs: the entry's
// time (its folder's name), the panel folder, the alias and the identifier
// of the configuration that was on the disk, those of the configuration
// written, the number of items in which the two differ as saved, and the
// entry's folder. An empty or missing history lists nothing and is no
// error; a history folder that cannot be read is ExitUnreadable.
int RunHistory(const Invocation& invocation, const Console& console, std::ostream& out) {
  std::optional<std::string> panel;
  if (invocation.panel) {
    panel = PanelFolderOf(*invocation.panel);
    if (!panel) {
      console.err << "zhelvincfg-cli: --panel " << *invocation.panel
                  << Tr(": not a panel: give its folder as history prints it (00000000A17B, unknown) or its "
                        "identifier as info prints it (0000-0000-A17B)")
                  << '\n';
      return ExitUsage;
    }
  }
  const fs::path root = WriteHistoryRoot();
  if (const int code = CheckReadable(ListedFolders(root, panel), console.err); code != ExitOk) return code;
  // The two aliases are converted from Windows-1251 for the UTF-8 output; the other texts go out
  // as they are.
  for (const HistoryEntry& entry : ListHistory(root, panel.value_or(std::string{})))
    out << entry.time << '\t' << entry.panel << '\t' << Cp1251ToUtf8(entry.alias) << '\t' << entry.identifier << '\t'
        << Cp1251ToUtf8(entry.writtenAlias) << '\t' << entry.writtenIdentifier << '\t' << entry.changes << '\t'
        << TextOfPath(entry.folder) << '\n';
  return ExitOk;
}

}  // namespace zhelvin::cli
