/*
 * Judges single items of a configuration and answers true when the item passes; the configuration
 * is only read, so the tests keep no state and can run in any order. Most of them come down to
 * InTableRange, which takes the limits from the command table, so a changed limit there changes
 * the verdict here. Others first look at a mode or switch value and pass the item when that value
 * makes it irrelevant. Single-instance commands are read as instance 0, while loops, relays,
 * phones, servers and SIM cards count from 1.
 */
#include "validation/Predicates.h"

#include <string>

#include "format/TextHelpers.h"

namespace zhelvin {

namespace {

// Loop modes as `lm` value 1 holds them: the first two make the delay in value 2 count, the third
// marks a control loop.
constexpr int kModeDelayedLoop = 1;
constexpr int kModeFixedDelayLoop = 16;
constexpr int kModeControlLoop = 15;
constexpr int kPhones = 9;
constexpr int kSimReserveMode = 2;  // `cm` value 1: switch back to the main SIM card after a delay

// Both limits are inclusive. `slot` picks the parameter's limits and the value alike, so the two
// cannot drift apart.
bool InTableRange(const T_Command_DEVICE& config, int row, int number, int slot) {
  const TParamInfo& param = CommandTable[row].Param(slot);
  const std::int32_t value = config.Value(row, number, slot);
  return value >= param.min && value <= param.max;
}

bool IsControlLoop(const T_Command_DEVICE& config, int loop) {
  return config.Value(R_lm, loop, 1) == kModeControlLoop;
}

// Shared by `sn` and `dn`, where a nonzero value 1 means the phone is in use. Only an empty number
// is reported; its digits are not examined.
bool PhoneUsedWithoutNumber(const T_Command_DEVICE& config, int row, int phone) {
  return config.Value(row, phone, 1) != 0 && config.Text(row, phone, 2).empty();
}

}  // namespace

bool Check_RezervAndSignal_DutyDelay(const T_Command_DEVICE& config) {
  // 0 switches the duty message off; any other period starts at one hour.
  const TParamInfo& param = CommandTable[R_om].param1;
  const std::int32_t value = config.Value(R_om, 0, 1);
  return value == 0 || (value >= param.min + 1 && value <= param.max);
}

bool Check_RezervAndSignal_ExtIndic(const T_Command_DEVICE& config) { return InTableRange(config, R_el, 0, 1); }

bool Check_Shleif_Delay(const T_Command_DEVICE& config, int loop) {
  const int mode = config.Value(R_lm, loop, 1);
  // In the other modes the delay is ignored, so a value out of range left there does not block
  // saving.
  if (mode != kModeDelayedLoop && mode != kModeFixedDelayLoop) return true;
  return InTableRange(config, R_lm, loop, 2);
}

bool Check_Shleif_Zone(const T_Command_DEVICE& config, int loop) {
  if (!IsControlLoop(config, loop)) return true;
  // Two control loops in no partition (0) count as sharing one.
  const int partition = config.GetShleifZone(loop);
  // Looking only at higher loops reports a pair once, at its lower member: with control loops 3
  // and 7 both in partition 2, loop 3 fails and loop 7 passes.
  for (int other = loop + 1; other <= T_Command_DEVICE::Loops; ++other)
    if (IsControlLoop(config, other) && config.GetShleifZone(other) == partition) return false;
  return true;
}

bool Check_Shleif_Key(const T_Command_DEVICE& config, int loop) {
  if (!IsControlLoop(config, loop)) return true;
  // A control loop in no partition controls nothing: it is reported here too.
  const int partition = config.GetShleifZone(loop);
  if (partition == 0) return false;
  // The rule fails on the first key found in the partition: a control loop must not share its
  // partition with a key.
  for (int key = 1; key <= T_Command_DEVICE::Keys; ++key)
    if (config.IsKeyInZone(key, partition)) return false;
  return true;
}

bool Check_Rele_Delay(const T_Command_DEVICE& config, int relay) {
  return config.Value(R_rm, relay, 1) == 0 || InTableRange(config, R_rm, relay, 2);
}

bool Check_SMS_Phone(const T_Command_DEVICE& config, int phone) {
  return !PhoneUsedWithoutNumber(config, R_sn, phone);
}

bool Check_SMSK_Phone(const T_Command_DEVICE& config, int phone) {
  const T_Command& c = config.At(R_su, phone);
  if (!c.GetText(2).empty()) return true;
  // Only the keys the phone counts make it used, as its page counts them: the
  // page has no number to edit for keys beyond them.
  for (int entry = 1; entry <= T_Command_DEVICE::PhoneKeys; ++entry)
    if (c.GetListItem(entry) != 0) return false;
  return true;
}

bool Check_DialGSM_Phone(const T_Command_DEVICE& config, int phone) {
  return !PhoneUsedWithoutNumber(config, R_dn, phone);
}

// Kinds 5, 6, 7 and 1 on four phones pass; 5, 6 and 7 alone fail for want of a connection, and 5
// with 1 fails because 6 and 7 are missing. With none of 5..7 in use the rule passes, even when no
// phone dials.
bool Check_DialGSM_Full(const T_Command_DEVICE& config) {
  // Dialling without a connection (arming 5, disarming 6, duty 7) is only
  // complete with all three kinds and at least one phone with a connection (1..4).
  bool used[8] = {};
  for (int phone = 1; phone <= kPhones; ++phone) {
    const int kind = config.Value(R_dn, phone, 1);
    // The range test also keeps the index inside `used`; kind 0, an unused phone, is skipped.
    if (kind >= 1 && kind <= 7) used[kind] = true;
  }
  const bool anyWithout = used[5] || used[6] || used[7];
  const bool allWithout = used[5] && used[6] && used[7];
  const bool anyWith = used[1] || used[2] || used[3] || used[4];
  return !anyWithout || (allWithout && anyWith);
}

bool Check_PK4_Duty1(const T_Command_DEVICE& config) { return InTableRange(config, R_gd, 0, 1); }
bool Check_PK4_Duty2(const T_Command_DEVICE& config) { return InTableRange(config, R_gd, 0, 2); }
bool Check_PK4_NoAnswer(const T_Command_DEVICE& config) { return InTableRange(config, R_gt, 0, 1); }
bool Check_PK4_WaitAns(const T_Command_DEVICE& config) { return InTableRange(config, R_gt, 0, 2); }

bool IsValidAddress(std::string_view text) {
  std::string stored(text);
  FormatDigitGroups(stored, DecimalDigits, ',', -12, 3, '0', true);
  // "ddd,ddd,ddd,ddd": the groups start at 0, 4, 8 and 12.
  for (std::size_t start = 0; start < stored.size(); start += 4) {
    int group = 0;
    // For "192" the group grows 1, 19, 192; "256" ends as 256 and is refused.
    for (std::size_t i = start; i < start + 3; ++i) group = group * 10 + (stored[i] - '0');
    if (group > 255) return false;
  }
  return true;
}

bool Check_GPRS_Server(const T_Command_DEVICE& config, int server) {
  return IsValidAddress(config.Text(R_gs, server, 1));
}

bool Check_GPRS_Port(const T_Command_DEVICE& config, int server) { return InTableRange(config, R_gs, server, 2); }

bool Check_LAN_IP(const T_Command_DEVICE& config, int address) { return IsValidAddress(config.Text(R_ip, address, 1)); }

bool Check_Common_BalanceDelay(const T_Command_DEVICE& config, int sim) { return InTableRange(config, R_cb, sim, 1); }

bool Check_Common_BalancePhones(const T_Command_DEVICE& config, int sim) {
  // The text is required only from a delay of 1 up; at 0 it may stay empty.
  return config.Value(R_cb, sim, 1) < 1 || !config.Text(R_cb, sim, 2).empty();
}

bool Check_Common_BalanceValue(const T_Command_DEVICE& config, int sim) { return InTableRange(config, R_ct, sim, 1); }

bool Check_Common_KeyCrypto(const T_Command_DEVICE& config) { return !config.Text(R_ks, 1, 1).empty(); }

bool Check_Mode_SIMCount(const T_Command_DEVICE& config) { return InTableRange(config, R_ca, 0, 1); }

bool Check_Mode_SIMDelay(const T_Command_DEVICE& config) {
  // The delay matters only in the reserve mode; in any other mode whatever value it holds passes.
  return config.Value(R_cm, 0, 1) != kSimReserveMode || InTableRange(config, R_cm, 0, 2);
}

bool Check_Mode_ExitDelay(const T_Command_DEVICE& config) { return InTableRange(config, R_xo, 0, 1); }

}  // namespace zhelvin
