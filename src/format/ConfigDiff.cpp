#include "format/ConfigDiff.h"

#include "format/ConfigWriter.h"
#include "format/RowPages.h"
#include "format/TakeBackForms.h"

namespace zhelvin {

namespace {

// The written line as a comparison shows it: a file key hidden.
std::string ShownLine(const T_Command_DEVICE& config, int row, int position) {
  std::string line = InstanceLine(config, row, position);
  if (row == R_ks) {
    const std::size_t value = line.find('-') + 1;
    if (value < line.size()) line.replace(value, std::string::npos, 8, '*');
  }
  return line;
}

bool ListsDiffer(const T_Command& a, const T_Command& b) {
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    if (a.GetListItem(entry) != b.GetListItem(entry)) return true;
  return false;
}

// The slots of the instances that differ, named as the rules name them;
// none when the instances differ only in their number (a reordered row).
std::vector<std::string_view> DifferingSlots(const T_Command& a, const T_Command& b) {
  std::vector<std::string_view> slots;
  if (a.GetValue(1) != b.GetValue(1) || ListsDiffer(a, b)) slots.emplace_back("value 1");
  if (a.GetValue(2) != b.GetValue(2)) slots.emplace_back("value 2");
  if (a.GetText(1) != b.GetText(1)) slots.emplace_back("text 1");
  if (a.GetText(2) != b.GetText(2)) slots.emplace_back("text 2");
  return slots;
}

}  // namespace

std::vector<ConfigDifference> CompareAsSaved(T_Command_DEVICE before, T_Command_DEVICE after) {
  NormaliseAsSaved(before);
  NormaliseAsSaved(after);
  std::vector<ConfigDifference> differences;
  for (int row = 0; row < CommandCount; ++row) {
    const TParamImage& image = CommandTable[row];
    for (std::size_t position = 0; position < before.Instances(row).size(); ++position) {
      const int at = static_cast<int>(position);
      if (InstanceLine(before, row, at) == InstanceLine(after, row, at)) continue;
      const T_Command& instance = before.Instances(row)[position];
      std::string item(image.code);
      if (image.HasInstanceNumbers()) (item += ' ') += std::to_string(instance.GetNumber());
      ConfigDifference difference{PageCaptionOf(row, instance.GetNumber()), item, ShownLine(before, row, at),
                                  ShownLine(after, row, at)};
      const std::vector<std::string_view> slots = DifferingSlots(instance, after.Instances(row)[position]);
      if (slots.empty()) differences.push_back(difference);
      for (const std::string_view slot : slots) {
        ((difference.item = item) += ' ') += slot;
        differences.push_back(difference);
      }
    }
  }
  return differences;
}

}  // namespace zhelvin
