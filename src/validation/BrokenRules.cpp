/*
 * Walks the rule groups in table order and records each failure instead of stopping at it, leaving
 * the configuration untouched.
 */
#include "validation/BrokenRules.h"

#include "validation/RuleWalk.h"

namespace zhelvin {

std::vector<BrokenRule> ListBrokenRules(const T_Command_DEVICE& config) {
  std::vector<BrokenRule> broken;
  for (const RuleGroup& group : RuleGroups) {
    if (!GroupIsOn(group, config)) continue;
    WalkGroup(group, [&](const Rule& rule, int number) {
      if (!rule.passes(config, number))
        broken.push_back({group.page.caption, ItemName(rule, number), rule.error, AdviceText(rule)});
      // Goes on after a failure too, so later broken rules are listed.
      return true;
    });
  }
  return broken;
}

}  // namespace zhelvin
