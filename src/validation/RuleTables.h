#pragma once
// The validation rules as tables: one row per rule, one table per group, the
// groups in the order Check_All runs them. Both the interactive check and the
// listing of broken rules walk these tables.
#include <array>
#include <span>
#include <string_view>

#include "model/CommandDevice.h"
#include "validation/RulesUi.h"

namespace zhelvin {

// The slot of a command instance that a rule judges (and names in listings).
enum class Slot { Value1, Value2, Text1, Text2 };

// A recommendation: fixed, or text + low + ".." + max + tail with the limits
// of the judged parameter in the command table (low = min + lowShift; the
// periods whose 0 means "off" are recommended from min + 1).
struct Advice {
  std::string_view text;
  bool ranged = false;
  int lowShift = 0;
  std::string_view tail = {};
};

using ItemCheck = bool (*)(const T_Command_DEVICE& config, int number);
using ItemPlace = ControlTarget (*)(const T_Command_DEVICE& config, int number);

struct Rule {
  int row;             // command row of the judged item
  Slot slot;
  int first;           // instance numbers walked, first..last
  int last;
  ItemCheck passes;
  std::string_view error;
  Advice advice;
  ErrorForm form;      // OfferDefault offers the command table's default of the slot
  std::string_view control;       // objectName, or its stem when numbered
  bool numbered = false;          // control + (number - first + 1)
  std::string_view list = {};     // list whose row (number - first) is selected
  ItemPlace place = nullptr;      // the place, where it depends on the configuration
  bool followsGprsEqual = false;  // a default repeats into SIM card 2 while "=" is on
};

struct RulePage {
  std::string_view name;     // objectName of the tab sheet
  std::string_view caption;  // Windows-1251
  bool redrawOnlyWhenShown;  // list pages redraw after a default only when they are the page shown
};

struct RuleGroup {
  const RulePage& page;
  std::span<const Rule> rules;
  bool byInstance = false;  // every rule of instance 1, then of instance 2, ...
  int switchRow = -1;       // the group is skipped while value 1 of this row is 0
};

enum RuleGroupId {
  G_RezervAndSignal, G_Shleifs, G_Rele, G_SMS, G_SMSK, G_DialGSM,
  G_PK4, G_GPRS, G_LAN, G_Common, G_Mode, RuleGroupCount,
};

// In the order Check_All runs them.
extern const std::array<RuleGroup, RuleGroupCount> RuleGroups;

// Servers per SIM card on the GPRS page: "=" repeats `gs` 1..3 as 4..6.
inline constexpr int GprsServersPerSim = 3;

}  // namespace zhelvin
