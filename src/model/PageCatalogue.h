#pragma once
// The configurator's twelve parameter pages, in the order of their tabs: each
// page's object name, caption and the command rows it edits, and the orders
// in which the window draws the pages and takes their values back. The
// window, the rules and the comparison of configurations all read this one
// catalogue; a page missing from it or from an order stops compilation.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "model/CommandTable.h"
#include "model/Cp1251.h"

namespace zhelvin {

enum PageId {
  PageCommon, PageMode, PageIndic, PageShleifs, PageRele, PageKeys,
  PageSMS, PageSMSK, PageGSM, PagePK4, PageGPRS, PageLAN,
  PageCount
};

using literals::operator""_w;

struct PageEntry {
  PageId id;
  std::string_view name;     // objectName of the tab sheet
  std::string_view caption;  // the tab's caption, Windows-1251
  std::span<const Row> rows;  // the command rows the page edits
};

namespace page_rows {
inline constexpr Row Common[] = {R_ks, R_Password, R_ph, R_cb, R_ct};
inline constexpr Row Mode[] = {R_cm, R_ca, R_ci, R_lf, R_em, R_es, R_ms, R_xo};
inline constexpr Row Indic[] = {R_bv, R_eb, R_el, R_om, R_ez};
inline constexpr Row Shleifs[] = {R_la, R_lm, R_lc, R_zn};
inline constexpr Row Rele[] = {R_rm, R_br, R_tb, R_rz};
inline constexpr Row Keys[] = {R_ua, R_uz};
inline constexpr Row SMS[] = {R_sn, R_sk, R_oa, R_sg};
inline constexpr Row SMSK[] = {R_su};
inline constexpr Row GSM[] = {R_dn, R_dp, R_ds};
inline constexpr Row PK4[] = {R_gd, R_gt, R_gi, R_gk};
inline constexpr Row GPRS[] = {R_sm, R_ga, R_gl, R_gp, R_gs};
inline constexpr Row LAN[] = {R_ie, R_ip, R_ma};
}  // namespace page_rows

inline constexpr std::array<PageEntry, PageCount> PageCatalogue = {{
    {PageCommon, "TabCommon", "Общие"_w, page_rows::Common},
    {PageMode, "TabMode", "Режимы"_w, page_rows::Mode},
    {PageIndic, "TabRezervAndSignal", "Индикация"_w, page_rows::Indic},
    {PageShleifs, "TabShleifs", "Шлейфы"_w, page_rows::Shleifs},
    {PageRele, "TabRele", "Реле"_w, page_rows::Rele},
    {PageKeys, "TabKeys", "Ключи"_w, page_rows::Keys},
    {PageSMS, "TabSMS", "SMS", page_rows::SMS},
    {PageSMSK, "TabSMSK", "SMS-К"_w, page_rows::SMSK},
    {PageGSM, "TabDialGSM", "GSM-дозвон"_w, page_rows::GSM},
    {PagePK4, "TabPK4", "IP/UDP", page_rows::PK4},
    {PageGPRS, "TabGPRS", "GPRS", page_rows::GPRS},
    {PageLAN, "TabLAN", "Ethernet", page_rows::LAN},
}};

// Instances of a row that another page edits than the rest of the row.
struct RowInstances {
  Row row;
  int first;
  int last;
  PageId page;
};
// The Ethernet page's three servers are the last of the servers' row.
inline constexpr RowInstances InstancesElsewhere[] = {{R_gs, 7, 9, PageLAN}};

// The page that edits the instance (by its number) of the row; PageCount for a row no page edits.
constexpr PageId PageOfInstance(int row, int number) {
  for (const RowInstances& moved : InstancesElsewhere)
    if (moved.row == row && number >= moved.first && number <= moved.last) return moved.page;
  for (const PageEntry& page : PageCatalogue)
    if (std::find(page.rows.begin(), page.rows.end(), row) != page.rows.end()) return page.id;
  return PageCount;
}

// Later pages may override enabling decisions of earlier ones, so the order matters.
inline constexpr std::array<PageId, PageCount> RedrawOrder = {
    PageCommon, PageMode, PageIndic, PageShleifs, PageRele, PageKeys,
    PageSMS, PageSMSK, PageGSM, PagePK4, PageGPRS, PageLAN};

// The Common page is taken back eleventh, after the GPRS page.
inline constexpr std::array<PageId, PageCount> UnLoadOrder = {
    PageMode, PageIndic, PageShleifs, PageRele, PageKeys, PageSMS,
    PageSMSK, PageGSM, PagePK4, PageGPRS, PageCommon, PageLAN};

namespace page_checks {

// Every entry stands at the place of its id, so none is missing or doubled.
consteval bool InTabOrder() {
  for (int i = 0; i < PageCount; ++i)
    if (PageCatalogue[i].id != i || PageCatalogue[i].name.empty() || PageCatalogue[i].caption.empty()) return false;
  return true;
}

consteval bool EveryPageOnce(const std::array<PageId, PageCount>& order) {
  for (int id = 0; id < PageCount; ++id)
    if (std::count(order.begin(), order.end(), id) != 1) return false;
  return true;
}

// A row is edited on one page at most.
consteval bool RowsOnOnePage() {
  for (int row = 0; row < CommandCount; ++row) {
    int pages = 0;
    for (const PageEntry& page : PageCatalogue) pages += std::count(page.rows.begin(), page.rows.end(), row);
    if (pages > 1) return false;
  }
  return true;
}

// Instances elsewhere belong to a row of another page.
consteval bool InstancesOfListedRows() {
  for (const RowInstances& moved : InstancesElsewhere) {
    const auto owner = std::find_if(PageCatalogue.begin(), PageCatalogue.end(), [&moved](const PageEntry& page) {
      return std::find(page.rows.begin(), page.rows.end(), moved.row) != page.rows.end();
    });
    if (owner == PageCatalogue.end() || owner->id == moved.page || moved.first > moved.last) return false;
  }
  return true;
}

}  // namespace page_checks

static_assert(page_checks::InTabOrder(), "PageCatalogue: every page once, at the place of its PageId");
static_assert(page_checks::EveryPageOnce(RedrawOrder), "RedrawOrder: every page once");
static_assert(page_checks::EveryPageOnce(UnLoadOrder), "UnLoadOrder: every page once");
static_assert(page_checks::RowsOnOnePage(), "PageCatalogue: a command row on two pages");
static_assert(page_checks::InstancesOfListedRows(), "InstancesElsewhere: instances of a row of another page");

}  // namespace zhelvin
