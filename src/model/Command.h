#pragma once
// One instance of one command: the values, texts and list the command's
// parameters are held in.
#include <array>
#include <cstdint>
#include <string>

namespace zhelvin {

class T_Command {
 public:
  static constexpr int ListSize = 16;

  T_Command() = default;
  // An instance of a row with the row's defaults.
  T_Command(int row, int number);

  // Values 1 and 2 back to the row's defaults, texts empty, list emptied;
  // index, instance number and list count stay.
  void SetDefault();

  int GetIndex() const { return index_; }
  void SetIndex(int row) { index_ = static_cast<std::uint8_t>(row); }
  int GetNumber() const { return values_[0]; }
  void SetNumber(int number) { values_[0] = number; }

  // Slots 0..2; value 0 is the instance number. Other slots read 0, ignore writes.
  std::int32_t GetValue(int slot) const { return slot >= 0 && slot <= 2 ? values_[slot] : 0; }
  void SetValue(int slot, std::int32_t value) {
    if (slot >= 0 && slot <= 2) values_[slot] = value;
  }
  // Slots 1..2. Other slots read empty, ignore writes.
  const std::string& GetText(int slot) const;
  void SetText(int slot, std::string text);
  int GetListCount() const { return listCount_; }
  void SetListCount(int count) { listCount_ = static_cast<std::uint8_t>(count); }
  // Entries 1..16; 0 marks an empty entry. Other entries read 0, ignore writes.
  std::int32_t GetListItem(int entry) const { return entry >= 1 && entry <= ListSize ? list_[entry - 1] : 0; }
  void SetListItem(int entry, std::int32_t value) {
    if (entry >= 1 && entry <= ListSize) list_[entry - 1] = value;
  }

 private:
  std::uint8_t index_ = 0;
  std::array<std::int32_t, 3> values_{};
  std::array<std::string, 2> texts_;
  std::uint8_t listCount_ = 0;
  std::array<std::int32_t, ListSize> list_{};
};

}  // namespace zhelvin
