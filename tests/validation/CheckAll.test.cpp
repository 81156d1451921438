// The interactive run: defaults taken, "Исправить", cancel, the order of
// groups and items, the groups that are switched off.
#include "validation/CheckAll.h"

#include <gtest/gtest.h>

#include "Printers.h"
#include "ScriptedUi.h"
#include "ValidConfig.h"

namespace zhelvin {
namespace {
using namespace literals;
using test::ScriptedUi;
using Calls = std::vector<std::string>;

// The defaults break one rule, the missing key, so a single scripted answer is enough. Fix makes
// the run return false and sends the user to the key's control.
TEST(CheckAll, FactoryDefaultsStopAtTheMissingKey) {
  T_Command_DEVICE config = test::Defaults();
  ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_All(config, ui));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].error, "Не задан ключ шифрования файла конфигурации"_w);
  EXPECT_EQ(ui.shown[0].form, ErrorForm::Plain);
  EXPECT_EQ(ui.gotos, (std::vector<ControlTarget>{{"TabCommon", "E_Common_KEY"}}));
}

TEST(CheckAll, ValidConfigurationPassesWithoutDialog) {
  T_Command_DEVICE config = test::ValidConfig();
  ScriptedUi ui;
  EXPECT_TRUE(Check_All(config, ui));
  EXPECT_TRUE(ui.calls.empty());
}

// Both values of gd are out of range. The first answer stores 15 and redraws the page, then the
// same group goes on to the second value, where Fix stops the run and 901 stays. The default
// already stored is not taken back.
TEST(CheckAll, DefaultIsStoredAndTheGroupGoesOn) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_gd, 0, 1, 9);
  config.SetValue(R_gd, 0, 2, 901);
  ScriptedUi ui({Answer::Default, Answer::Fix});
  EXPECT_FALSE(Check_All(config, ui));
  EXPECT_EQ(config.Value(R_gd, 0, 1), 15);
  EXPECT_EQ(config.Value(R_gd, 0, 2), 901);
  EXPECT_EQ(ui.calls, (Calls{"error", "redraw TabPK4", "error", "goto TabPK4"}));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].error,
            "Недопустимая величина периода отправки сообщений дежурного режим второго типа (с подтверждением от "
            "пульта)."_w);
  EXPECT_EQ(ui.gotos.at(0).control, "E_PK4_Duty2");
}

TEST(CheckAll, DefaultsTakenEverywhereLetTheRunPass) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_om, 0, 1, 49);
  config.SetValue(R_el, 0, 1, 0);
  config.SetValue(R_ct, 1, 1, 0);
  config.SetValue(R_xo, 0, 1, 0);
  // One answer is used up per dialog, so four broken items need four. The expected calls pair each
  // error with a redraw of the page owning the item: two on the signalling page, then one each on
  // the common and mode pages.
  ScriptedUi ui({Answer::Default, Answer::Default, Answer::Default, Answer::Default});
  EXPECT_TRUE(Check_All(config, ui));
  EXPECT_EQ(config.Value(R_om, 0, 1), 24);
  EXPECT_EQ(config.Value(R_el, 0, 1), 90);
  EXPECT_EQ(config.Value(R_ct, 1, 1), 10);
  EXPECT_EQ(config.Value(R_xo, 0, 1), 90);
  EXPECT_EQ(ui.calls, (Calls{"error", "redraw TabRezervAndSignal", "error", "redraw TabRezervAndSignal", "error",
                             "redraw TabCommon", "error", "redraw TabMode"}));

  // A second run with no answers scripted shows that the stored defaults satisfy the rules
  // themselves.
  ScriptedUi again;
  EXPECT_TRUE(Check_All(config, again));
}

TEST(CheckAll, CancelEndsTheRunWithoutNavigating) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_om, 0, 1, 49);
  // This second broken item lies in a later group; the single "error" below shows that the run
  // ended before reaching it.
  config.SetValue(R_xo, 0, 1, 0);
  ScriptedUi ui({Answer::Cancel});
  EXPECT_FALSE(Check_All(config, ui));
  EXPECT_EQ(ui.calls, Calls{"error"});
  EXPECT_EQ(config.Value(R_om, 0, 1), 49);
}

// The relay rule comes before the exit delay, so the one dialog is about the relay. Unlike Cancel,
// Fix also navigates, and the refused 0 is left in place for the user to correct.
TEST(CheckAll, FixStopsTheLaterGroups) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_rm, 3, 1, 1);
  config.SetValue(R_rm, 3, 2, 0);
  config.SetValue(R_xo, 0, 1, 0);
  ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_All(config, ui));
  EXPECT_EQ(ui.calls, (Calls{"error", "goto TabRele"}));
  EXPECT_EQ(config.Value(R_rm, 3, 2), 0);
}

// A dialog that offered no default cannot store one: the answer counts as a refusal.
TEST(CheckAll, DefaultAnswerWithoutOfferedDefaultIsARefusal) {
  T_Command_DEVICE config = test::ValidConfig();
  // Value 12 without its text breaks a rule that has no default to offer. The run then ends with
  // neither a redraw nor a goto, and both stored parts stay as they were.
  config.SetValue(R_cb, 1, 1, 12);
  ScriptedUi ui({Answer::Default});
  EXPECT_FALSE(Check_All(config, ui));
  EXPECT_EQ(ui.calls, Calls{"error"});
  EXPECT_EQ(config.Value(R_cb, 1, 1), 12);
  EXPECT_EQ(config.Text(R_cb, 1, 2), "");
}

TEST(CheckShleifs, LoopsAreCheckedOneAfterAnother) {
  T_Command_DEVICE config = test::ValidConfig();
  // Loop 4 is broken first and loop 2 second, so the error shown follows the loop number and not
  // the order of the edits.
  config.SetValue(R_lm, 4, 1, 1);
  config.SetValue(R_lm, 4, 2, 0);
  config.SetValue(R_lm, 2, 1, 15);  // control loop 2 in no partition
  config.SetShleifZone(2, 0);
  ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_Shleifs(config, ui));
  // Loop 2's key rule comes before loop 4's delay.
  EXPECT_EQ(ui.shown.at(0).error, "Для управления разделом задан ключ и управляющий шлейф."_w);
  // The last number is the row in the loop list, counted from 0: loop 2 is row 1.
  EXPECT_EQ(ui.gotos, (std::vector<ControlTarget>{{"TabShleifs", "CB_Shleif_Zone", "L_Shleif_Shleifs", 1}}));
}

TEST(CheckShleifs, DefaultGoesOnWithTheSameLoop) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_lm, 3, 1, 16);
  config.SetValue(R_lm, 3, 2, 0);
  // A single answer has to carry the check through: after 90 replaces the delay of 0, loop 3 and
  // the loops after it raise no further error.
  ScriptedUi ui({Answer::Default});
  EXPECT_TRUE(Check_Shleifs(config, ui));
  EXPECT_EQ(config.Value(R_lm, 3, 2), 90);
}

// One run of the page test: item 2 of the row gets slot2Value as a bad second value, 0 for loops
// and 1000 for relays, and the page shown decides whether a redraw is expected.
struct ListPageCase {
  const char* name;
  int row;
  int slot2Value;
  const char* page;
  const char* shownPage;
  bool redrawn;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print the raw bytes.
void PrintTo(const ListPageCase& c, std::ostream* os) { *os << c.name; }

class ListPageDefault : public testing::TestWithParam<ListPageCase> {};

// The Loops and Relays pages draw a default only while they are the page shown.
TEST_P(ListPageDefault, RedrawsOnlyTheShownPage) {
  const ListPageCase& c = GetParam();
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(c.row, 2, 1, 1);
  config.SetValue(c.row, 2, 2, c.slot2Value);
  ScriptedUi ui({Answer::Default});
  ui.shownPage = c.shownPage;
  EXPECT_TRUE(Check_All(config, ui));
  // The default of 90 is stored whether or not the page is shown; only the drawing differs.
  EXPECT_EQ(config.Value(c.row, 2, 2), 90);
  const Calls expected = c.redrawn ? Calls{"error", "redraw " + std::string(c.page)} : Calls{"error"};
  EXPECT_EQ(ui.calls, expected);
}

// The lambda turns each case's name into part of the test name, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CheckAll, ListPageDefault, testing::Values(
    ListPageCase{"LoopsShown", R_lm, 0, "TabShleifs", "TabShleifs", true},
    ListPageCase{"LoopsHidden", R_lm, 0, "TabShleifs", "TabCommon", false},
    ListPageCase{"RelaysShown", R_rm, 1000, "TabRele", "TabRele", true},
    ListPageCase{"RelaysHidden", R_rm, 1000, "TabRele", "TabShleifs", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts with GPRS on and servers 1 to 6 on ports 7001 to 7006, so a port set to the default 10001
// stands out from one left alone. The initialiser of config runs before the constructor's body,
// although it is written below it.
class CheckGprsPortDefault : public testing::Test {
 protected:
  CheckGprsPortDefault() {
    config.SetValue(R_sm, 0, 1, 1);
    for (int server = 1; server <= 6; ++server) config.SetValue(R_gs, server, 2, 7000 + server);
  }
  T_Command_DEVICE config = test::ValidConfig();
};

// Servers 2 and 5 are a pair, the same place on the two cards. While the pages are kept equal,
// taking the default for port 2 also sets port 5, so the second 0 raises no dialog of its own and
// one answer suffices.
TEST_F(CheckGprsPortDefault, EqualServersTakeTheDefaultTogether) {
  config.SetValue(R_gs, 2, 2, 0);
  config.SetValue(R_gs, 5, 2, 0);
  ScriptedUi ui({Answer::Default});
  ui.gprsEqual = true;
  EXPECT_TRUE(Check_GPRS(config, ui));
  EXPECT_EQ(config.Value(R_gs, 2, 2), 10001);
  EXPECT_EQ(config.Value(R_gs, 5, 2), 10001);
  EXPECT_EQ(ui.calls, (Calls{"error", "redraw TabGPRS"}));
  EXPECT_TRUE(ui.gprsEqual);
}

// The copying goes one way: a default taken for port 5 leaves its partner, port 2, at 7002.
TEST_F(CheckGprsPortDefault, SecondCardPortAloneWhileEqual) {
  config.SetValue(R_gs, 5, 2, 0);
  ScriptedUi ui({Answer::Default});
  ui.gprsEqual = true;
  EXPECT_TRUE(Check_GPRS(config, ui));
  EXPECT_EQ(config.Value(R_gs, 5, 2), 10001);
  EXPECT_EQ(config.Value(R_gs, 2, 2), 7002);
}

// With equality off, server 5 keeps 7005 after port 2 becomes 10001, and the "clear =" call comes
// after the redraw.
TEST_F(CheckGprsPortDefault, WithoutEqualOnlyThePortChangesAndEqualStaysOff) {
  config.SetValue(R_gs, 2, 2, 0);
  ScriptedUi ui({Answer::Default});
  EXPECT_TRUE(Check_GPRS(config, ui));
  EXPECT_EQ(config.Value(R_gs, 2, 2), 10001);
  EXPECT_EQ(config.Value(R_gs, 5, 2), 7005);
  EXPECT_EQ(ui.calls, (Calls{"error", "redraw TabGPRS", "clear ="}));
}

// Server 1's port is broken as well, yet server 6's address, with 256 in its first part, is
// reported: the addresses are gone through before the ports.
TEST_F(CheckGprsPortDefault, AddressesComeBeforePorts) {
  config.SetValue(R_gs, 1, 2, 0);
  config.SetText(R_gs, 6, 1, "256,000,000,000");
  ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_GPRS(config, ui));
  EXPECT_EQ(ui.gotos.at(0).control, "E_GPRS_Server6");
}

// Server 7 belongs to the Ethernet page. Its default redraws that page alone, and even with the
// equal setting on there is no GPRS redraw and no "clear =" call.
TEST(CheckAll, EthernetPortDefaultTouchesOnlyThatPort) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetValue(R_ie, 0, 1, 1);
  config.SetValue(R_gs, 7, 2, 0);
  ScriptedUi ui({Answer::Default});
  ui.gprsEqual = true;
  EXPECT_TRUE(Check_All(config, ui));
  EXPECT_EQ(config.Value(R_gs, 7, 2), 10001);
  EXPECT_EQ(ui.calls, (Calls{"error", "redraw TabLAN"}));
}

// Three runs share one configuration with bad addresses and ports on both sides. With both sides
// off nothing is asked; then each side is switched on in turn and its errors appear.
TEST(CheckAll, SwitchedOffGprsAndEthernetAreNotChecked) {
  T_Command_DEVICE config = test::ValidConfig();
  config.SetText(R_gs, 1, 1, "999,999,999,999");
  config.SetValue(R_gs, 4, 2, 0);
  config.SetText(R_ip, 1, 1, "999,999,999,999");
  config.SetValue(R_gs, 8, 2, 0);
  ScriptedUi ui;
  EXPECT_TRUE(Check_All(config, ui));
  EXPECT_TRUE(ui.calls.empty());

  config.SetValue(R_sm, 0, 1, 3);  // any mode but 0 switches GPRS on
  ScriptedUi gprs({Answer::Cancel});
  EXPECT_FALSE(Check_All(config, gprs));
  EXPECT_EQ(gprs.calls, Calls{"error"});

  // GPRS goes off again first, since its broken address would otherwise be able to stop the run
  // before the Ethernet one is reached.
  config.SetValue(R_sm, 0, 1, 0);
  config.SetValue(R_ie, 0, 1, 1);
  ScriptedUi lan({Answer::Fix});
  EXPECT_FALSE(Check_All(config, lan));
  EXPECT_EQ(lan.gotos.at(0).control, "E_LAN_IP");
}

// The key and the exit delay are both broken. The first run stops at the key; once that is set,
// the second gets as far as the mode page, which shows that the delay was waiting behind it.
TEST(CheckAll, ModesAreCheckedLast) {
  T_Command_DEVICE config = test::Defaults();
  config.SetValue(R_xo, 0, 1, 0);  // an empty exit-delay box
  ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_All(config, ui));
  EXPECT_EQ(ui.gotos.at(0).control, "E_Common_KEY");

  config.SetText(R_ks, 1, 1, "KEY");
  ScriptedUi modes({Answer::Fix});
  EXPECT_FALSE(Check_All(config, modes));
  EXPECT_EQ(modes.gotos, (std::vector<ControlTarget>{{"TabMode", "E_Mode_ExitDelay"}}));
}

}  // namespace
}  // namespace zhelvin
