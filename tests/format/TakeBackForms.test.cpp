#include "format/TakeBackForms.h"

#include <gtest/gtest.h>

#include "format/TextBuffer.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

TEST(TakeBackForms, TextsComeBackInTheirStoredForm) {
  const struct {
    int row;
    int number;
    std::string text;
    std::string saved;
  } cases[] = {
      {R_gs, 1, "192.168.001.010", "192,168,001,010"},  // with dots, as the reader keeps an address
      {R_gs, 9, "10,0,0,1", "010,000,000,001"},
      {R_gs, 4, "", "000,000,000,000"},
      {R_ip, 2, "192.168.1.1", "192,168,001,001"},
      {R_ga, 2, "internet.mts.ru", "internet,mts,ru"},
      {R_gi, 0, "a1b2c3", "000000A1B2C3"},
      {R_gi, 0, "00a1b2c3d4e5f6", "00A1B2C3D4E5"},
      {R_gk, 3, "7c3a", "0000000000007C3A"},
  };
  // Letters come out in upper case, and short texts are filled from the left: "7c3a" becomes
  // twelve zeros and 7C3A. An identifier of fourteen digits keeps its first twelve.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    T_Command_DEVICE config = test::Defaults();
    config.SetText(c.row, c.number, 1, c.text);
    NormaliseAsSaved(config);
    EXPECT_EQ(config.Text(c.row, c.number, 1), c.saved);
  }
}

TEST(TakeBackForms, DiallingPhonesStandInTheOrderOfTheGsmPage) {
  T_Command_DEVICE config = test::Defaults();
  // The kinds come out in the order 7, 6, 5, 1, 2, 3, 4, then 0. Phones 1 and 7 both have kind 0
  // and keep their order at the end. GetNumber still gives the number a phone had before the move,
  // so the list tells who went where.
  const int kinds[] = {0, 5, 7, 1, 6, 4, 0, 2, 3};  // the kinds of phones 1..9
  for (int phone = 1; phone <= 9; ++phone) {
    config.SetValue(R_dn, phone, 1, kinds[phone - 1]);
    if (kinds[phone - 1] != 0) config.SetText(R_dn, phone, 2, "+7900" + std::to_string(phone));
  }
  NormaliseAsSaved(config);
  std::vector<int> numbers;
  for (const T_Command& phone : config.Instances(R_dn)) numbers.push_back(phone.GetNumber());
  EXPECT_EQ(numbers, (std::vector<int>{3, 5, 2, 4, 8, 9, 6, 1, 7}));
}

TEST(TakeBackForms, ConnectedPhonesKeepOnlyTheSetsTheDataModeAllows) {
  // Phones 1..4 called with a connection, phone 5 without one (kind 7); saved in the GSM page's order.
  const int sets[] = {1, 2, 3, 4};
  // Indexed by the data mode. Mode 0 keeps the four sets, mode 1 leaves kinds 1 and 2, and mode 2
  // leaves kind 1 alone. Kind 7 is untouched and stands first in each.
  const std::vector<int> saved[] = {{7, 1, 2, 3, 4}, {7, 1, 1, 1, 2}, {7, 1, 1, 1, 1}};
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    T_Command_DEVICE config = test::Defaults();
    config.SetValue(R_ds, 0, 1, mode);
    for (int phone = 1; phone <= 5; ++phone) {
      config.SetValue(R_dn, phone, 1, phone <= 4 ? sets[phone - 1] : 7);
      config.SetText(R_dn, phone, 2, "+7900" + std::to_string(phone));
    }
    NormaliseAsSaved(config);
    std::vector<int> kinds;
    for (int place = 1; place <= 5; ++place) kinds.push_back(config.Value(R_dn, place, 1));
    EXPECT_EQ(kinds, saved[mode]);
  }
}

TEST(TakeBackForms, GprsIsOnOrOffAndTheBanOnArmingWithoutItFollows) {
  const struct {
    int sm, ci, savedSm, savedCi;
  } cases[] = {{0, 1, 0, 0}, {1, 1, 1, 1}, {3, 1, 1, 1}, {4, 0, 1, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    T_Command_DEVICE config = test::Defaults();
    config.SetValue(R_sm, 0, 1, c.sm);
    config.SetValue(R_ci, 0, 1, c.ci);
    NormaliseAsSaved(config);
    EXPECT_EQ(config.Value(R_sm, 0, 1), c.savedSm) << c.sm << ' ' << c.ci;
    EXPECT_EQ(config.Value(R_ci, 0, 1), c.savedCi) << c.sm << ' ' << c.ci;
  }
}

TEST(TakeBackForms, DiallingPhoneWithoutNumberStandsWithTheFreeOnes) {
  // Saved without its kind ("dn2-."), it reads back free: sorted by its kind
  // it would move at every save.
  T_Command_DEVICE config = test::ReadText("dn1-0.\r\ndn2-7.\r\ndn3-0.\r\ndn4-3.+7900\r\n");
  NormaliseAsSaved(config);
  std::vector<int> numbers;
  for (const T_Command& phone : config.Instances(R_dn)) numbers.push_back(phone.GetNumber());
  // Phone 4 has both a kind and a number and goes first. Had the kind 7 of phone 2 counted, phone
  // 2 would stand before it.
  EXPECT_EQ(numbers, (std::vector<int>{4, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST(TakeBackForms, DiallingPhoneOfAKindOutOfRangeStandsWithTheFreeOnes) {
  T_Command_DEVICE config = test::Defaults();
  const int kinds[] = {9, 0, 5, -1, 4};  // the kinds of phones 1..5, each with a number
  for (int phone = 1; phone <= 5; ++phone) {
    config.SetValue(R_dn, phone, 1, kinds[phone - 1]);
    config.SetText(R_dn, phone, 2, "+7900" + std::to_string(phone));
  }
  NormaliseAsSaved(config);
  std::vector<int> numbers;
  for (const T_Command& phone : config.Instances(R_dn)) numbers.push_back(phone.GetNumber());
  // Phones 3 and 5 lead with kinds 5 and 4. Kinds 9 and -1 rank like 0, so phones 1, 2 and 4
  // follow in their old order.
  EXPECT_EQ(numbers, (std::vector<int>{3, 5, 1, 2, 4, 6, 7, 8, 9}));
}

// A second number the writer leaves out (the delay a loop switched off
// leaves, a relay's time under 1) is saved as the default that reading the
// line gives back: the saved text opens and saves again unchanged.
TEST(TakeBackForms, SecondNumberOutOfItsRangeIsSavedAsReadBack) {
  const struct {
    int row;
    int number;
    int value;
  } cases[] = {{R_lm, 7, 0}, {R_rm, 2, 0}, {R_lm, 3, 181}};
  for (const auto& c : cases) {
    SCOPED_TRACE(CommandTable[c.row].code);
    T_Command_DEVICE config = test::Defaults();
    config.SetValue(c.row, c.number, 2, c.value);
    const std::string saved = SavedText(config);
    EXPECT_EQ(SavedText(ReadConfigText(saved)), saved);
    EXPECT_EQ(ReadConfigText(saved).Value(c.row, c.number, 2), CommandTable[c.row].param2.def);
  }
}

TEST(TakeBackForms, SecondTimeChangesNothing) {
  T_Command_DEVICE config = test::ReadText(
      "gs1-192.168.001.010.10001\r\nga1-a.b.c\r\ngi-1f\r\ngk2-abc\r\nip3-1,2,3\r\ndn1-0.\r\ndn2-7.\r\n");
  NormaliseAsSaved(config);
  const std::vector<std::string> once = test::WrittenLines(config);
  NormaliseAsSaved(config);
  EXPECT_EQ(test::WrittenLines(config), once);
}

}  // namespace
}  // namespace zhelvin
