#pragma once
// What differs between two configurations as saving writes them, in the terms
// of the pages: the page, the item, the line before and the line after.
#include <string>
#include <string_view>
#include <vector>

#include "model/CommandDevice.h"

namespace zhelvin {

// One differing item. Texts are Windows-1251; a file key ("ks") shows as
// eight asterisks on both sides.
struct ConfigDifference {
  std::string_view page;  // the caption of the page that edits the item
  std::string item;       // as the rules name it: "lm 4 value 2", "oa text 1"
  std::string before;     // the written line of the first configuration
  std::string after;      // the written line of the second
};

// The items in which the two configurations, each put in its saved form
// (NormaliseAsSaved), differ: row by row in the command table's order, an
// instance's differing slots each on a line of their own (an instance that
// differs only in its place, as a moved dialling phone, on one line).
// Empty when saving both would write the same text.
std::vector<ConfigDifference> CompareAsSaved(T_Command_DEVICE before, T_Command_DEVICE after);

}  // namespace zhelvin
