/*
 * Reports where two configurations would be saved differently and which lines of a read text were
 * not taken as written. CompareAsSaved lets the written lines decide whether an instance differs,
 * then splits the difference into slots; LinesNotTaken sets each reader's note against the line
 * the other configuration writes; CompareWithText joins both, notes first. Comparing is done on
 * the real values, and masking touches only the texts put into the results.
 */
#include "format/ConfigDiff.h"

#include "format/ConfigWriter.h"
#include "format/ItemValues.h"
#include "format/RowPages.h"
#include "format/ShownForms.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"

namespace zhelvin {

namespace {

// The written line as a comparison shows it.
std::string ShownLine(const T_Command_DEVICE& config, int row, int position, Secrets secrets) {
  std::string line = InstanceLine(config, row, position);
  return secrets == Secrets::Masked && IsMaskedRow(row) ? MaskedLine(std::move(line)) : line;
}

// List counts are not compared: lists with equal items but different counts are equal here, and if
// their lines still differ, CompareAsSaved reports the instance without a slot.
bool ListsDiffer(const T_Command& a, const T_Command& b) {
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    if (a.GetListItem(entry) != b.GetListItem(entry)) return true;
  return false;
}

// A differing slot of an instance, named as the rules name it, and the
// parameter (1 or 2) it holds.
struct Slot {
  // Points at a string literal, so it stays valid when the slot is copied.
  std::string_view name;
  int param;
};

// The slots of the instances that differ; none when the instances differ
// only in their number (a reordered row).
std::vector<Slot> DifferingSlots(const T_Command& a, const T_Command& b) {
  std::vector<Slot> slots;
  // The first number and the list share one slot, so a change in both is reported once.
  if (a.GetValue(1) != b.GetValue(1) || ListsDiffer(a, b)) slots.push_back({"value 1", 1});
  if (a.GetValue(2) != b.GetValue(2)) slots.push_back({"value 2", 2});
  if (a.GetText(1) != b.GetText(1)) slots.push_back({"text 1", 1});
  if (a.GetText(2) != b.GetText(2)) slots.push_back({"text 2", 2});
  return slots;
}

// An item's value as its page shows it, in a comparison.
std::string ShownValue(const T_Command_DEVICE& config, const ItemAddress& item, Secrets secrets) {
  // The row alone decides on masking, so both parameters of a masked row are hidden.
  std::string value = ItemValue(config, item);
  // An empty secret shows as empty, as its masked line does.
  if (secrets == Secrets::Masked && IsMaskedRow(item.row) && !value.empty()) return std::string(8, '*');
  return value;
}

// The command and instance as the rules name them: "lm 4", "xo".
std::string InstanceItem(int row, int number) {
  std::string item(CommandTable[row].code);
  if (CommandTable[row].HasInstanceNumbers()) (item += ' ') += std::to_string(number);
  return item;
}

}  // namespace

std::vector<ConfigDifference> CompareAsSaved(T_Command_DEVICE before, T_Command_DEVICE after, Secrets secrets) {
  NormaliseAsSaved(before);
  NormaliseAsSaved(after);
  std::vector<ConfigDifference> differences;
  for (int row = 0; row < CommandCount; ++row) {
    // Both configurations must hold equally many instances in a row, since after is read at
    // before's positions.
    for (std::size_t position = 0; position < before.Instances(row).size(); ++position) {
      const int at = static_cast<int>(position);
      if (InstanceLine(before, row, at) == InstanceLine(after, row, at)) continue;
      const T_Command& instance = before.Instances(row)[position];
      const std::string item = InstanceItem(row, instance.GetNumber());
      ConfigDifference difference;
      difference.page = PageCaptionOf(row, instance.GetNumber());
      difference.item = item;
      difference.before = ShownLine(before, row, at, secrets);
      difference.after = ShownLine(after, row, at, secrets);
      const std::vector<Slot> slots = DifferingSlots(instance, after.Instances(row)[position]);
      if (slots.empty()) differences.push_back(difference);
      // One record serves all slots, so it is copied into the list, not moved, and its item
      // restarts from the instance's name. If both values of lm 4 differ, this gives "lm 4 value
      // 1" and "lm 4 value 2", each with the same whole lines.
      for (const Slot& slot : slots) {
        ((difference.item = item) += ' ') += slot.name;
        difference.address = {row, instance.GetNumber(), slot.param};
        difference.shownBefore = ShownValue(before, difference.address, secrets);
        difference.shownAfter = ShownValue(after, difference.address, secrets);
        differences.push_back(difference);
      }
    }
  }
  return differences;
}

std::vector<ConfigDifference> LinesNotTaken(const std::vector<ReadNote>& notes, int text, T_Command_DEVICE other,
                                            Secrets secrets) {
  NormaliseAsSaved(other);
  std::vector<ConfigDifference> lines;
  for (const ReadNote& note : notes) {
    ConfigDifference line;
    line.text = text;
    line.line = note.line;
    line.kind = note.kind;
    // The note is asked, not its row: ReadConfig marks a line secret before checking its instance
    // number, so a line skipped for a bad number is masked too.
    const std::string own = secrets == Secrets::Masked && note.secret ? MaskedLine(note.text) : note.text;
    line.page = PageCaptionOf(note.row, note.number);
    std::string instead;
    if (note.row != 0) {
      line.item = InstanceItem(note.row, note.number);
      // Turns the number into a position: in a row whose first number is 1, instance 4 stands at
      // position 3.
      instead = ShownLine(other, note.row, note.number - CommandTable[note.row].first, secrets);
    }
    line.before = text == 1 ? own : instead;
    // The move happens only when text is 1, and then before has taken own, so instead is not
    // needed again.
    line.after = text == 1 ? std::move(instead) : own;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ConfigDifference> CompareWithText(std::string_view old, const T_Command_DEVICE& next) {
  std::vector<ReadNote> notes;
  const T_Command_DEVICE oldConfig = ReadConfigText(old, &notes);
  std::vector<ConfigDifference> differences = LinesNotTaken(notes, 1, next);
  // The returned vector lives until the loop ends, so its records can be moved out.
  for (ConfigDifference& difference : CompareAsSaved(oldConfig, next)) differences.push_back(std::move(difference));
  return differences;
}

}  // namespace zhelvin
