// The page each command row is listed under when configurations are compared,
// by command code, written out by hand: every row of a page under its tab's
// caption, every other row under "Текст".
#include "format/RowPages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/CommandTable.h"
#include "model/Cp1251.h"

namespace zhelvin {
namespace {

using namespace literals;

struct PageCodes {
  std::string_view caption;
  const char* codes;  // separated by blanks
};

const PageCodes Expected[] = {
    {"Общие"_w, "ks !! ph cb ct"},
    {"Режимы"_w, "cm ca ci lf em es ms xo"},
    {"Индикация"_w, "bv eb el om ez"},
    {"Шлейфы"_w, "la lm lc zn"},
    {"Реле"_w, "rm br tb rz"},
    {"Ключи"_w, "ua uz"},
    {"SMS"_w, "sn sk oa sg"},
    {"SMS-К"_w, "su"},
    {"GSM-дозвон"_w, "dn dp ds"},
    {"IP/UDP"_w, "gd gt gi gk"},
    {"GPRS"_w, "sm ga gl gp gs"},
    {"Ethernet"_w, "ie ip ma"},
};

std::string_view ExpectedCaption(std::string_view code) {
  for (const PageCodes& page : Expected) {
    std::istringstream codes(page.codes);
    for (std::string listed; codes >> listed;)
      if (listed == code) return page.caption;
  }
  return "Текст"_w;
}

TEST(RowPages, EveryRowUnderItsPageAndTheRestUnderText) {
  for (int row = 0; row < CommandCount; ++row) {
    const std::string_view code = CommandTable[row].code;
    EXPECT_EQ(PageCaptionOf(row, CommandTable[row].first), ExpectedCaption(code.empty() ? "(none)" : code))
        << "row " << row << " " << code;
  }
}

TEST(RowPages, TheLastThreeServersUnderEthernet) {
  for (int server = 1; server <= 9; ++server)
    EXPECT_EQ(PageCaptionOf(R_gs, server), server <= 6 ? "GPRS" : "Ethernet") << "gs " << server;
}

}  // namespace
}  // namespace zhelvin
