// Items by name: every item of the command table has a readable and a raw
// name that lead back to it alone, and a value the pages' edits would refuse
// is refused with the reason, the configuration left as it was.
#include "format/ItemNames.h"

#include <gtest/gtest.h>

#include <set>

#include "format/ItemValues.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using namespace literals;

TEST(ItemNames, EveryItemHasTwoNamesThatLeadBackToItAlone) {
  std::set<std::string> names;
  for (const ItemAddress& item : AllItems()) {
    const std::string readable = ReadableItemName(item);
    const std::string raw = RawItemName(item);
    SCOPED_TRACE(readable + " " + raw);
    // Two dots in a row would mean a name with an empty part.
    EXPECT_EQ(readable.find(".."), std::string::npos);
    EXPECT_FALSE(readable.starts_with("text.") && InputOf(item).editable) << "a row no page edits is read only";
    // FindItem gives an optional: a name not found compares unequal to the item, so it fails here
    // too.
    EXPECT_EQ(FindItem(readable), item);
    EXPECT_EQ(FindItem(raw), item);
    // Both kinds of name go into one set, so a readable name may not equal the raw name of any
    // item either: 250 items make 500 different names.
    EXPECT_TRUE(names.insert(readable).second);
    EXPECT_TRUE(names.insert(raw).second);
  }
  // One item per parameter of every instance, counted by hand from the
  // command table: none for fe and the placeholder rows, none for ip's second.
  EXPECT_EQ(AllItems().size(), 250u);
}

TEST(ItemNames, NamesFoundAndNot) {
  // An address is the command, the instance and the parameter, so sn3.2 is {R_sn, 3, 2}; a command
  // without numbered instances, such as xo, has instance 0 and no number in its name. Letter case
  // does not matter, but an index must be written exactly: [03], a missing index and one outside
  // the range find nothing. The servers of gs are split between two readable names, so gprs.server
  // ends at 6 and 7 belongs to ethernet.server.
  const struct {
    const char* name;
    std::optional<ItemAddress> item;
  } cases[] = {
      {"sms.phone[3].number", ItemAddress{R_sn, 3, 2}},
      {"sn3.2", ItemAddress{R_sn, 3, 2}},
      {"SMS.Phone[3].Number", ItemAddress{R_sn, 3, 2}},
      {"mode.exit_delay", ItemAddress{R_xo, 0, 1}},
      {"XO.1", ItemAddress{R_xo, 0, 1}},
      {"loops.loop[16].delay", ItemAddress{R_lm, 16, 2}},
      {"loops.loop[16].name", ItemAddress{R_la, 16, 1}},
      {"gprs.server[6].port", ItemAddress{R_gs, 6, 2}},
      {"ethernet.server[7].port", ItemAddress{R_gs, 7, 2}},
      {"gprs.server[7].port", std::nullopt},
      {"ethernet.server[6].port", std::nullopt},
      {"!!.1", ItemAddress{R_Password, 0, 1}},
      {"Zhelvin.1", ItemAddress{R_Zhelvin, 0, 1}},
      {"common.balance[2].threshold", ItemAddress{R_ct, 2, 1}},
      {"sms.phone[10].number", std::nullopt},
      {"sn10.2", std::nullopt},
      {"sms.phone.number", std::nullopt},
      {"sms.phone[03].number", std::nullopt},
      {"xo.2", std::nullopt},
      {"xo", std::nullopt},
      {"fe.1", std::nullopt},
      {"ip1.2", std::nullopt},
      {"loops.loop[0].name", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindItem(c.name), c.item) << c.name;
}

TEST(ItemNames, PatternsCoverEveryItemOnce) {
  std::size_t items = 0;
  // Both ends count: phones 1 to 9 are 9 - 1 + 1 = 9 items.
  for (const ItemNamePattern& pattern : ItemNamePatterns()) items += pattern.last - pattern.first + 1;
  EXPECT_EQ(items, AllItems().size());
  const std::vector<ItemNamePattern> patterns = ItemNamePatterns();
  const auto phone = std::find_if(patterns.begin(), patterns.end(),
                                  [](const ItemNamePattern& p) { return p.raw == "snN.2"; });
  // ASSERT, as the lines below would otherwise read through the end iterator.
  ASSERT_NE(phone, patterns.end());
  EXPECT_EQ(phone->readable, "sms.phone[N].number");
  EXPECT_EQ(phone->first, 1);
  EXPECT_EQ(phone->last, 9);
}

struct ValueCase {
  const char* item;
  // Length can decide before range: for lm5.2, 0120 is TooLong though its number lies within 1 to
  // 180, while eleven digits are NotANumber.
  std::string value;   // Windows-1251
  ValueProblem problem;
  std::string shown;   // what ItemValue gives after a taken value
};

TEST(ItemValues, ValuesTakenAsTheEditsTakeThem) {
  // The name of a key may hold 10 characters, a leading * or ! included, so *123456789 fits and
  // *1234567890 does not; after another character, as in 1!, the mark is refused. The list of
  // loops may be empty, but a number given twice, one outside 1 to 16 or a comma at the end
  // refuses it. Hyphens in an identifier are either all left out or all in their places:
  // 00000000ABCD is taken, 00000-000-12AB is not.
  const ValueCase cases[] = {
      {"lm5.2", "180", ValueProblem::None, "180"},
      {"lm5.2", "181", ValueProblem::OutOfRange, {}},
      {"lm5.2", "0", ValueProblem::OutOfRange, {}},
      {"lm5.2", "-1", ValueProblem::NotANumber, {}},
      {"lm5.2", "9a", ValueProblem::NotANumber, {}},
      {"lm5.2", "", ValueProblem::NotANumber, {}},
      {"lm5.2", "99999999999", ValueProblem::NotANumber, {}},
      {"lm5.2", "0120", ValueProblem::TooLong, {}},
      {"ipudp.answer.misses", "99", ValueProblem::None, "99"},
      {"ipudp.answer.misses", "100", ValueProblem::TooLong, {}},
      {"relays.relay[3].mode", "0", ValueProblem::None, "0"},  // the default, below the table's minimum
      {"loops.loop[1].name", std::string("Склад"_w), ValueProblem::None, std::string("Склад"_w)},
      {"loops.loop[1].name", "a b", ValueProblem::Character, {}},
      {"loops.loop[1].name", "12345678901", ValueProblem::TooLong, {}},
      {"loops.loop[1].name", "a\x7f", ValueProblem::Character, {}},
      {"keys.key[1].name", "*123456789", ValueProblem::None, "*123456789"},
      {"keys.key[1].name", "*1234567890", ValueProblem::TooLong, {}},
      {"keys.key[1].name", "1234567890", ValueProblem::None, "1234567890"},
      {"keys.key[1].name", "!", ValueProblem::None, "!"},
      {"keys.key[1].name", "1!", ValueProblem::Character, {}},
      {"sms.phone[1].number", "+7916*#", ValueProblem::None, "+7916*#"},
      {"sms.phone[1].number", "+7(916)", ValueProblem::Character, {}},
      {"sms.phone[1].number", "12345678901234567", ValueProblem::TooLong, {}},
      {"common.key[1]", std::string("Ключ 1"_w), ValueProblem::None, std::string("Ключ 1"_w)},
      {"common.key[1]", "key-1", ValueProblem::Character, {}},
      {"common.password", "123456", ValueProblem::TooLong, {}},
      {"gprs.server[1].address", "192.168.1.10", ValueProblem::None, "192.168.001.010"},
      {"gprs.server[1].address", "192,168,1,10", ValueProblem::None, "192.168.001.010"},
      {"gprs.server[1].address", "1.2.3", ValueProblem::WrongForm, {}},
      {"gprs.server[1].address", "1.2.3.4444", ValueProblem::WrongForm, {}},
      {"gprs.server[1].address", "1.2..4", ValueProblem::WrongForm, {}},
      {"gprs.server[1].port", "65535", ValueProblem::None, "65535"},
      {"gprs.server[1].port", "65536", ValueProblem::OutOfRange, {}},
      {"gprs.sim[1].apn", "internet.mts.ru", ValueProblem::None, "internet.mts.ru"},
      {"gprs.sim[1].apn", "a,b", ValueProblem::Character, {}},
      {"gprs.sim[1].login", "a,b\"c", ValueProblem::None, "a,b\"c"},
      {"gprs.sim[1].login", "a.b", ValueProblem::Character, {}},
      {"gprs.sim[1].login", "a\tb", ValueProblem::Character, {}},
      {"ipudp.identifier", "0000-0000-12ab", ValueProblem::None, "0000-0000-12AB"},
      {"ipudp.identifier", "00000000ABCD", ValueProblem::None, "0000-0000-ABCD"},
      {"ipudp.identifier", "12", ValueProblem::WrongForm, {}},
      {"ipudp.identifier", "00000-000-12AB", ValueProblem::WrongForm, {}},
      {"ipudp.identifier", "0000-0000-12AG", ValueProblem::WrongForm, {}},
      {"ipudp.key[2]", "7c3ae59d48b6f25e", ValueProblem::None, "7C-3A-E5-9D-48-B6-F2-5E"},
      {"ipudp.key[2]", "7C-3A-E5-9D-48-B6-F2", ValueProblem::WrongForm, {}},
      {"loops.partition[2].loops", "3,16", ValueProblem::None, "3,16"},
      {"loops.partition[2].loops", "", ValueProblem::None, ""},
      {"loops.partition[2].loops", "3,3", ValueProblem::NotAList, {}},
      {"loops.partition[2].loops", "17", ValueProblem::NotAList, {}},
      {"loops.partition[2].loops", "3,", ValueProblem::NotAList, {}},
      {"loops.partition[2].loops", "0", ValueProblem::NotAList, {}},
      {"smsk.phone[1].keys", "15,1", ValueProblem::None, "15,1"},
      {"sms.sms_duplication", "0", ValueProblem::None, "0"},
      {"text.version", "x", ValueProblem::ReadOnly, {}},
      {"keys.key[1].code", "x", ValueProblem::ReadOnly, {}},
      {"ethernet.mac", "001122334455", ValueProblem::ReadOnly, {}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " = " + c.value);
    // Dereferenced unchecked: every name in the table must be one FindItem knows.
    const ItemAddress item = *FindItem(c.item);
    // Fresh defaults for each case, so that no value taken earlier can hide or cause a difference.
    T_Command_DEVICE config = test::Defaults();
    const std::vector<std::string> before = test::WrittenLines(config);
    EXPECT_EQ(SetItemValue(config, item, c.value).problem, c.problem);
    // Only a taken value has a shown form; the refused cases leave that field empty.
    if (c.problem == ValueProblem::None) EXPECT_EQ(ItemValue(config, item), c.shown);
    else EXPECT_EQ(test::WrittenLines(config), before) << "a refused value changes nothing";
  }
}

TEST(ItemValues, ProblemsTellTheLimits) {
  T_Command_DEVICE config = test::Defaults();
  // The refusal carries both ends of the range, and 181 is one above the high end.
  const ValueCheck range = SetItemValue(config, *FindItem("lm5.2"), "181");
  EXPECT_EQ(std::make_pair(range.low, range.high), std::make_pair(1, 180));
  const ValueCheck relay = SetItemValue(config, *FindItem("rm1.1"), "11");
  EXPECT_EQ(std::make_pair(relay.low, relay.high), std::make_pair(0, 10));
  EXPECT_EQ(SetItemValue(config, *FindItem("la1.1"), "12345678901").limit, 10);
  // The leading ! takes one of the ten places, so the limit told is 9 for the rest.
  EXPECT_EQ(SetItemValue(config, *FindItem("ua1.1"), "!1234567890").limit, 9);
  // The character told is the one refused, not the first of the value.
  EXPECT_EQ(SetItemValue(config, *FindItem("la1.1"), "a-b").character, '-');
}

TEST(ItemValues, ListReplacesTheWholeListAndLearnedCodeShowsAsAsterisks) {
  T_Command_DEVICE config = test::Defaults();
  // The list is given whole and in its order: 2,1 leaves exactly two entries, 2 before 1.
  ASSERT_EQ(SetItemValue(config, *FindItem("zn1.1"), "2,1").problem, ValueProblem::None);
  EXPECT_EQ(test::ListOf(config.At(R_zn, 1)), (std::vector<int>{2, 1}));
  EXPECT_EQ(config.At(R_zn, 1).GetListCount(), 2);
  // SetText writes to the configuration directly, since SetItemValue refuses a key's code as read
  // only. The six characters then show as six asterisks.
  config.SetText(R_ua, 4, 2, "SECRET");
  EXPECT_EQ(ItemValue(config, *FindItem("keys.key[4].code")), "******");
}

}  // namespace
}  // namespace zhelvin
