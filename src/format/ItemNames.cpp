#include "format/ItemNames.h"

#include <algorithm>
#include <array>

#include "model/CommandDevice.h"
#include "model/CommandTable.h"
#include "model/PageCatalogue.h"

namespace zhelvin {

namespace {

// The first word of a readable name: the page that edits the row.
constexpr std::array<std::string_view, PageCount> PageWords = {
    "common", "mode", "indication", "loops", "relays", "keys", "sms", "smsk", "gsm", "ipudp", "gprs", "ethernet"};
// Rows no page edits.
constexpr std::string_view TextPageWord = "text";

// A parameter's word and what its edit lets in. An empty word: the name ends
// at the object (the row's only parameter).
struct ParamWords {
  std::string_view word;
  ItemInput input;
};

// The words of one command row, found by its row value and not by its place in the table. A row
// written without param2 gets an empty word and a default ItemInput, which means an editable
// number, so a real second parameter has to be spelled out.
struct RowWords {
  Row row;
  std::string_view object;
  ParamWords param1;
  ParamWords param2 = {};
};

// A number chosen by a box, a button or a list, without an edit of its own.
constexpr ItemInput Number{ValueForm::Number, KeyFilter::Digital, 0, {}, true};
// A number typed into an edit of so many digits.
constexpr ItemInput Digits(int digits) { return {ValueForm::Number, KeyFilter::Digital, digits, {}, true}; }
constexpr ItemInput List{ValueForm::List, KeyFilter::Digital, 0, {}, true};
constexpr ItemInput Phone{ValueForm::Text, KeyFilter::PhoneNumber, 16, {}, true};
constexpr ItemInput Name{ValueForm::Text, KeyFilter::Text, 10, {}, true};
// An address in its edit's mask: four groups of three digits.
constexpr ItemInput Address{ValueForm::Address, KeyFilter::Digital, 15, {}, true, {}, {4, 3, '.'}};
// Logins and passwords of the GPRS access: a dot, a blank, ";" and "$" would end the token.
constexpr ItemInput Login{ValueForm::Text, std::nullopt, 32, ". ;$", true};
constexpr ItemInput ReadOnlyNumber{ValueForm::Number, KeyFilter::Digital, 0, {}, false};
constexpr ItemInput ReadOnlyText{ValueForm::Text, std::nullopt, 0, {}, false};

// The words of every row that has a parameter, in the command table's order.
constexpr RowWords Words[] = {
    {R_Zhelvin, "version", {"", ReadOnlyText}},
    {R_ks, "key", {"", {ValueForm::Text, KeyFilter::Key, 32, {}, true}}},
    {R_Password, "password", {"", {ValueForm::Text, KeyFilter::Text, 5, {}, true}}},
    {R_oa, "device_name", {"", Name}},
    {R_cm, "sim", {"mode", Number}, {"switch_delay", Digits(3)}},
    {R_ca, "send_attempts", {"", Digits(2)}},
    {R_sk, "encoding", {"", Number}},
    {R_ci, "arm_without_gprs", {"", Number}},
    {R_lf, "log_file", {"", Number}},
    {R_bv, "buzzer_volume", {"", Number}},
    {R_eb, "external_buzzer", {"", Number}},
    {R_om, "duty_period", {"", Digits(2)}},
    {R_el, "indicator", {"time", Digits(3)}},
    {R_cd, "dial_pause", {"", ReadOnlyNumber}},
    {R_la, "loop", {"name", Name}},
    {R_lm, "loop", {"mode", Number}, {"delay", Digits(3)}},
    {R_xo, "exit_delay", {"", Digits(3)}},
    {R_rm, "relay", {"mode", Number}, {"time", Digits(3)}},
    {R_br, "on_panic", {"", Number}},
    {R_sn, "phone", {"mode", Number}, {"number", Phone}},
    {R_su, "phone", {"keys", List}, {"number", Phone}},
    {R_dn, "phone", {"mode", Number}, {"number", Phone}},
    // The key's name carries its type mark; its learned code is never shown.
    {R_ua, "key", {"name", {ValueForm::KeyName, KeyFilter::Text, KeyNameLength, {}, true, KeyTypeMarks}},
     {"code", {ValueForm::Secret, std::nullopt, 0, {}, false}}},
    {R_ph, "phone", {"", Phone}},
    {R_sm, "send_mode", {"", Number}},
    // A dot of the access point is stored as a comma, so a comma cannot be kept;
    // a blank, ";" and "$" would end the token.
    {R_ga, "sim", {"apn", {ValueForm::AccessPoint, std::nullopt, 32, ", ;$", true}}},
    {R_gl, "sim", {"login", Login}},
    {R_gp, "sim", {"password", Login}},
    {R_gs, "server", {"address", Address}, {"port", Digits(5)}},
    {R_gd, "duty_period", {"first", Digits(3)}, {"second", Digits(3)}},
    {R_gt, "answer", {"wait", Digits(2)}, {"misses", Digits(2)}},
    {R_gi, "identifier", {"", {ValueForm::Identifier, KeyFilter::Hex, 14, {}, true, {}, {3, 4, '-'}}}},
    {R_gk, "key", {"", {ValueForm::KeyPart, KeyFilter::Hex, 23, {}, true, {}, {8, 2, '-'}}}},
    {R_ie, "enabled", {"", Number}},
    {R_ip, "address", {"", Address}},
    {R_cb, "balance", {"period", Digits(2)}, {"request", Phone}},
    {R_dp, "protocol", {"type", Number}, {"mode", Number}},
    {R_lc, "alarm_repeats", {"", Number}},
    {R_ds, "data_mode", {"", Number}},
    {R_es, "disarm_by_key", {"", Number}},
    {R_em, "entry_message", {"", Number}},
    {R_sg, "sms_duplication", {"", Number}},
    {R_zn, "partition", {"loops", List}},
    {R_ez, "indicator", {"partition", Number}},
    {R_rz, "relay", {"partitions", List}},
    {R_uz, "key", {"partitions", List}},
    {R_ms, "master_sim", {"", Number}},
    {R_tb, "on_tamper", {"", Number}},
    {R_ma, "mac", {"", {ValueForm::Mac, std::nullopt, 0, {}, false}}},
    {R_ct, "balance", {"threshold", Digits(3)}},
};

// A row without words (a mistake of the table above) names its items by code only.
const RowWords& WordsOf(int row) {
  // Both parameters are set to ReadOnlyText explicitly, because a default ParamWords would be
  // editable and a row missing from the table could then be changed.
  static constexpr RowWords none{R_Zhelvin, "", {"", ReadOnlyText}, {"", ReadOnlyText}};
  const auto words = std::find_if(std::begin(Words), std::end(Words), [row](const RowWords& w) { return w.row == row; });
  return words == std::end(Words) ? none : *words;
}

const ParamWords& ParamOf(const ItemAddress& item) {
  const RowWords& words = WordsOf(item.row);
  return item.param == 1 ? words.param1 : words.param2;
}

std::string_view PageWordOf(const ItemAddress& item) {
  const PageId page = PageOfInstance(item.row, item.number);
  return page == PageCount ? TextPageWord : PageWords[page];
}

// Folds only A..Z; other Windows-1251 letters must match exactly. The lengths must agree too, so a
// prefix of a name does not match it.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The nesting of the loops fixes the order of the list: row, then instance, then parameter. A
// parameter of kind PK_None yields no item, so a row with one parameter gives one item per
// instance.
std::vector<ItemAddress> MakeAllItems() {
  std::vector<ItemAddress> items;
  for (int row = 0; row < CommandCount; ++row) {
    const TParamImage& image = CommandTable[row];
    for (int position = 0; position < image.InstanceCount(); ++position)
      for (int param = 1; param <= 2; ++param)
        if (image.Param(param).kind != PK_None) items.push_back({row, image.InstanceNumber(position), param});
  }
  return items;
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to the list and its
// elements stay valid.
const std::vector<ItemAddress>& AllItems() {
  static const std::vector<ItemAddress> items = MakeAllItems();
  return items;
}

std::string ReadableItemName(const ItemAddress& item) {
  std::string name(PageWordOf(item));
  name += '.';
  name += WordsOf(item.row).object;
  if (CommandTable[item.row].HasInstanceNumbers()) name += '[' + std::to_string(item.number) + ']';
  if (const std::string_view word = ParamOf(item).word; !word.empty()) name += '.' + std::string(word);
  return name;
}

// The parameter number is written even when the row has just one, as in "xo.1". The instance
// number must follow the code directly, since ItemNamePatterns replaces it at that position.
std::string RawItemName(const ItemAddress& item) {
  const TParamImage& image = CommandTable[item.row];
  std::string name(image.code);
  if (image.HasInstanceNumbers()) name += std::to_string(item.number);
  return name + '.' + std::to_string(item.param);
}

// Builds both names of each item in turn and compares, so a lookup costs a walk through the list.
// If two items shared a name, the earlier one in AllItems order would be returned.
std::optional<ItemAddress> FindItem(std::string_view name) {
  for (const ItemAddress& item : AllItems())
    if (EqualIgnoringCase(name, ReadableItemName(item)) || EqualIgnoringCase(name, RawItemName(item))) return item;
  return std::nullopt;
}

ItemInput InputOf(const ItemAddress& item) { return ParamOf(item).input; }

ItemInput InputOf(int row, int param) { return InputOf({row, 0, param}); }

bool InputAccepts(const ItemInput& input, int code) {
  constexpr int FirstPrintable = 32;
  constexpr int Delete = 127;
  if (code < FirstPrintable || code == Delete || code > 255) return false;
  return input.filter ? KeyFilterAccepts(*input.filter, code)
                      : input.refused.find(static_cast<char>(code)) == std::string_view::npos;
}

std::vector<ItemNamePattern> ItemNamePatterns() {
  std::vector<ItemNamePattern> patterns;
  for (const ItemAddress& item : AllItems()) {
    const TParamImage& image = CommandTable[item.row];
    // One pattern for the instances of a parameter that one page edits.
    const PageId page = PageOfInstance(item.row, item.number);
    if (item.number != image.first && PageOfInstance(item.row, item.number - 1) == page) continue;
    int last = item.number;
    while (last < image.last && PageOfInstance(item.row, last + 1) == page) ++last;
    std::string readable = ReadableItemName(item);
    std::string raw = RawItemName(item);
    if (image.HasInstanceNumbers()) {
      const std::string number = std::to_string(item.number);
      readable.replace(readable.find('[' + number + ']'), number.size() + 2, "[N]");
      raw.replace(image.code.size(), number.size(), "N");
    }
    patterns.push_back({std::move(readable), std::move(raw), item.number, last, InputOf(item).editable});
  }
  return patterns;
}

}  // namespace zhelvin
