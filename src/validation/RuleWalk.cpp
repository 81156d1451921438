/*
 * Turns a rule and an instance number, as WalkGroup hands them to its visitor, into the name,
 * advice, default and control for that item. Limits and default are looked up by the rule's row
 * and slot, so they belong to the same parameter.
 */
#include "validation/RuleWalk.h"

#include <array>

namespace zhelvin {

namespace {
// Indexed by the Slot enum, so the order must match it.
constexpr std::array<std::string_view, 4> kSlotNames = {"value 1", "value 2", "text 1", "text 2"};
}  // namespace

bool GroupIsOn(const RuleGroup& group, const T_Command_DEVICE& config) {
  return group.switchRow < 0 || config.Value(group.switchRow, 0, 1) != 0;
}

int ParamNumber(const Rule& rule) { return rule.slot == Slot::Value1 || rule.slot == Slot::Text1 ? 1 : 2; }

std::int32_t TableDefault(const Rule& rule) { return CommandTable[rule.row].Param(ParamNumber(rule)).def; }

std::string ItemName(const Rule& rule, int number) {
  const TParamImage& row = CommandTable[rule.row];
  std::string name(row.code);
  // A rule over all phones is walked as number 0, which lies below the first phone and is left
  // out.
  if (row.HasInstanceNumbers() && number >= row.first && number <= row.last) name += " " + std::to_string(number);
  name += " ";
  name += kSlotNames[static_cast<std::size_t>(rule.slot)];
  return name;
}

std::string AdviceText(const Rule& rule) {
  std::string text(rule.advice.text);
  if (!rule.advice.ranged) return text;
  const TParamInfo& param = CommandTable[rule.row].Param(ParamNumber(rule));
  text += std::to_string(param.min + rule.advice.lowShift) + ".." + std::to_string(param.max);
  text += rule.advice.tail;
  return text;
}

ControlTarget FixTarget(const RuleGroup& group, const Rule& rule, const T_Command_DEVICE& config, int number) {
  if (rule.place != nullptr) return rule.place(config, number);
  ControlTarget target{group.page.name, std::string(rule.control)};
  // Controls count from 1 and list rows from 0, both relative to the rule's first instance.
  if (rule.numbered) target.control += std::to_string(number - rule.first + 1);
  if (!rule.list.empty()) {
    target.list = rule.list;
    target.row = number - rule.first;
  }
  return target;
}

}  // namespace zhelvin
