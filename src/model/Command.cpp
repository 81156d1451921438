/*
 * Fills and resets one command's data from the CommandTable row chosen by index_.
 */
#include "model/Command.h"

#include "model/CommandTable.h"

namespace zhelvin {

T_Command::T_Command(int row, int number) {
  index_ = static_cast<std::uint8_t>(row);
  values_[0] = number;
  // Needs index_ set first, since the defaults are looked up by it.
  SetDefault();
}

void T_Command::SetDefault() {
  const TParamImage& row = CommandTable[index_];
  values_[1] = row.param1.def;
  values_[2] = row.param2.def;
  texts_[0].clear();
  texts_[1].clear();
  list_.fill(0);
}

const std::string& T_Command::GetText(int slot) const {
  // Static, so the reference returned for any other slot stays valid after the call.
  static const std::string empty;
  return slot == 1 || slot == 2 ? texts_[slot - 1] : empty;
}

void T_Command::SetText(int slot, std::string text) {
  if (slot == 1 || slot == 2) texts_[slot - 1] = std::move(text);
}

}  // namespace zhelvin
