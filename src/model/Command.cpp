#include "model/Command.h"

#include "model/CommandTable.h"

namespace zhelvin {

T_Command::T_Command(int row, int number) {
  index_ = static_cast<std::uint8_t>(row);
  values_[0] = number;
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

std::int32_t T_Command::GetValue(int slot) const {
  return slot >= 0 && slot <= 2 ? values_[slot] : 0;
}

void T_Command::SetValue(int slot, std::int32_t value) {
  if (slot >= 0 && slot <= 2) values_[slot] = value;
}

const std::string& T_Command::GetText(int slot) const {
  static const std::string empty;
  return slot == 1 || slot == 2 ? texts_[slot - 1] : empty;
}

void T_Command::SetText(int slot, std::string text) {
  if (slot == 1 || slot == 2) texts_[slot - 1] = std::move(text);
}

std::int32_t T_Command::GetListItem(int entry) const {
  return entry >= 1 && entry <= ListSize ? list_[entry - 1] : 0;
}

void T_Command::SetListItem(int entry, std::int32_t value) {
  if (entry >= 1 && entry <= ListSize) list_[entry - 1] = value;
}

}  // namespace zhelvin
