#pragma once
// The panel's command vocabulary: one constant row per command. The row index
// is a command's identity everywhere (model arrays, reader, writer, rules).
#include <array>
#include <cstdint>
#include <string_view>

namespace zhelvin {

enum ParamKind : std::uint8_t {
  PK_None = 0,    // no parameter
  PK_Number = 1,  // value 1 / value 2, range-checked on reading
  PK_Text = 2,    // one token: text 1 / text 2
  PK_Line = 3,    // the rest of the line: text 1
  PK_List = 4,    // up to 16 numbers: the list
};

struct TParamInfo {
  std::uint8_t kind;
  std::int32_t min;
  std::int32_t def;
  std::int32_t max;
};

struct TParamImage {
  std::string_view code;  // empty for the two placeholder rows
  std::uint8_t first;     // first instance number
  std::uint8_t last;      // last instance number
  TParamInfo param1;
  TParamInfo param2;
  std::string_view comment;  // Windows-1251, descriptive only

  constexpr int InstanceCount() const { return last - first + 1; }
  constexpr bool HasInstanceNumbers() const { return first != last; }
  constexpr int InstanceNumber(int position) const { return first + position; }
  constexpr const TParamInfo& Param(int p) const { return p == 1 ? param1 : param2; }
};

inline constexpr int CommandCount = 53;
extern const std::array<TParamImage, CommandCount> CommandTable;

// Row indices, named by command code, for the code that addresses single commands.
enum Row : int {
  R_Zhelvin = 1, R_fe, R_ks, R_Password, R_oa, R_cm, R_ca, R_sk, R_ci, R_lf,
  R_bv, R_eb, R_om, R_el, R_cd, R_la, R_lm, R_xo, R_rm, R_br,
  R_sn, R_su, R_dn, R_ua, R_ph, R_sm, R_ga, R_gl, R_gp, R_gs,
  R_gd, R_gt, R_gi, R_gk, R_ie, R_ip, R_cb, R_dp, R_lc, R_ds,
  R_es, R_em, R_sg, R_zn, R_ez, R_rz, R_uz, R_ms, R_tb, R_ma,
  R_ct,
};

}  // namespace zhelvin
