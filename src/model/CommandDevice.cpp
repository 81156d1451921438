/*
 * Keeps a panel configuration in memory as rows of command instances and answers questions about
 * loops, relays and keys from their values, texts and lists. The constructor fills the rows once;
 * after that the methods change instances in place, nearly all of them through At, which turns a
 * number into a position without a check. Membership is stored in two directions: a partition's
 * list holds its loops, while a relay's or a key's list holds its partitions.
 */
#include "model/CommandDevice.h"

#include <algorithm>
#include <string_view>

#include "model/Cp1251.h"

namespace zhelvin {
using namespace literals;

namespace {

constexpr std::array<int, 16> kDefaultLoopModes = {1, 4, 2, 2, 2, 2, 8, 8, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr std::array<int, 4> kDefaultRelayModes = {4, 2, 0, 0};

struct LoopMode {
  int mode;
  std::string_view picture;
  std::string_view caption;  // modes 1 and 16 append the delay and " сек."
};

// Modes 7 and 13 have no entry, so a mode is searched for here and is not an index.
const std::array<LoopMode, 14> kLoopModes = {{
    {1, "GuardDelay.jpg", "охранный с задержкой "_w},
    {2, "Guard.jpg", "охранный без задержки"_w},
    {3, "GuardDrop.jpg", "охранный без задержки, расщепленный"_w},
    {4, "GuardWalk.jpg", "охранный проходной"_w},
    {5, "GuardWalkDrop.jpg", "охранный проходной, расщепленный"_w},
    {6, "GuardKTS.jpg", "охранный КТС"_w},
    {8, "Fire1.jpg", "пожарный тип 1 (дымовые извещатели)"_w},
    {9, "Fire2.jpg", "пожарный тип 2 (дымовые+тепловые)"_w},
    {10, "Fire3.jpg", "пожарный тип 3 (тепловые извещатели)"_w},
    {11, "Fire4.jpg", "пожарный тип 1 (c контрольным сбросом)"_w},  // Latin "c", as the panel's manual has it
    {12, "Fire5.jpg", "пожарный тип 2 (с контрольным сбросом)"_w},
    {14, "Patrol.jpg", "ПАТРУЛЬ"_w},
    {15, "Rule.jpg", "УПРАВЛЕНИЕ"_w},
    {16, "GuardFixed.jpg", "охранный с фиксированной задержкой "_w},
}};
constexpr LoopMode kUnusedLoop{0, "NoGuard.jpg", "не используется"_w};

// Relay mode n (0..10) shows picture n.
constexpr std::array<std::string_view, 11> kRelayPictures = {
    "SMS.jpg", "PCNGuard.jpg", "TranspGuard.jpg", "Lamp.jpg", "Sirena1.jpg", "Sirena2.jpg",
    "PCNFire.jpg", "TranspFire.jpg", "Sirena1Fire.jpg", "Sirena2Fire.jpg", "Locker.jpg"};

std::string ImagePath(std::string_view file) {
  return std::string(ImageFolder) + "/" + std::string(file);
}

const LoopMode& LoopModeOf(int mode) {
  for (const LoopMode& m : kLoopModes)
    if (m.mode == mode) return m;
  return kUnusedLoop;
}

// Looks at all 16 entries instead of stopping at the first 0, because removals leave gaps. The
// value must not be 0, which would match an empty entry.
bool ListHolds(const T_Command& c, int value) {
  for (int e = 1; e <= T_Command::ListSize; ++e)
    if (c.GetListItem(e) == value) return true;
  return false;
}

// Removes every entry equal to value, then (when on) puts it into the first empty entry.
void SetListMember(T_Command& c, int value, bool on) {
  // Clearing first keeps the value from standing twice: adding 5 to 3, 0, 5 gives 3, 0, 0 and then
  // 3, 5, 0.
  for (int e = 1; e <= T_Command::ListSize; ++e)
    if (c.GetListItem(e) == value) c.SetListItem(e, 0);
  if (!on) return;
  // When 16 other values fill the list, the loop runs out and nothing is added.
  for (int e = 1; e <= T_Command::ListSize; ++e)
    if (c.GetListItem(e) == 0) {
      c.SetListItem(e, value);
      return;
    }
}

}  // namespace

T_Command_DEVICE::T_Command_DEVICE() {
  for (int r = 0; r < CommandCount; ++r) {
    const TParamImage& row = CommandTable[r];
    rows_[r].reserve(row.InstanceCount());
    for (int j = 0; j < row.InstanceCount(); ++j) rows_[r].emplace_back(r, row.InstanceNumber(j));
  }
}

void T_Command_DEVICE::SetDefaults() {
  for (int r = 0; r < CommandCount; ++r) {
    // A sorted row gets its numbering back: the reader stores instance N at position N.
    for (int j = 0; j < static_cast<int>(rows_[r].size()); ++j) {
      rows_[r][j].SetNumber(CommandTable[r].InstanceNumber(j));
      rows_[r][j].SetDefault();
    }
  }
  // These writes find instances by number and override row defaults, so they must come after the
  // loop that renumbers and resets every row.
  SetText(R_Zhelvin, 0, 1, "Config ZV4 soft v.3.0");
  for (int loop = 1; loop <= Loops; ++loop) SetValue(R_lm, loop, 1, kDefaultLoopModes[loop - 1]);
  for (int relay = 1; relay <= Relays; ++relay) SetValue(R_rm, relay, 1, kDefaultRelayModes[relay - 1]);
  // Every loop, relay and key in partition 1, put straight into the lists just emptied.
  T_Command& firstPartition = At(R_zn, 1);
  for (int loop = 1; loop <= Loops; ++loop) firstPartition.SetListItem(loop, loop);
  SetIndicZone(1);
  for (int relay = 1; relay <= Relays; ++relay) At(R_rz, relay).SetListItem(1, 1);
  for (int key = 1; key <= Keys; ++key) At(R_uz, key).SetListItem(1, 1);
}

// Whole instances move, number included. In a row that starts at 1, ranks 2, 1, 1 for instances 1,
// 2, 3 give the order 2, 3, 1, and At(row, 1) then returns instance 2.
void T_Command_DEVICE::SortInstances(int row, const std::function<int(const T_Command&)>& rank) {
  std::stable_sort(rows_[row].begin(), rows_[row].end(),
                   [&rank](const T_Command& a, const T_Command& b) { return rank(a) < rank(b); });
}

int T_Command_DEVICE::GetShleifZone(int loop) const {
  for (int p = 1; p <= Partitions; ++p)
    if (ListHolds(At(R_zn, p), loop)) return p;
  return 0;
}

// Takes the loop out of every partition first, so it ends up in one at most; a partition outside
// 1..16, such as 0, just leaves it unbound.
void T_Command_DEVICE::SetShleifZone(int loop, int partition) {
  for (int p = 1; p <= Partitions; ++p) SetListMember(At(R_zn, p), loop, false);
  if (partition >= 1 && partition <= Partitions) SetListMember(At(R_zn, partition), loop, true);
}

bool T_Command_DEVICE::IsReleInZone(int relay, int partition) const {
  return ListHolds(At(R_rz, relay), partition);
}

void T_Command_DEVICE::SetReleZone(int relay, int partition, bool on) {
  SetListMember(At(R_rz, relay), partition, on);
}

bool T_Command_DEVICE::IsKeyInZone(int key, int partition) const {
  return ListHolds(At(R_uz, key), partition);
}

void T_Command_DEVICE::SetKeyZone(int key, int partition, bool on) {
  SetListMember(At(R_uz, key), partition, on);
}

int T_Command_DEVICE::GetIndicZone() const { return Value(R_ez, 0, 1); }

void T_Command_DEVICE::SetIndicZone(int partition) { SetValue(R_ez, 0, 1, partition); }

std::string T_Command_DEVICE::GetShleifImage(int loop) const {
  if (loop < 1 || loop > Loops) return ImagePath(kUnusedLoop.picture);
  return ImagePath(LoopModeOf(Value(R_lm, loop, 1)).picture);
}

std::string T_Command_DEVICE::GetShleifModeText(int loop) const {
  if (loop < 1 || loop > Loops) return std::string(kUnusedLoop.caption);
  const int mode = Value(R_lm, loop, 1);
  std::string caption(LoopModeOf(mode).caption);
  if (mode == 1 || mode == 16) caption += std::to_string(Value(R_lm, loop, 2)) + std::string(" сек."_w);
  return caption;
}

std::string T_Command_DEVICE::GetReleImage(int relay) const {
  if (relay < 1 || relay > Relays) return {};
  const int mode = Value(R_rm, relay, 1);
  // The mode is the picture's index, so it is checked first: 4 gives Image/Sirena1.jpg, 11 gives
  // an empty path.
  if (mode < 0 || mode >= static_cast<int>(kRelayPictures.size())) return {};
  return ImagePath(kRelayPictures[mode]);
}

KeyType T_Command_DEVICE::GetKeyType(int key) const {
  const std::string& name = Text(R_ua, key, 1);
  // The mark's position plus one is the KeyType: "!" at position 0 gives 1, KeyDuress.
  // KeyTypeMarks and the enum must therefore keep the same order.
  const std::size_t mark = name.empty() ? std::string::npos : KeyTypeMarks.find(name[0]);
  return mark == std::string::npos ? KeyArming : static_cast<KeyType>(mark + 1);
}

std::string T_Command_DEVICE::GetKeyAlias(int key) const {
  const std::string& name = Text(R_ua, key, 1);
  if (GetKeyType(key) == KeyArming) return name;
  // A name of another type holds at least its mark, so the size minus 1 cannot wrap. A
  // 12-character name gives its characters 2 to 10; "!" alone gives an empty alias.
  return name.substr(1, std::min<std::size_t>(name.size(), KeyNameLength) - 1);
}

}  // namespace zhelvin
