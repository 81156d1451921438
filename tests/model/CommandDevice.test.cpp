/*
 * Exercises the configuration model in memory, from the slots of a single command up to
 * partitions, key names, captions, pictures and the order of instances. Tests of the whole
 * configuration start from a fresh test::Defaults(), change a few values and read them back, so
 * none depends on another's state. Partition changes are checked in the raw entry lists as well as
 * through the getters, because the position of an entry matters there. Positions and numbers of
 * instances agree until a sort separates them.
 */
#include "model/CommandDevice.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace zhelvin {
namespace {
using namespace literals;

// Slots count from 1. A read outside the range gives 0 or an empty text, and a write there is
// dropped, not moved to a neighbouring slot.
TEST(Command, SlotsOutsideTheirRangeReadEmptyAndIgnoreWrites) {
  T_Command c(R_lm, 3);
  EXPECT_EQ(c.GetNumber(), 3);
  EXPECT_EQ(c.GetValue(1), 7);
  EXPECT_EQ(c.GetValue(2), 90);
  c.SetValue(3, 5);
  EXPECT_EQ(c.GetValue(3), 0);
  c.SetText(0, "x");
  c.SetText(3, "x");
  EXPECT_EQ(c.GetText(0), "");
  EXPECT_EQ(c.GetText(3), "");
  c.SetListItem(17, 4);
  EXPECT_EQ(c.GetListItem(17), 0);
  EXPECT_EQ(c.GetListItem(0), 0);

  c.SetValue(1, 2);
  c.SetText(2, "t");
  c.SetListItem(1, 9);
  c.SetListCount(4);
  // SetDefault restores values, texts and list entries, but leaves the list count and the instance
  // number alone: the 4 set above survives.
  c.SetDefault();
  EXPECT_EQ(c.GetValue(1), 7);
  EXPECT_EQ(c.GetText(2), "");
  EXPECT_EQ(c.GetListItem(1), 0);
  EXPECT_EQ(c.GetListCount(), 4);
  EXPECT_EQ(c.GetNumber(), 3);
}

TEST(CommandDevice, FactoryDefaults) {
  const T_Command_DEVICE config = test::Defaults();
  EXPECT_EQ(config.Text(R_Zhelvin, 0, 1), "Config ZV4 soft v.3.0");
  const int loopModes[] = {1, 4, 2, 2, 2, 2, 8, 8, 2, 2, 2, 2, 2, 2, 2, 2};
  for (int loop = 1; loop <= 16; ++loop) {
    EXPECT_EQ(config.Value(R_lm, loop, 1), loopModes[loop - 1]);
    EXPECT_EQ(config.Value(R_lm, loop, 2), 90);
    EXPECT_EQ(config.GetShleifZone(loop), 1);
  }
  EXPECT_EQ(config.Value(R_rm, 1, 1), 4);
  // Relay 3 starts with mode 0, although CommandTable gives 1 as the minimum of this value.
  EXPECT_EQ(config.Value(R_rm, 3, 1), 0);
  EXPECT_EQ(config.GetIndicZone(), 1);
  for (int relay = 1; relay <= 4; ++relay) EXPECT_EQ(test::ListOf(config.At(R_rz, relay)), std::vector<int>{1});
  for (int key = 1; key <= 15; ++key) EXPECT_EQ(test::ListOf(config.At(R_uz, key)), std::vector<int>{1});
}

TEST(CommandDevice, LoopMovesLeaveAndRefillHoles) {
  T_Command_DEVICE config = test::Defaults();
  // The loop's old entry becomes 0 in place and later entries do not move up, so partition 1 keeps
  // a hole at entry 3.
  config.SetShleifZone(3, 2);
  EXPECT_EQ(test::ListOf(config.At(R_zn, 1)), (std::vector<int>{1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(test::ListOf(config.At(R_zn, 2)), std::vector<int>{3});
  EXPECT_EQ(config.GetShleifZone(3), 2);

  // The returning loop takes the free entry, here the hole at 3, which restores the original order
  // instead of appending after 16.
  config.SetShleifZone(3, 1);
  EXPECT_EQ(test::ListOf(config.At(R_zn, 1)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_TRUE(test::ListOf(config.At(R_zn, 2)).empty());

  // Partition 0 stands for none: the loop is taken out and entered nowhere else.
  config.SetShleifZone(5, 0);
  EXPECT_EQ(config.GetShleifZone(5), 0);
}

// A move into a full partition still takes the loop out of its old one, so loop 4 ends up in
// neither and reads 0.
TEST(CommandDevice, LoopStaysOutsideAFullPartition) {
  T_Command_DEVICE config = test::Defaults();
  for (int e = 1; e <= 16; ++e) config.At(R_zn, 2).SetListItem(e, 99);  // no free entry
  config.SetShleifZone(4, 2);
  EXPECT_EQ(config.GetShleifZone(4), 0);
}

TEST(CommandDevice, RelayAndKeyPartitionSets) {
  T_Command_DEVICE config = test::Defaults();
  config.SetReleZone(2, 5, true);
  // Adding a member twice must not use a second entry; otherwise the list would read 1, 5, 5.
  config.SetReleZone(2, 5, true);
  EXPECT_EQ(test::ListOf(config.At(R_rz, 2)), (std::vector<int>{1, 5}));
  config.SetReleZone(2, 1, false);
  EXPECT_FALSE(config.IsReleInZone(2, 1));
  EXPECT_TRUE(config.IsReleInZone(2, 5));

  config.SetKeyZone(7, 16, true);
  EXPECT_TRUE(config.IsKeyInZone(7, 16));
  config.SetKeyZone(7, 16, false);
  EXPECT_FALSE(config.IsKeyInZone(7, 16));
}

// The first character of the name decides the type, and a name without a mark, even an empty one,
// means arming. The alias omits the mark and is limited in length: of the eleven letters after the
// asterisk, nine remain.
TEST(CommandDevice, KeyTypeAndAlias) {
  struct Case {
    std::string name;
    KeyType type;
    std::string alias;
  };
  const Case cases[] = {
      {"*ABCDEFGHIJK", KeyPatrol, "ABCDEFGHI"},
      {"!", KeyDuress, ""},
      {"!1234", KeyDuress, "1234"},
      {"Sklad", KeyArming, "Sklad"},
      {"", KeyArming, ""},
  };
  T_Command_DEVICE config = test::Defaults();
  for (const Case& c : cases) {
    config.SetText(R_ua, 4, 1, c.name);
    EXPECT_EQ(config.GetKeyType(4), c.type) << c.name;
    EXPECT_EQ(config.GetKeyAlias(4), c.alias) << c.name;
  }
}

TEST(CommandDevice, LoopModeCaptionsAndPictures) {
  struct Case {
    int mode;
    std::string_view picture;
    std::string_view caption;
  };
  const Case cases[] = {
      {1, "Image/GuardDelay.jpg", "охранный с задержкой 45 сек."_w},
      {16, "Image/GuardFixed.jpg", "охранный с фиксированной задержкой 45 сек."_w},
      {11, "Image/Fire4.jpg", "пожарный тип 1 (c контрольным сбросом)"_w},
      {15, "Image/Rule.jpg", "УПРАВЛЕНИЕ"_w},
      {7, "Image/NoGuard.jpg", "не используется"_w},
      {13, "Image/NoGuard.jpg", "не используется"_w},
      {0, "Image/NoGuard.jpg", "не используется"_w},
  };
  T_Command_DEVICE config = test::Defaults();
  // The delay is set once and stays 45 while the loop below changes only the mode. Captions of
  // modes 1 and 16 include it; those of 11 and 15 do not.
  config.SetValue(R_lm, 6, 2, 45);
  for (const Case& c : cases) {
    config.SetValue(R_lm, 6, 1, c.mode);
    EXPECT_EQ(config.GetShleifImage(6), c.picture) << c.mode;
    EXPECT_EQ(config.GetShleifModeText(6), c.caption) << c.mode;
  }
  // Loop 0 does not exist and gets the picture of an unused loop, whereas relay 0 in the next test
  // gets an empty path.
  EXPECT_EQ(config.GetShleifImage(0), "Image/NoGuard.jpg");
  // The "c" of mode 11 is Latin, of mode 12 Cyrillic.
  EXPECT_EQ(std::string_view("пожарный тип 1 (c"_w).back(), 'c');
}

TEST(CommandDevice, RelayPictures) {
  T_Command_DEVICE config = test::Defaults();
  // Modes 11 and -1 have no picture and give an empty path, while 0 has one of its own.
  const std::pair<int, std::string_view> cases[] = {
      {0, "Image/SMS.jpg"}, {4, "Image/Sirena1.jpg"}, {10, "Image/Locker.jpg"}, {11, ""}, {-1, ""}};
  for (const auto& [mode, picture] : cases) {
    config.SetValue(R_rm, 2, 1, mode);
    EXPECT_EQ(config.GetReleImage(2), picture) << mode;
  }
  EXPECT_EQ(config.GetReleImage(0), "");
}

// The phones of GSM dialling as the dialling page orders them: by a rank of
// their kind, equal ranks in their old order, each keeping its own number.
TEST(CommandDevice, SortedInstancesKeepTheirNumbersAndAreWrittenInTheNewOrder) {
  T_Command_DEVICE config = test::Defaults();
  const int kinds[] = {0, 4, 7, 5, 7, 1, 6, 0, 2};
  for (int phone = 1; phone <= 9; ++phone) {
    config.SetValue(R_dn, phone, 1, kinds[phone - 1]);
    config.SetText(R_dn, phone, 2, "+7" + std::to_string(phone));
  }
  // Rank 99 sends phones of kind 0 to the end. Phone 6 has kind 1 and comes first; phones 3 and 5
  // share kind 7 and stay in that order; 1 and 8 come last.
  config.SortInstances(R_dn, [](const T_Command& phone) { return phone.GetValue(1) == 0 ? 99 : phone.GetValue(1); });

  std::vector<int> numbers;
  for (const T_Command& phone : config.Instances(R_dn)) numbers.push_back(phone.GetNumber());
  EXPECT_EQ(numbers, (std::vector<int>{6, 9, 2, 4, 7, 3, 5, 1, 8}));
  // After the sort, Value and Text still address by position, so position 1 now yields phone 6 and
  // its text.
  EXPECT_EQ(config.Value(R_dn, 1, 1), 1);
  EXPECT_EQ(config.Text(R_dn, 1, 2), "+76");

  std::vector<std::string> written;
  for (const std::string& line : test::WrittenLines(config))
    if (line.rfind("dn", 0) == 0) written.push_back(line);
  // A line starts with the phone's own number, not its position: dn6-1.+76 is phone 6, kind 1,
  // text +76.
  EXPECT_EQ(written, (std::vector<std::string>{"dn6-1.+76", "dn9-2.+79", "dn2-4.+72", "dn4-5.+74", "dn7-6.+77",
                                               "dn3-7.+73", "dn5-7.+75", "dn1-0.+71", "dn8-0.+78"}));
}

// After a sort the defaults put every instance back at the position of its
// number, so that a file read next stores instance N at position N and no
// number is written twice.
TEST(CommandDevice, DefaultsUndoASort) {
  T_Command_DEVICE config = test::Defaults();
  config.SetValue(R_dn, 9, 1, 7);
  config.SortInstances(R_dn, [](const T_Command& phone) { return phone.GetValue(1) == 7 ? 0 : 1; });
  // Without this stop, a sort that moved nothing would let the checks below pass and prove
  // nothing.
  ASSERT_EQ(config.At(R_dn, 1).GetNumber(), 9);
  config.SetDefaults();
  for (int phone = 1; phone <= 9; ++phone) {
    EXPECT_EQ(config.At(R_dn, phone).GetNumber(), phone);
    EXPECT_EQ(config.Value(R_dn, phone, 1), 0);
  }
}

}  // namespace
}  // namespace zhelvin
