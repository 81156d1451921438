#pragma once
// A whole panel configuration: one T_Command for every instance of every
// command row, with the factory defaults and the operations several pages
// share (partition bindings, mode captions and pictures, key types).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Command.h"
#include "model/CommandTable.h"

namespace zhelvin {

enum KeyType { KeyArming = 0, KeyDuress = 1, KeyPatrol = 2 };

// The first character of a key's name that gives its type: the marks of the
// duress and the patrol key, in the order of their types.
inline constexpr std::string_view KeyTypeMarks = "!*";
// The longest name of a key, its type mark included.
inline constexpr int KeyNameLength = 10;

class T_Command_DEVICE {
 public:
  static constexpr int Loops = 16;
  static constexpr int Relays = 4;
  static constexpr int Keys = 15;
  static constexpr int Partitions = 16;
  // The keys an SMS-K phone ("su") counts: those of its list slots 1..PhoneKeys.
  static constexpr int PhoneKeys = 5;

  T_Command_DEVICE();

  // Factory defaults; every instance of every row back at the position of its number.
  void SetDefaults();

  // Reorders the instances of a row by rank, the lowest first, keeping the
  // order of equal ranks. Each instance keeps its number, so the written text
  // lists the row's lines in the new order, each under its own number.
  void SortInstances(int row, const std::function<int(const T_Command&)>& rank);

  // The instances of a row, in ascending instance order.
  const std::vector<T_Command>& Instances(int row) const { return rows_[row]; }
  std::vector<T_Command>& Instances(int row) { return rows_[row]; }
  // The instance at the position of the given number; the number must lie in
  // the row's range. Instance N stands at position N until SortInstances
  // reorders the row; SetDefaults puts every instance back at its place.
  T_Command& At(int row, int number) { return rows_[row][number - CommandTable[row].first]; }
  const T_Command& At(int row, int number) const { return rows_[row][number - CommandTable[row].first]; }

  // Shorthands for the addressing "code, instance, slot".
  std::int32_t Value(int row, int number, int slot) const { return At(row, number).GetValue(slot); }
  void SetValue(int row, int number, int slot, std::int32_t v) { At(row, number).SetValue(slot, v); }
  const std::string& Text(int row, int number, int slot) const { return At(row, number).GetText(slot); }
  void SetText(int row, int number, int slot, std::string t) { At(row, number).SetText(slot, std::move(t)); }

  // Partition bindings. Lists are edited in place and never compacted.
  int GetShleifZone(int loop) const;
  void SetShleifZone(int loop, int partition);
  bool IsReleInZone(int relay, int partition) const;
  void SetReleZone(int relay, int partition, bool on);
  bool IsKeyInZone(int key, int partition) const;
  void SetKeyZone(int key, int partition, bool on);
  int GetIndicZone() const;
  void SetIndicZone(int partition);

  // Mode pictures (paths relative to the program folder) and captions (Windows-1251).
  std::string GetShleifImage(int loop) const;
  std::string GetShleifModeText(int loop) const;
  std::string GetReleImage(int relay) const;

  KeyType GetKeyType(int key) const;
  std::string GetKeyAlias(int key) const;

 private:
  std::array<std::vector<T_Command>, CommandCount> rows_;
};

// The folder of the mode pictures, relative to the program folder.
inline constexpr const char* ImageFolder = "Image";

}  // namespace zhelvin
