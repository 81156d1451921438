/*
 * Checks which rules ListBrokenRules reports, in which order, and that it leaves the configuration
 * untouched. The tests start from the factory defaults, a valid configuration or a text passed
 * through the reader, and then compare "page: item" strings with the complete expected list, so an
 * extra, missing or misplaced entry fails.
 */
#include "validation/BrokenRules.h"

#include <gtest/gtest.h>

#include "Printers.h"
#include "ValidConfig.h"

namespace zhelvin {
namespace {
using namespace literals;

std::vector<std::string> Items(const std::vector<BrokenRule>& broken) {
  std::vector<std::string> items;
  for (const BrokenRule& b : broken) items.push_back(std::string(b.page) + ": " + b.item);
  return items;
}

std::vector<std::string> Strings(std::initializer_list<std::string_view> texts) { return {texts.begin(), texts.end()}; }

TEST(ListBrokenRules, FactoryDefaultsLackOnlyTheKey) {
  EXPECT_EQ(Items(ListBrokenRules(test::Defaults())), Strings({"Общие: ks 1 text 1"_w}));
}

// One broken item in every group: all are listed, in the order Check_All runs
// the groups, and the configuration is left as it was.
TEST(ListBrokenRules, ListsEveryBrokenRuleWithoutChangingAnything) {
  T_Command_DEVICE config = test::Defaults();
  // The items are not broken in the order they are expected back: el is set before om here but
  // listed after it, so the result shows the order of the checks.
  config.SetValue(R_el, 0, 1, 0);
  config.SetValue(R_om, 0, 1, 50);
  config.SetValue(R_lm, 16, 1, 1);
  config.SetValue(R_lm, 16, 2, 0);
  config.SetValue(R_lm, 2, 1, 15);
  // Loop 2 has kind 15 and now lies in no partition, which breaks the rule on its kind, "lm 2
  // value 1".
  config.SetShleifZone(2, 0);
  config.SetValue(R_rm, 4, 1, 2);
  config.SetValue(R_rm, 4, 2, 0);
  config.SetValue(R_sn, 9, 1, 1);
  config.At(R_su, 1).SetListItem(2, 15);
  config.SetValue(R_dn, 2, 1, 6);
  config.SetValue(R_gt, 0, 2, 0);
  // GPRS must be on for the gs items below to be judged, as ie must be for the ip item. Address gs
  // 4 is then listed before port gs 1.
  config.SetValue(R_sm, 0, 1, 1);
  config.SetValue(R_gs, 1, 2, 0);
  config.SetText(R_gs, 4, 1, "300.1.1.1");
  config.SetValue(R_ie, 0, 1, 1);
  config.SetText(R_ip, 3, 1, "1,1,1,256");
  config.SetValue(R_cb, 2, 1, 5);
  config.SetValue(R_cm, 0, 1, 2);
  config.SetValue(R_cm, 0, 2, 0);
  const std::vector<std::string> before = test::WrittenLines(config);

  EXPECT_EQ(Items(ListBrokenRules(config)), Strings({
                                                "Индикация: om value 1"_w,
                                                "Индикация: el value 1"_w,
                                                "Шлейфы: lm 2 value 1"_w,
                                                "Шлейфы: lm 16 value 2"_w,
                                                "Реле: rm 4 value 2"_w,
                                                "SMS: sn 9 text 2"_w,
                                                "SMS-К: su 1 text 2"_w,
                                                "GSM-дозвон: dn 2 text 2"_w,
                                                "GSM-дозвон: dn value 1"_w,
                                                "IP/UDP: gt value 2"_w,
                                                "GPRS: gs 4 text 1"_w,
                                                "GPRS: gs 1 value 2"_w,
                                                "Ethernet: ip 3 text 1"_w,
                                                "Общие: cb 2 text 2"_w,
                                                "Общие: ks 1 text 1"_w,
                                                "Режимы: cm value 2"_w,
                                            }));
  // Comparing the written lines covers whatever the writer puts out, not just the items changed
  // above.
  EXPECT_EQ(test::WrittenLines(config), before);
}

TEST(ListBrokenRules, SkipsSwitchedOffGprsAndEthernet) {
  T_Command_DEVICE config = test::ValidConfig();
  // Neither sm nor ie is switched on here, so ports of 0 and an address part of 999 go unreported.
  config.SetValue(R_gs, 1, 2, 0);
  config.SetText(R_ip, 1, 1, "999,0,0,0");
  config.SetValue(R_gs, 9, 2, 0);
  EXPECT_TRUE(ListBrokenRules(config).empty());
}

TEST(ListBrokenRules, JudgesAFileAsRead) {
  // The key is given and both sm and ie are on, so the 300 in server 3's address is the one thing
  // left to report; items the text leaves out have their defaults.
  const T_Command_DEVICE config = test::ReadText(
      "ks1-KEY\r\nsm-1\r\ngs3-192,168,1,300.5000\r\nie-1\r\nip1-10,0,0,1\r\nip3-255,255,255,0\r\n");
  EXPECT_EQ(Items(ListBrokenRules(config)), Strings({"GPRS: gs 3 text 1"}));
}

}  // namespace
}  // namespace zhelvin
