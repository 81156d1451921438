#include "cli/DiffCommand.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/OpenConfig.h"
#include "cli/Utf8.h"
#include "format/ConfigDiff.h"
#include "format/WriteHistory.h"

namespace zhelvin::cli {

namespace {

// Lists the differences; answers whether there were any.
bool WriteDifferences(const T_Command_DEVICE& a, const T_Command_DEVICE& b, std::ostream& out) {
  const std::vector<ConfigDifference> differences = CompareAsSaved(a, b);
  for (const ConfigDifference& difference : differences)
    out << Cp1251ToUtf8(difference.page) << '\t' << difference.item << '\t' << Cp1251ToUtf8(difference.before) << '\t'
        << Cp1251ToUtf8(difference.after) << '\n';
  return !differences.empty();
}

// A folder stands for the config.ini in it: a history entry's folder for the
// configuration that was on the panel's disk before that write (a panel's
// disk itself, for what is on it now).
std::string ConfigFileOf(const std::string& file) {
  std::error_code error;
  if (file == StandardInput || !std::filesystem::is_directory(file, error)) return file;
  return (std::filesystem::path(file) / HistoryOldConfig).string();
}

}  // namespace

int RunDiff(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened[2];
  for (int i = 0; i < 2; ++i) {
    const std::string file = ConfigFileOf(invocation.files[i]);
    if (const int code = OpenConfigFile(file, invocation.key, console.in, opened[i], console.err); code != ExitOk)
      return code;
    ReportEndingNul(file, opened[i], console.err);
  }
  return WriteDifferences(opened[0].config, opened[1].config, out) ? ExitRulesBroken : ExitOk;
}

}  // namespace zhelvin::cli
