#pragma once
// The validation run before a configuration is saved or written to the panel:
// the first broken rule is shown in the error dialog, whose answer stores the
// default and goes on, leads the user to the control, or gives up.
#include "model/CommandDevice.h"
#include "validation/RuleTables.h"
#include "validation/RulesUi.h"

namespace zhelvin {

// Every group in order; yes when every item passes or took its default.
bool Check_All(T_Command_DEVICE& config, RulesUi& ui);

// One group; yes when it is switched off or every item passes or took its default.
bool CheckGroup(T_Command_DEVICE& config, RulesUi& ui, RuleGroupId group);

bool Check_RezervAndSignal(T_Command_DEVICE& config, RulesUi& ui);
bool Check_Shleifs(T_Command_DEVICE& config, RulesUi& ui);
bool Check_Rele(T_Command_DEVICE& config, RulesUi& ui);
bool Check_SMS(T_Command_DEVICE& config, RulesUi& ui);
bool Check_SMSK(T_Command_DEVICE& config, RulesUi& ui);
bool Check_DialGSM(T_Command_DEVICE& config, RulesUi& ui);
bool Check_PK4(T_Command_DEVICE& config, RulesUi& ui);
bool Check_GPRS(T_Command_DEVICE& config, RulesUi& ui);
bool Check_LAN(T_Command_DEVICE& config, RulesUi& ui);
bool Check_Common(T_Command_DEVICE& config, RulesUi& ui);
bool Check_Mode(T_Command_DEVICE& config, RulesUi& ui);

}  // namespace zhelvin
