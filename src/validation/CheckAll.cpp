#include "validation/CheckAll.h"

#include "validation/RuleWalk.h"

namespace zhelvin {

namespace {

// Stores the table default into the item and redraws its page. With "=" on,
// a port of SIM card 1 is repeated into SIM card 2; with "=" off, the redraw
// may find the two cards' servers equal and tick it, so it is cleared again.
void TakeDefault(T_Command_DEVICE& config, RulesUi& ui, const RuleGroup& group, const Rule& rule, int number) {
  const std::int32_t value = TableDefault(rule);
  const int slot = ParamNumber(rule);
  config.SetValue(rule.row, number, slot, value);
  const bool equalServers = rule.followsGprsEqual && ui.IsGprsEqual();
  if (equalServers && number <= GprsServersPerSim) config.SetValue(rule.row, number + GprsServersPerSim, slot, value);
  if (!group.page.redrawOnlyWhenShown || ui.IsPageShown(group.page.name)) ui.RedrawPage(group.page.name);
  if (rule.followsGprsEqual && !equalServers) ui.ClearGprsEqual();
}

// One item: yes when it passes or the user took its default.
bool CheckItem(T_Command_DEVICE& config, RulesUi& ui, const RuleGroup& group, const Rule& rule, int number) {
  if (rule.passes(config, number)) return true;
  const Answer answer = ui.ShowRuleError(rule.error, AdviceText(rule), rule.form);
  if (answer == Answer::Default && rule.form == ErrorForm::OfferDefault) {
    TakeDefault(config, ui, group, rule, number);
    return true;
  }
  if (answer == Answer::Fix) ui.GotoItem(FixTarget(group, rule, config, number));
  return false;
}

}  // namespace

bool CheckGroup(T_Command_DEVICE& config, RulesUi& ui, RuleGroupId id) {
  const RuleGroup& group = RuleGroups[id];
  if (!GroupIsOn(group, config)) return true;
  return WalkGroup(group, [&](const Rule& rule, int number) { return CheckItem(config, ui, group, rule, number); });
}

bool Check_All(T_Command_DEVICE& config, RulesUi& ui) {
  for (int id = 0; id < RuleGroupCount; ++id)
    if (!CheckGroup(config, ui, static_cast<RuleGroupId>(id))) return false;
  return true;
}

bool Check_RezervAndSignal(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_RezervAndSignal); }
bool Check_Shleifs(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_Shleifs); }
bool Check_Rele(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_Rele); }
bool Check_SMS(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_SMS); }
bool Check_SMSK(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_SMSK); }
bool Check_DialGSM(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_DialGSM); }
bool Check_PK4(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_PK4); }
bool Check_GPRS(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_GPRS); }
bool Check_LAN(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_LAN); }
bool Check_Common(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_Common); }
bool Check_Mode(T_Command_DEVICE& config, RulesUi& ui) { return CheckGroup(config, ui, G_Mode); }

}  // namespace zhelvin
