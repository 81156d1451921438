#include "format/RowPages.h"

#include <algorithm>
#include <initializer_list>

#include "model/CommandTable.h"
#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

struct PageRows {
  std::string_view caption;
  std::initializer_list<Row> rows;
};

const PageRows Pages[] = {
    {"Общие"_w, {R_ks, R_Password, R_oa, R_ph, R_cb, R_ct}},
    {"Режимы"_w, {R_cm, R_ca, R_ci, R_lf, R_em, R_es, R_ms, R_xo}},
    {"Индикация"_w, {R_bv, R_eb, R_el, R_om, R_ez}},
    {"Шлейфы"_w, {R_la, R_lm, R_lc, R_zn}},
    {"Реле"_w, {R_rm, R_br, R_tb, R_rz}},
    {"Ключи"_w, {R_ua, R_uz}},
    {"SMS"_w, {R_sn, R_sk}},
    {"SMS-К"_w, {R_su}},
    {"GSM-дозвон"_w, {R_dn, R_dp, R_ds}},
    {"IP/UDP"_w, {R_gd, R_gt, R_gi, R_gk}},
    {"GPRS"_w, {R_sm, R_ga, R_gl, R_gp, R_gs}},
    {"Ethernet"_w, {R_ie, R_ip, R_ma}},
};

}  // namespace

std::string_view PageCaptionOfRow(int row) {
  for (const PageRows& page : Pages)
    if (std::find(page.rows.begin(), page.rows.end(), row) != page.rows.end()) return page.caption;
  return "Текст"_w;
}

}  // namespace zhelvin
