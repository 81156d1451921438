#include "format/ItemValues.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "format/ShownForms.h"
#include "format/TextHelpers.h"
#include "model/CommandTable.h"

namespace zhelvin {

namespace {

const TParamInfo& ParamInfo(const ItemAddress& item) { return CommandTable[item.row].Param(item.param); }

// Decimal digits only, no sign, within int.
std::optional<int> ParseNumber(std::string_view text) {
  // The digit test comes first because from_chars would accept a leading minus. Leading zeros
  // pass, so "007" gives 7.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A digit run too large for int ends here, and SetNumber reports it as NotANumber.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ValueCheck Problem(ValueProblem problem) { return {.problem = problem}; }

// The first character the item's edit would not let in.
std::optional<char> RefusedCharacter(const ItemInput& input, std::string_view value) {
  for (const char c : value)
    if (!InputAccepts(input, static_cast<unsigned char>(c))) return c;
  return std::nullopt;
}

// A forbidden character is reported before excess length. A limit of 0 means no limit, and a value
// of exactly limit characters passes.
ValueCheck CheckText(const ItemInput& input, std::string_view value, int limit) {
  if (const auto refused = RefusedCharacter(input, value)) return {.problem = ValueProblem::Character, .character = *refused};
  if (limit > 0 && value.size() > static_cast<std::size_t>(limit)) return {.problem = ValueProblem::TooLong, .limit = limit};
  return {};
}

// Groups of 1..`group` characters of `allowed`, `count` of them, separated by
// one of `separators`.
bool HasGroups(std::string_view text, std::string_view allowed, std::string_view separators, int count, int group) {
  int groups = 0;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && separators.find(text[at]) == std::string_view::npos) {
      if (allowed.find(text[at]) == std::string_view::npos) return false;
      continue;
    }
    const std::size_t size = at - start;
    if (size == 0 || size > static_cast<std::size_t>(group)) return false;
    ++groups;
    start = at + 1;
  }
  return groups == count;
}

// Hexadecimal digits filling the groups, bare or in the groups with their separators.
bool IsHexGroups(std::string_view text, const ItemGroups& groups) {
  constexpr std::string_view hex = "0123456789ABCDEFabcdef";
  const int digits = groups.count * groups.size;
  const auto size = static_cast<std::size_t>(digits);
  return (text.size() == size && HasGroups(text, hex, "", 1, digits)) ||
         (text.size() == size + groups.count - 1 &&
          HasGroups(text, hex, std::string_view(&groups.separator, 1), groups.count, groups.size));
}

ValueCheck SetNumber(T_Command_DEVICE& config, const ItemAddress& item, std::string_view value) {
  const std::optional<int> number = ParseNumber(value);
  if (!number) return Problem(ValueProblem::NotANumber);
  if (const int digits = InputOf(item).length; digits > 0 && value.size() > static_cast<std::size_t>(digits))
    return {.problem = ValueProblem::TooLong, .limit = digits};
  const auto [low, high] = ItemRange(item);
  if (*number < low || *number > high) return {.problem = ValueProblem::OutOfRange, .low = low, .high = high};
  config.SetValue(item.row, item.number, item.param, *number);
  return {};
}

ValueCheck SetList(T_Command_DEVICE& config, const ItemAddress& item, std::string_view value) {
  const auto [low, high] = ItemRange(item);
  const ValueCheck notAList{.problem = ValueProblem::NotAList, .low = low, .high = high};
  std::vector<int> entries;
  // An empty value skips the loop and clears the list. The condition uses <= so that a trailing
  // comma is seen: in "1," start becomes 2, the size, and the empty entry there is refused.
  for (std::size_t start = 0; !value.empty() && start <= value.size();) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    const std::optional<int> entry = ParseNumber(value.substr(start, comma - start));
    // Duplicates are compared as numbers, so "1,01" is refused too.
    if (!entry || *entry < low || *entry > high || std::ranges::count(entries, *entry) > 0) return notAList;
    entries.push_back(*entry);
    start = comma + 1;
  }
  if (entries.size() > T_Command::ListSize) return notAList;
  T_Command& instance = config.At(item.row, item.number);
  // Slots past the last entry are set to 0, so nothing of a longer earlier list remains: "3,1"
  // stores 3 and 1, zeros after them, and a count of 2.
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    instance.SetListItem(entry, entry <= static_cast<int>(entries.size()) ? entries[entry - 1] : 0);
  instance.SetListCount(static_cast<int>(entries.size()));
  return {};
}

// A key's name: its type mark ("!" duress, "*" patrol) and then the alias,
// which a marked key keeps one character shorter.
ValueCheck CheckKeyName(const ItemInput& input, std::string_view value) {
  const bool marked = !value.empty() && input.marks.find(value.front()) != std::string_view::npos;
  return CheckText(input, marked ? value.substr(1) : value, marked ? input.length - 1 : input.length);
}

ValueCheck SetText(T_Command_DEVICE& config, const ItemAddress& item, std::string_view value) {
  const ItemInput input = InputOf(item);
  const auto wrongForm = [&] { return ValueCheck{.problem = ValueProblem::WrongForm, .form = input.form}; };
  std::string stored(value);
  switch (input.form) {
    case ValueForm::Address:
      // Separated as shown or as stored.
      if (!HasGroups(value, "0123456789", ".,", input.groups.count, input.groups.size)) return wrongForm();
      stored = StoredAddress(value);
      break;
    case ValueForm::Identifier:
      if (!IsHexGroups(value, input.groups)) return wrongForm();
      stored = UpperCaseLatin(StoredIdentifier(value));
      break;
    case ValueForm::KeyPart:
      if (!IsHexGroups(value, input.groups)) return wrongForm();
      stored = UpperCaseLatin(StoredKeyPart(value));
      break;
    case ValueForm::KeyName:
      if (const ValueCheck check = CheckKeyName(input, value); check.problem != ValueProblem::None) return check;
      break;
    case ValueForm::AccessPoint:
      if (const ValueCheck check = CheckText(input, value, input.length); check.problem != ValueProblem::None)
        return check;
      stored = StoredAccessPoint(value);
      break;
    default:
      if (const ValueCheck check = CheckText(input, value, input.length); check.problem != ValueProblem::None)
        return check;
  }
  config.SetText(item.row, item.number, item.param, std::move(stored));
  return {};
}

// Empty slots are skipped wherever they stand, so 3, 0, 7 reads "3,7".
std::string ListValue(const T_Command& instance) {
  std::string text;
  for (int entry = 1; entry <= T_Command::ListSize; ++entry)
    if (const int number = instance.GetListItem(entry); number != 0)
      text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

}  // namespace

std::pair<int, int> ItemRange(const ItemAddress& item) {
  const TParamInfo& info = ParamInfo(item);
  // A list's range is not widened to the default, and its lower end is at least 1 because 0 marks
  // an empty slot.
  if (info.kind == PK_List) return {std::max(info.min, 1), info.max};
  // With min 1, max 5 and default 0 this gives 0..5, so the default can be entered again after a
  // change.
  return {std::min(info.min, info.def), std::max(info.max, info.def)};
}

std::string ItemValue(const T_Command_DEVICE& config, const ItemAddress& item) {
  const T_Command& instance = config.At(item.row, item.number);
  const std::string& text = instance.GetText(item.param);
  switch (InputOf(item).form) {
    case ValueForm::Number: return std::to_string(instance.GetValue(item.param));
    case ValueForm::List: return ListValue(instance);
    case ValueForm::Address: return ShownAddress(text);
    case ValueForm::AccessPoint: return ShownAccessPoint(text);
    case ValueForm::Identifier: return ShownIdentifier(text);
    case ValueForm::KeyPart: return ShownKeyPart(text);
    case ValueForm::Mac: return ShownMac(text);
    // Only the length of the stored text shows through.
    case ValueForm::Secret: return std::string(text.size(), '*');
    case ValueForm::Text:
    case ValueForm::KeyName: return text;
  }
  return text;
}

ValueCheck SetItemValue(T_Command_DEVICE& config, const ItemAddress& item, std::string_view value) {
  const ItemInput input = InputOf(item);
  // This test must come before the dispatch: Mac and Secret items would otherwise reach the
  // default branch of SetText and be stored as plain text.
  if (!input.editable) return Problem(ValueProblem::ReadOnly);
  switch (input.form) {
    case ValueForm::Number: return SetNumber(config, item, value);
    case ValueForm::List: return SetList(config, item, value);
    default: return SetText(config, item, value);
  }
}

}  // namespace zhelvin
