#include "format/TakeBackForms.h"

#include <string>

#include "format/ShownForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"

namespace zhelvin {

namespace {

// Every instance's text in `slot` of `row`, shown and taken back.
template <typename TakeBack>
void TakeBackTexts(T_Command_DEVICE& config, int row, int slot, TakeBack takeBack) {
  for (T_Command& instance : config.Instances(row)) instance.SetText(slot, takeBack(instance.GetText(slot)));
}

}  // namespace

std::string SavedIdentifier(const std::string& stored) {
  // Showing comes first because its grouped output is cut to twelve digits; storing alone would
  // keep any extra ones.
  return UpperCaseLatin(StoredIdentifier(ShownIdentifier(stored)));
}

int DialPhoneSortRank(const T_Command& phone) {
  // Indexed by kind: 7, 6 and 5 get ranks 1 to 3, the sets 1..4 get 4 to 7, and a free phone gets
  // 9.
  constexpr int ranks[] = {9, 4, 5, 6, 7, 3, 2, 1};
  constexpr int freeKind = 0;
  // The number is looked at before the kind, so a phone of kind 7 with no number ranks 9, not 1.
  const int kind = phone.GetText(2).empty() ? freeKind : phone.GetValue(1);
  return kind >= 0 && kind <= 7 ? ranks[kind] : ranks[freeKind];
}

int HighestDialSet(int dataMode) {
  constexpr int highest[] = {4, 2, 1};
  return dataMode >= 0 && dataMode <= 2 ? highest[dataMode] : highest[0];
}

bool LowerDialSets(T_Command_DEVICE& config) {
  constexpr int alarmsOnly = 1;
  const int highest = HighestDialSet(config.Value(R_ds, 0, 1));
  bool lowered = false;
  for (T_Command& phone : config.Instances(R_dn)) {
    const int set = phone.GetValue(1);
    // Values above 4 are not message sets and stay. In data mode 1 the highest is 2, so set 3
    // becomes 1 while set 2 is kept.
    if (set <= highest || set > 4) continue;
    phone.SetValue(1, alarmsOnly);
    lowered = true;
  }
  return lowered;
}

void NormaliseAsSaved(T_Command_DEVICE& config) {
  const auto address = [](const std::string& stored) { return StoredAddress(ShownAddress(stored)); };
  TakeBackTexts(config, R_gs, 1, address);
  TakeBackTexts(config, R_ip, 1, address);
  TakeBackTexts(config, R_ga, 1, [](const std::string& stored) { return StoredAccessPoint(ShownAccessPoint(stored)); });
  TakeBackTexts(config, R_gi, 1, SavedIdentifier);
  TakeBackTexts(config, R_gk, 1, [](const std::string& stored) { return UpperCaseLatin(StoredKeyPart(ShownKeyPart(stored))); });
  // GPRS is on or off: any use of it is stored as 1. Arming can be forbidden
  // without a GPRS link only while GPRS is on.
  const bool gprs = config.Value(R_sm, 0, 1) > 0;
  config.SetValue(R_sm, 0, 1, gprs ? 1 : 0);
  if (!gprs) config.SetValue(R_ci, 0, 1, 0);
  LowerDialSets(config);
  config.SortInstances(R_dn, DialPhoneSortRank);
  // A second number outside its range (the delay a loop switched off leaves)
  // is not written, and reading the line gives the default back: it is saved
  // as the default, so that the file opens and saves again unchanged.
  for (int row = 0; row < CommandCount; ++row) {
    const TParamInfo& second = CommandTable[row].param2;
    if (second.kind != PK_Number) continue;
    for (T_Command& instance : config.Instances(row))
      if (instance.GetValue(2) < second.min || instance.GetValue(2) > second.max) instance.SetValue(2, second.def);
  }
}

std::string SavedText(T_Command_DEVICE config) {
  NormaliseAsSaved(config);
  return WriteConfigText(config);
}

}  // namespace zhelvin
