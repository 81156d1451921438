#include "validation/Predicates.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using Edit = std::function<void(T_Command_DEVICE&)>;
using Check = std::function<bool(const T_Command_DEVICE&)>;

// One row of a suite. The edit states only what differs from the defaults, so whatever it leaves
// alone keeps the value from test::Defaults().
struct PredicateCase {
  // Becomes the last part of the gtest name, so it must be unique within its suite and hold only
  // letters, digits and underscores.
  const char* name;
  Edit edit;
  Check check;
  // True when the predicate should accept the edited device, false when it should report the rule
  // as broken.
  bool passes;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// PredicateCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PredicateCase& c, std::ostream* os) { *os << c.name; }

// The arguments are captured by value because the closure runs long after this call has returned.
// Inside the lambda, c.SetValue is the device's own method, not this helper.
Edit SetValue(int row, int number, int slot, int value) {
  return [=](T_Command_DEVICE& c) { c.SetValue(row, number, slot, value); };
}

// The closure keeps its own copy of the text and does not move from it, so the same edit can be
// applied more than once.
Edit SetText(int row, int number, int slot, std::string text) {
  return [=](T_Command_DEVICE& c) { c.SetText(row, number, slot, text); };
}

// Runs the edits in argument order on the same device, so the second wins if both write the same
// slot. Calls can be nested to chain more than two.
Edit Both(Edit first, Edit second) {
  return [=](T_Command_DEVICE& c) {
    first(c);
    second(c);
  };
}

// The mode goes to slot 1 and the delay to slot 2 of the loop's R_lm item: Loop(4, 16, 181) writes
// 16 and then 181 to item 4.
Edit Loop(int loop, int mode, int delay) {
  return Both(SetValue(R_lm, loop, 1, mode), SetValue(R_lm, loop, 2, delay));
}

// A control loop (mode 15) in a partition (0: none).
Edit ControlLoop(int loop, int partition) {
  // The partition is set through SetShleifZone rather than a numbered slot, so this edit is
  // written out instead of being built from two SetValue edits.
  return [=](T_Command_DEVICE& c) {
    c.SetValue(R_lm, loop, 1, 15);
    c.SetShleifZone(loop, partition);
  };
}

Edit KeyInPartition(int key, int partition) {
  return [=](T_Command_DEVICE& c) { c.SetKeyZone(key, partition, true); };
}

// Works for phone tables that keep the mode in value slot 1 and the number in text slot 2, here
// R_sn and R_dn. An empty number is written explicitly, so the case does not depend on the
// default.
Edit Phone(int row, int phone, int mode, std::string number) {
  return Both(SetValue(row, phone, 1, mode), SetText(row, phone, 2, number));
}

// GSM dialling kinds of phones 1, 2, ...; every phone gets a number.
Edit DialKinds(std::vector<int> kinds) {
  // The position in the list picks the phone: {0, 5, 6, 7, 2} gives phone 1 kind 0 and phone 5
  // kind 2. Phones past the end keep their defaults, and an empty list changes nothing.
  return [=](T_Command_DEVICE& c) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // Items of R_dn are counted from 1, hence the shift. The number written beside the kind
      // keeps a missing number from influencing a verdict that is meant to depend on the kinds
      // alone.
      c.SetValue(R_dn, static_cast<int>(i) + 1, 1, kinds[i]);
      c.SetText(R_dn, static_cast<int>(i) + 1, 2, "+70000000000");
    }
  };
}

// The predicate is a template argument, so its plain function pointer converts straight to a
// Check. An empty argument list selects this overload, since the other one requires an item
// number.
template <bool (*F)(const T_Command_DEVICE&)>
Check Of() {
  return F;
}
// Binds the item number now and leaves the device to be passed later, which turns a two-argument
// predicate into a Check.
template <bool (*F)(const T_Command_DEVICE&, int)>
Check Of(int number) {
  return [=](const T_Command_DEVICE& c) { return F(c, number); };
}

// Needs no members of its own, as the parameter carries everything. The suites below instantiate
// it under separate prefixes, so the same case name may appear in two of them.
class RulePredicate : public testing::TestWithParam<PredicateCase> {};

// The edit has to run before the check, which sees only the finished device. Comparing with passes
// lets one body cover both accepted and rejected settings.
TEST_P(RulePredicate, JudgesTheItem) {
  T_Command_DEVICE config = test::Defaults();
  GetParam().edit(config);
  EXPECT_EQ(GetParam().check(config), GetParam().passes);
}

// The duty period accepts 0 as well as 1 to 48, so only -1 and 49 fall outside. The indicator time
// has no such zero: 0 and 1000 fail, 1 and 999 pass.
INSTANTIATE_TEST_SUITE_P(Indication, RulePredicate, testing::Values(
    PredicateCase{"DutyOffPasses", SetValue(R_om, 0, 1, 0), Of<Check_RezervAndSignal_DutyDelay>(), true},
    PredicateCase{"Duty1Passes", SetValue(R_om, 0, 1, 1), Of<Check_RezervAndSignal_DutyDelay>(), true},
    PredicateCase{"Duty48Passes", SetValue(R_om, 0, 1, 48), Of<Check_RezervAndSignal_DutyDelay>(), true},
    PredicateCase{"Duty49Fails", SetValue(R_om, 0, 1, 49), Of<Check_RezervAndSignal_DutyDelay>(), false},
    PredicateCase{"DutyNegativeFails", SetValue(R_om, 0, 1, -1), Of<Check_RezervAndSignal_DutyDelay>(), false},
    PredicateCase{"ExtIndic0Fails", SetValue(R_el, 0, 1, 0), Of<Check_RezervAndSignal_ExtIndic>(), false},
    PredicateCase{"ExtIndic1Passes", SetValue(R_el, 0, 1, 1), Of<Check_RezervAndSignal_ExtIndic>(), true},
    PredicateCase{"ExtIndic999Passes", SetValue(R_el, 0, 1, 999), Of<Check_RezervAndSignal_ExtIndic>(), true},
    PredicateCase{"ExtIndic1000Fails", SetValue(R_el, 0, 1, 1000), Of<Check_RezervAndSignal_ExtIndic>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Loops, RulePredicate, testing::Values(
    PredicateCase{"DelayedLoopDelay0Fails", Loop(4, 1, 0), Of<Check_Shleif_Delay>(4), false},
    PredicateCase{"DelayedLoopDelay1Passes", Loop(4, 1, 1), Of<Check_Shleif_Delay>(4), true},
    PredicateCase{"FixedDelayLoop180Passes", Loop(4, 16, 180), Of<Check_Shleif_Delay>(4), true},
    PredicateCase{"FixedDelayLoop181Fails", Loop(4, 16, 181), Of<Check_Shleif_Delay>(4), false},
    PredicateCase{"LoopWithoutDelayIgnoresIt", Loop(4, 2, 0), Of<Check_Shleif_Delay>(4), true},
    PredicateCase{"LowerOfTwoControlLoopsInAPartitionFails", Both(ControlLoop(2, 3), ControlLoop(9, 3)),
                  Of<Check_Shleif_Zone>(2), false},
    PredicateCase{"HigherOfTwoControlLoopsInAPartitionPasses", Both(ControlLoop(2, 3), ControlLoop(9, 3)),
                  Of<Check_Shleif_Zone>(9), true},
    PredicateCase{"ControlLoopsInDifferentPartitionsPass", Both(ControlLoop(2, 3), ControlLoop(9, 4)),
                  Of<Check_Shleif_Zone>(2), true},
    PredicateCase{"TwoControlLoopsInNoPartitionFail", Both(ControlLoop(2, 0), ControlLoop(9, 0)),
                  Of<Check_Shleif_Zone>(2), false},
    PredicateCase{"ControlLoopAndGuardLoopSharePartition", Both(ControlLoop(2, 1), Loop(9, 2, 90)),
                  Of<Check_Shleif_Zone>(2), true},
    PredicateCase{"ControlLoopWithoutKeyPasses", ControlLoop(2, 3), Of<Check_Shleif_Key>(2), true},
    PredicateCase{"ControlLoopWithKeyFails", Both(ControlLoop(2, 3), KeyInPartition(5, 3)),
                  Of<Check_Shleif_Key>(2), false},
    PredicateCase{"ControlLoopWithFirstKeyFails", Both(ControlLoop(2, 3), KeyInPartition(1, 3)),
                  Of<Check_Shleif_Key>(2), false},
    PredicateCase{"ControlLoopWithLastKeyFails",
                  Both(ControlLoop(2, 3), KeyInPartition(T_Command_DEVICE::Keys, 3)),
                  Of<Check_Shleif_Key>(2), false},
    PredicateCase{"ControlLoopBesideKeyOfAnotherPartitionPasses", Both(ControlLoop(2, 3), KeyInPartition(15, 4)),
                  Of<Check_Shleif_Key>(2), true},
    PredicateCase{"ControlLoopInNoPartitionFails", ControlLoop(2, 0), Of<Check_Shleif_Key>(2), false},
    PredicateCase{"GuardLoopBesideKeysPasses", Loop(2, 2, 90), Of<Check_Shleif_Key>(2), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The time matters only for a relay in use: 0 passes with mode 0 but fails with mode 1. Each case
// writes both slots, because the verdict depends on the pair.
INSTANTIATE_TEST_SUITE_P(Relays, RulePredicate, testing::Values(
    PredicateCase{"UnusedRelayIgnoresTime", Both(SetValue(R_rm, 2, 1, 0), SetValue(R_rm, 2, 2, 0)),
                  Of<Check_Rele_Delay>(2), true},
    PredicateCase{"Time1000Fails", Both(SetValue(R_rm, 2, 1, 1), SetValue(R_rm, 2, 2, 1000)),
                  Of<Check_Rele_Delay>(2), false},
    PredicateCase{"Time0Fails", Both(SetValue(R_rm, 2, 1, 1), SetValue(R_rm, 2, 2, 0)), Of<Check_Rele_Delay>(2),
                  false},
    PredicateCase{"Time999Passes", Both(SetValue(R_rm, 2, 1, 1), SetValue(R_rm, 2, 2, 999)),
                  Of<Check_Rele_Delay>(2), true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Phones, RulePredicate, testing::Values(
    PredicateCase{"SmsUsedWithoutNumberFails", Phone(R_sn, 5, 2, ""), Of<Check_SMS_Phone>(5), false},
    PredicateCase{"SmsUnusedWithoutNumberPasses", Phone(R_sn, 5, 0, ""), Of<Check_SMS_Phone>(5), true},
    PredicateCase{"SmsUsedWithNumberPasses", Phone(R_sn, 5, 2, "+7"), Of<Check_SMS_Phone>(5), true},
    PredicateCase{"SmskKeyWithoutNumberFails", [](T_Command_DEVICE& c) { c.At(R_su, 3).SetListItem(1, 4); },
                  Of<Check_SMSK_Phone>(3), false},
    PredicateCase{"SmskKeyInTheLastCountedEntryFails", [](T_Command_DEVICE& c) { c.At(R_su, 3).SetListItem(5, 4); },
                  Of<Check_SMSK_Phone>(3), false},
    PredicateCase{"SmskKeyOnlyBeyondTheCountedEntriesPasses",
                  [](T_Command_DEVICE& c) { c.At(R_su, 3).SetListItem(6, 4); }, Of<Check_SMSK_Phone>(3), true},
    PredicateCase{"SmskKeyWithNumberPasses",
                  Both([](T_Command_DEVICE& c) { c.At(R_su, 3).SetListItem(1, 4); }, SetText(R_su, 3, 2, "+7")),
                  Of<Check_SMSK_Phone>(3), true},
    PredicateCase{"SmskNoKeysPasses", SetText(R_su, 3, 2, ""), Of<Check_SMSK_Phone>(3), true},
    PredicateCase{"DialUsedWithoutNumberFails", Phone(R_dn, 1, 5, ""), Of<Check_DialGSM_Phone>(1), false},
    PredicateCase{"DialUnusedWithoutNumberPasses", Phone(R_dn, 1, 0, ""), Of<Check_DialGSM_Phone>(1), true},
    PredicateCase{"DialUsedWithNumberPasses", Phone(R_dn, 1, 3, "+7"), Of<Check_DialGSM_Phone>(1), true},
    PredicateCase{"NoDialPhonesIsComplete", DialKinds({}), Of<Check_DialGSM_Full>(), true},
    PredicateCase{"OnlyConnectedPhonesIsComplete", DialKinds({1, 2, 3, 4}), Of<Check_DialGSM_Full>(), true},
    PredicateCase{"OneArmingPhoneAloneIsIncomplete", DialKinds({5}), Of<Check_DialGSM_Full>(), false},
    PredicateCase{"AllThreeKindsAndAConnectedPhoneIsComplete", DialKinds({0, 5, 6, 7, 2}),
                  Of<Check_DialGSM_Full>(), true},
    PredicateCase{"AllThreeKindsWithoutAConnectedPhoneIsIncomplete", DialKinds({5, 6, 7}),
                  Of<Check_DialGSM_Full>(), false},
    PredicateCase{"TwoKindsAndAConnectedPhoneIsIncomplete", DialKinds({5, 6, 1}), Of<Check_DialGSM_Full>(),
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Case names follow the value being edited, not the predicate: Check_PK4_NoAnswer judges R_gt slot
// 1, the waiting time, and Check_PK4_WaitAns judges slot 2, the number of missing answers. Keep
// that pairing when adding cases. Both duty periods accept 900, and the first is also tried at 10
// and 901.
INSTANTIATE_TEST_SUITE_P(IpUdp, RulePredicate, testing::Values(
    PredicateCase{"Duty1Of9Fails", SetValue(R_gd, 0, 1, 9), Of<Check_PK4_Duty1>(), false},
    PredicateCase{"Duty1Of10Passes", SetValue(R_gd, 0, 1, 10), Of<Check_PK4_Duty1>(), true},
    PredicateCase{"Duty1Of900Passes", SetValue(R_gd, 0, 1, 900), Of<Check_PK4_Duty1>(), true},
    PredicateCase{"Duty1Of901Fails", SetValue(R_gd, 0, 1, 901), Of<Check_PK4_Duty1>(), false},
    PredicateCase{"Duty2Of9Fails", SetValue(R_gd, 0, 2, 9), Of<Check_PK4_Duty2>(), false},
    PredicateCase{"Duty2Of900Passes", SetValue(R_gd, 0, 2, 900), Of<Check_PK4_Duty2>(), true},
    PredicateCase{"AnswerWait4Fails", SetValue(R_gt, 0, 1, 4), Of<Check_PK4_NoAnswer>(), false},
    PredicateCase{"AnswerWait5Passes", SetValue(R_gt, 0, 1, 5), Of<Check_PK4_NoAnswer>(), true},
    PredicateCase{"AnswerWait61Fails", SetValue(R_gt, 0, 1, 61), Of<Check_PK4_NoAnswer>(), false},
    PredicateCase{"NoAnswers0Fails", SetValue(R_gt, 0, 2, 0), Of<Check_PK4_WaitAns>(), false},
    PredicateCase{"NoAnswers100Passes", SetValue(R_gt, 0, 2, 100), Of<Check_PK4_WaitAns>(), true},
    PredicateCase{"NoAnswers101Fails", SetValue(R_gt, 0, 2, 101), Of<Check_PK4_WaitAns>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Address groups may be separated by commas or dots and need not have three digits, so "10,0,0,1"
// passes. A group above 255 fails, also when it stands alone as in "999", while an empty address
// passes. Port 65536 must fail, which it would not do if the value were cut to 16 bits and then
// compared with an upper limit only.
INSTANTIATE_TEST_SUITE_P(Servers, RulePredicate, testing::Values(
    PredicateCase{"Group256Fails", SetText(R_gs, 3, 1, "192,168,001,256"), Of<Check_GPRS_Server>(3), false},
    PredicateCase{"Groups255Pass", SetText(R_gs, 3, 1, "255,255,255,000"), Of<Check_GPRS_Server>(3), true},
    PredicateCase{"AddressAsReadWithDotsPasses", SetText(R_gs, 3, 1, "192.168.001.001"),
                  Of<Check_GPRS_Server>(3), true},
    PredicateCase{"EmptyAddressPasses", SetText(R_gs, 3, 1, ""), Of<Check_GPRS_Server>(3), true},
    PredicateCase{"ShortGroupsArePadded", SetText(R_ip, 2, 1, "10,0,0,1"), Of<Check_LAN_IP>(2), true},
    PredicateCase{"ShortTextTooLargeFails", SetText(R_ip, 2, 1, "999"), Of<Check_LAN_IP>(2), false},
    PredicateCase{"MaskGroup300Fails", SetText(R_ip, 3, 1, "300,255,255,000"), Of<Check_LAN_IP>(3), false},
    PredicateCase{"Port0Fails", SetValue(R_gs, 8, 2, 0), Of<Check_GPRS_Port>(8), false},
    PredicateCase{"Port1Passes", SetValue(R_gs, 8, 2, 1), Of<Check_GPRS_Port>(8), true},
    PredicateCase{"Port65535Passes", SetValue(R_gs, 8, 2, 65535), Of<Check_GPRS_Port>(8), true},
    PredicateCase{"Port65536Fails", SetValue(R_gs, 8, 2, 65536), Of<Check_GPRS_Port>(8), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A balance period of 0 means no check, so the command in text slot 2 is required only for a
// period such as 12. The threshold has no zero setting: 0 and 256 fail, 255 passes. The last case
// writes a key to item 2 only and still expects failure, so it relies on the defaults leaving item
// 1 empty.
INSTANTIATE_TEST_SUITE_P(Common, RulePredicate, testing::Values(
    PredicateCase{"BalancePeriod0Passes", SetValue(R_cb, 2, 1, 0), Of<Check_Common_BalanceDelay>(2), true},
    PredicateCase{"BalancePeriod48Passes", SetValue(R_cb, 2, 1, 48), Of<Check_Common_BalanceDelay>(2), true},
    PredicateCase{"BalancePeriod49Fails", SetValue(R_cb, 2, 1, 49), Of<Check_Common_BalanceDelay>(2), false},
    PredicateCase{"BalanceOffWithoutCommandPasses", SetValue(R_cb, 1, 1, 0), Of<Check_Common_BalancePhones>(1),
                  true},
    PredicateCase{"BalanceOnWithoutCommandFails", SetValue(R_cb, 1, 1, 12), Of<Check_Common_BalancePhones>(1),
                  false},
    PredicateCase{"BalanceOnWithCommandPasses", Both(SetValue(R_cb, 1, 1, 12), SetText(R_cb, 1, 2, "*100#")),
                  Of<Check_Common_BalancePhones>(1), true},
    PredicateCase{"Threshold0Fails", SetValue(R_ct, 2, 1, 0), Of<Check_Common_BalanceValue>(2), false},
    PredicateCase{"Threshold255Passes", SetValue(R_ct, 2, 1, 255), Of<Check_Common_BalanceValue>(2), true},
    PredicateCase{"Threshold256Fails", SetValue(R_ct, 2, 1, 256), Of<Check_Common_BalanceValue>(2), false},
    PredicateCase{"EmptyKeyFails", SetText(R_ks, 1, 1, ""), Of<Check_Common_KeyCrypto>(), false},
    PredicateCase{"KeyPasses", SetText(R_ks, 1, 1, "K"), Of<Check_Common_KeyCrypto>(), true},
    PredicateCase{"OnlyTheCurrentKeyCounts", SetText(R_ks, 2, 1, "K"), Of<Check_Common_KeyCrypto>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The delay in R_cm slot 2 is judged only when slot 1 holds mode 2: 0 fails there but passes in
// mode 1. For attempts and exit delay there is no such condition, so 0 fails outright and the
// upper limits are 20 and 180.
INSTANTIATE_TEST_SUITE_P(Modes, RulePredicate, testing::Values(
    PredicateCase{"Attempts0Fail", SetValue(R_ca, 0, 1, 0), Of<Check_Mode_SIMCount>(), false},
    PredicateCase{"Attempts20Pass", SetValue(R_ca, 0, 1, 20), Of<Check_Mode_SIMCount>(), true},
    PredicateCase{"Attempts21Fail", SetValue(R_ca, 0, 1, 21), Of<Check_Mode_SIMCount>(), false},
    PredicateCase{"ReserveModeDelay0Fails", Both(SetValue(R_cm, 0, 1, 2), SetValue(R_cm, 0, 2, 0)),
                  Of<Check_Mode_SIMDelay>(), false},
    PredicateCase{"ReserveModeDelay120Passes", Both(SetValue(R_cm, 0, 1, 2), SetValue(R_cm, 0, 2, 120)),
                  Of<Check_Mode_SIMDelay>(), true},
    PredicateCase{"ReserveModeDelay121Fails", Both(SetValue(R_cm, 0, 1, 2), SetValue(R_cm, 0, 2, 121)),
                  Of<Check_Mode_SIMDelay>(), false},
    PredicateCase{"OtherModeIgnoresDelay", Both(SetValue(R_cm, 0, 1, 1), SetValue(R_cm, 0, 2, 0)),
                  Of<Check_Mode_SIMDelay>(), true},
    PredicateCase{"ExitDelay0Fails", SetValue(R_xo, 0, 1, 0), Of<Check_Mode_ExitDelay>(), false},
    PredicateCase{"ExitDelay180Passes", SetValue(R_xo, 0, 1, 180), Of<Check_Mode_ExitDelay>(), true},
    PredicateCase{"ExitDelay181Fails", SetValue(R_xo, 0, 1, 181), Of<Check_Mode_ExitDelay>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zhelvin
