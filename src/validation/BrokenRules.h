#pragma once
// Every broken rule of a configuration, for the command-line tool: the same
// rules and order as Check_All, without asking anything or changing anything.
#include <string>
#include <string_view>
#include <vector>

#include "model/CommandDevice.h"

namespace zhelvin {

// Texts are Windows-1251.
struct BrokenRule {
  std::string_view page;  // the page's caption, e.g. "Шлейфы"
  std::string item;       // e.g. "lm 4 value 2"
  std::string_view error;
  std::string recommendation;

  bool operator==(const BrokenRule&) const = default;
};

std::vector<BrokenRule> ListBrokenRules(const T_Command_DEVICE& config);

}  // namespace zhelvin
