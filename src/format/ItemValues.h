#pragma once
// Reading and changing one item of a configuration in the form the pages show
// it: numbers in decimal, lists as numbers separated by commas, addresses
// with dots, the identifier and the key parts in dash-separated groups
// (stored in upper case, as saving writes them). A value is taken only when
// the item's edit would let it in and, for numbers, when it lies in the
// command table's range.
#include <string>
#include <string_view>
#include <utility>

#include "format/ItemNames.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Windows-1251.
std::string ItemValue(const T_Command_DEVICE& config, const ItemAddress& item);

enum class ValueProblem {
  None,
  ReadOnly,     // no page changes the item
  NotANumber,   // a number must be decimal digits only
  OutOfRange,   // below `low` or above `high`
  NotAList,     // list entries: numbers low..high separated by commas, each once, at most 16
  TooLong,      // more than `limit` characters
  Character,    // `character` may not stand in the item
  WrongForm,    // not an address, identifier or key part
};

struct ValueCheck {
  ValueProblem problem = ValueProblem::None;
  int low = 0;
  int high = 0;
  int limit = 0;
  char character = 0;
  ValueForm form = ValueForm::Text;
};

// The lowest and highest number the item takes: the command table's range,
// widened to the default where the default lies outside it (a relay's
// mode 0). For a list, the range of its entries, 0 (an empty entry) left out.
std::pair<int, int> ItemRange(const ItemAddress& item);

// Checks the value (Windows-1251) and, when it is taken, stores it.
ValueCheck SetItemValue(T_Command_DEVICE& config, const ItemAddress& item, std::string_view value);

}  // namespace zhelvin
