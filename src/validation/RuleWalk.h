#pragma once
// Walking the rule tables, and what one item of a rule shows: its name, its
// recommendation and the control where it is fixed.
#include <string>

#include "validation/RuleTables.h"

namespace zhelvin {

// Whether the group runs at all (GPRS and Ethernet only while switched on).
bool GroupIsOn(const RuleGroup& group, const T_Command_DEVICE& config);

// Calls visit(rule, number) for every item of the group, in the group's
// order; stops and answers no as soon as visit answers no.
template <class Visit>
bool WalkGroup(const RuleGroup& group, Visit&& visit) {
  if (group.byInstance) {
    const Rule& lead = group.rules.front();
    for (int number = lead.first; number <= lead.last; ++number)
      for (const Rule& rule : group.rules)
        if (!visit(rule, number)) return false;
    return true;
  }
  for (const Rule& rule : group.rules)
    for (int number = rule.first; number <= rule.last; ++number)
      if (!visit(rule, number)) return false;
  return true;
}

// "lm 4 value 2"; the instance is left out where the command has a single
// instance or the rule judges all instances together ("om value 1", "dn value 1").
std::string ItemName(const Rule& rule, int number);

// The recommendation, with the limits of the judged parameter from the command table.
std::string AdviceText(const Rule& rule);

// The parameter (1 or 2) the judged slot belongs to; a value slot's number.
int ParamNumber(const Rule& rule);
// The command table's default of the judged parameter.
std::int32_t TableDefault(const Rule& rule);

ControlTarget FixTarget(const RuleGroup& group, const Rule& rule, const T_Command_DEVICE& config, int number);

}  // namespace zhelvin
