#include "cli/DiffCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/OpenConfig.h"
#include "cli/RowPages.h"
#include "cli/Utf8.h"
#include "format/ConfigWriter.h"
#include "format/TakeBackForms.h"

namespace zhelvin::cli {

namespace {

// The written line as the diff shows it: a file key hidden.
std::string ShownLine(const T_Command_DEVICE& config, int row, int position) {
  std::string line = InstanceLine(config, row, position);
  if (row == R_ks) {
    const std::size_t value = line.find('-') + 1;
    if (value < line.size()) line.replace(value, std::string::npos, 8, '*');
  }
  return Cp1251ToUtf8(line);
}

bool ListsDiffer(const T_Command& a, const T_Command& b) {
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    if (a.GetListItem(entry) != b.GetListItem(entry)) return true;
  return false;
}

// The slots of the instances that differ, named as the check names them;
// none when the instances differ only in their number (a reordered row).
std::vector<std::string> DifferingSlots(const T_Command& a, const T_Command& b) {
  std::vector<std::string> slots;
  if (a.GetValue(1) != b.GetValue(1) || ListsDiffer(a, b)) slots.emplace_back("value 1");
  if (a.GetValue(2) != b.GetValue(2)) slots.emplace_back("value 2");
  if (a.GetText(1) != b.GetText(1)) slots.emplace_back("text 1");
  if (a.GetText(2) != b.GetText(2)) slots.emplace_back("text 2");
  return slots;
}

// Lists the differences; answers whether there were any.
bool WriteDifferences(const T_Command_DEVICE& a, const T_Command_DEVICE& b, std::ostream& out) {
  bool differ = false;
  for (int row = 0; row < CommandCount; ++row) {
    const TParamImage& image = CommandTable[row];
    for (std::size_t position = 0; position < a.Instances(row).size(); ++position) {
      const int at = static_cast<int>(position);
      if (InstanceLine(a, row, at) == InstanceLine(b, row, at)) continue;
      differ = true;
      const T_Command& instanceA = a.Instances(row)[position];
      std::string item(image.code);
      if (image.HasInstanceNumbers()) item += " " + std::to_string(instanceA.GetNumber());
      const std::string page = Cp1251ToUtf8(PageCaptionOfRow(row));
      const std::string lines = ShownLine(a, row, at) + '\t' + ShownLine(b, row, at) + '\n';
      const std::vector<std::string> slots = DifferingSlots(instanceA, b.Instances(row)[position]);
      if (slots.empty()) out << page << '\t' << item << '\t' << lines;
      for (const std::string& slot : slots) out << page << '\t' << item << ' ' << slot << '\t' << lines;
    }
  }
  return differ;
}

}  // namespace

int RunDiff(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened[2];
  for (int i = 0; i < 2; ++i) {
    if (const int code = OpenConfigFile(invocation.files[i], invocation.key, console.in, opened[i], console.err);
        code != ExitOk)
      return code;
    ReportEndingNul(invocation.files[i], opened[i], console.err);
    NormaliseAsSaved(opened[i].config);
  }
  return WriteDifferences(opened[0].config, opened[1].config, out) ? ExitRulesBroken : ExitOk;
}

}  // namespace zhelvin::cli
