#include "cli/DiffCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/OpenConfig.h"
#include "cli/Utf8.h"
#include "format/ConfigDiff.h"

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

}  // namespace

int RunDiff(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened[2];
  for (int i = 0; i < 2; ++i) {
    if (const int code = OpenConfigFile(invocation.files[i], invocation.key, console.in, opened[i], console.err);
        code != ExitOk)
      return code;
    ReportEndingNul(invocation.files[i], opened[i], console.err);
  }
  return WriteDifferences(opened[0].config, opened[1].config, out) ? ExitRulesBroken : ExitOk;
}

}  // namespace zhelvin::cli
