// zhelvincfg-cli get and set: single items of a configuration by name.

#include <ostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ItemEdits.h"
#include "cli/OpenConfig.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/ItemValues.h"

namespace zhelvin::cli {

namespace {

constexpr std::string_view Program = "zhelvincfg-cli: ";

int UsageError(const std::string& message, std::ostream& err) {
  err << Program << message << '\n';
  return ExitUsage;
}

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunGet, RunSet;

// Prints the value of every ITEM, one a line, in the order asked.
int RunGet(const Invocation& invocation, const Console& console, std::ostream& out) {
  std::vector<NamedItem> items;
  for (const std::string& name : invocation.operands)
    if (const std::string error = LookUpItem(name, false, items); !error.empty()) return UsageError(error, console.err);
  OpenedConfig opened;
  const std::string& file = invocation.files[0];
  if (const int code = OpenConfigFile(file, invocation.key, console.in, opened, console.err); code != ExitOk)
    return code;
  ReportEndingNul(file, opened, console.err);
  // As saving would store them, so that a value set reads back as given.
  const T_Command_DEVICE saved = opened.document.SavedForm();
  for (const NamedItem& item : items) out << Cp1251ToUtf8(ItemValue(saved, item.item)) << '\n';
  return ExitOk;
}

// Changes every ITEM=VALUE and writes the configuration as saved, when the
// values fit their items and (unless --no-check) the panel's rules pass.
int RunSet(const Invocation& invocation, const Console& console, std::ostream& out) {
  if (IsEncipheredFileName(invocation.output)) return UsageError(NoEncipheredOutput(invocation.output), console.err);
  std::vector<NamedItem> items;
  std::vector<std::string> values;
  for (const std::string& assignment : invocation.operands) {
    const std::size_t sign = assignment.find('=');
    if (sign == std::string::npos)
      return UsageError(Fill(Tr("'%1' is not ITEM=VALUE"), {assignment}), console.err);
    if (const std::string error = LookUpItem(assignment.substr(0, sign), true, items); !error.empty())
      return UsageError(error, console.err);
    values.push_back(assignment.substr(sign + 1));
  }
  OpenedConfig opened;
  const std::string& file = invocation.files[0];
  if (const int code = OpenConfigFile(file, invocation.key, console.in, opened, console.err); code != ExitOk)
    return code;
  ReportEndingNul(file, opened, console.err);
  std::vector<ChangedItem> changed;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const std::string error = ApplyValue(opened.document.Config(), items[i], values[i], changed); !error.empty())
      return UsageError(error, console.err);
  std::string text;
  if (const int code = SavedText(opened.document, changed, invocation.noCheck, std::string(Program) + file + ": ", text,
                                 console.err);
      code != ExitOk)
    return code;
  out << text;
  return ExitOk;
}

}  // namespace zhelvin::cli
