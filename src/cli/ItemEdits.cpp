/*
 * Carries an item edit from a typed name to text ready to write. LookUpItem resolves names into a
 * list, ApplyValue stores one value in the configuration and records what it then reads as, and
 * SavedText renders the document and compares those records with what the rendered text gives
 * back. The first two report through their return value, where an empty string means success;
 * SavedText writes its reason to a stream and returns an exit code. Typed text is UTF-8 and stored
 * values are Windows-1251, so messages convert only what comes from the configuration or its
 * checks.
 */
#include "cli/ItemEdits.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Suggestion.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/ItemValues.h"
#include "format/TextBuffer.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {

namespace {

// Returns the pattern unfilled; ProblemText puts in the name as %1 and the value as %2. Forms
// without a case of their own get the key part message.
const char* WrongFormPattern(ValueForm form) {
  switch (form) {
    case ValueForm::Address: return Tr("%1: '%2' is not an address of four groups of up to three digits (192.168.1.10)");
    case ValueForm::Identifier: return Tr("%1: '%2' is not an identifier of 12 hexadecimal digits (0000-0000-12AB)");
    default: return Tr("%1: '%2' is not a key part of 16 hexadecimal digits (7C-3A-E5-9D-48-B6-F2-5E)");
  }
}

// `value` is the text as typed, already UTF-8, while check.character is a Windows-1251 byte and
// has to be converted before it is shown.
std::string ProblemText(const std::string& name, std::string_view value, const ValueCheck& check) {
  const std::string low = std::to_string(check.low);
  const std::string high = std::to_string(check.high);
  switch (check.problem) {
    case ValueProblem::None: return {};
    case ValueProblem::ReadOnly: return Fill(Tr("%1 is read only: no page of the configurator changes it"), {name});
    case ValueProblem::NotANumber: return Fill(Tr("%1: '%2' is not a number (decimal digits only)"), {name, value});
    case ValueProblem::OutOfRange: return Fill(Tr("%1: %2 is out of the range %3..%4"), {name, value, low, high});
    case ValueProblem::NotAList:
      return Fill(Tr("%1: '%2' is not a list of up to 16 different numbers %3..%4 separated by commas"),
                  {name, value, low, high});
    case ValueProblem::TooLong:
      return Fill(Tr("%1: '%2' is longer than %3 characters"), {name, value, std::to_string(check.limit)});
    case ValueProblem::Character:
      return Fill(Tr("%1: the character '%2' cannot stand in this item"), {name, Cp1251ToUtf8({&check.character, 1})});
    case ValueProblem::WrongForm: return Fill(WrongFormPattern(check.form), {name, value});
  }
  // Every ValueProblem needs a case above, since ApplyValue takes an empty text to mean that the
  // value was stored.
  return {};
}

}  // namespace

// Both spellings of each item are candidates, so a slip in either one finds its neighbour.
std::string NearestItemName(std::string_view typed) {
  std::vector<std::string> names;
  for (const ItemAddress& item : AllItems()) {
    names.push_back(ReadableItemName(item));
    names.push_back(RawItemName(item));
  }
  return NearestName(typed, names);
}


// `items` grows only on success, so its indexes stay in step with the values that RunSet collects
// beside it.
std::string LookUpItem(std::string_view name, bool forSetting, std::vector<NamedItem>& items) {
  const std::optional<ItemAddress> item = FindItem(name);
  if (!item) {
    if (const std::string nearest = NearestItemName(name); !nearest.empty())
      return Fill(Tr("unknown item '%1'; did you mean '%2'?"), {name, nearest});
    return Fill(Tr("unknown item '%1': name it as 'zhelvincfg-cli get --help' tells (sms.phone[3].number or sn3.2)"),
                {name});
  }
  if (forSetting && !InputOf(*item).editable) return ProblemText(std::string(name), {}, {ValueProblem::ReadOnly});
  // Compares addresses, not names, so the readable and the raw name of one item count as the same.
  // Reading allows repeats: get prints the value once per mention.
  const auto same = std::ranges::find(items, *item, &NamedItem::item);
  if (forSetting && same != items.end()) return Fill(Tr("%1 is given twice (as %2 too)"), {name, same->name});
  items.push_back({*item, std::string(name)});
  return {};
}

std::string ApplyValue(T_Command_DEVICE& config, const NamedItem& item, std::string_view utf8Value,
                       std::vector<ChangedItem>& changed) {
  const std::optional<std::string> value = Utf8ToCp1251(utf8Value);
  if (!value) return Fill(Tr("%1: the value '%2' has a character that Windows-1251 lacks"), {item.name, utf8Value});
  // SetItemValue stores and checks in one call, so this must run before ItemValue reads the result
  // below.
  if (std::string problem = ProblemText(item.name, utf8Value, SetItemValue(config, item.item, *value));
      !problem.empty())
    return problem;
  // Records the value as the configuration shows it, not as typed, so that a mere difference in
  // spelling is not mistaken for a loss in SavedText.
  changed.push_back({item, ItemValue(config, item.item)});
  return {};
}

// `text` is filled before any check and stays filled on failure, so a caller must look at the exit
// code before using it. noCheck skips the rules only; the comparison after them still runs.
int SavedText(const ConfigDocument& document, const std::vector<ChangedItem>& changed, bool noCheck,
              const std::string& where, std::string& text, std::ostream& err) {
  text = document.TextToSave();
  const std::vector<BrokenRule> broken = noCheck ? std::vector<BrokenRule>{} : ListBrokenRules(document.SavedForm());
  if (!broken.empty()) {
    err << where << Tr("a rule of the panel is broken; nothing is written (--no-check writes it all the same):") << '\n';
    for (const BrokenRule& rule : broken)
      err << Cp1251ToUtf8(rule.page) << '\t' << rule.item << '\t' << Cp1251ToUtf8(rule.error) << '\t'
          << Cp1251ToUtf8(rule.recommendation) << '\n';
    return ExitRulesBroken;
  }
  // Parses the very text to be written. If an item was recorded as '2' and reads back as '1', the
  // first such difference ends the command.
  const T_Command_DEVICE readBack = ReadConfigText(text);
  for (const ChangedItem& change : changed)
    if (const std::string kept = ItemValue(readBack, change.item.item); kept != change.shown) {
      err << where
          << Fill(Tr("%1: '%2' is saved as '%3' (the configurator stores it so); nothing is written"),
                  {change.item.name, Cp1251ToUtf8(change.shown), Cp1251ToUtf8(kept)})
          << '\n';
      return ExitUsage;
    }
  return ExitOk;
}

std::string NoEncipheredOutput(const std::string& file) {
  return Fill(Tr("cannot write '%1': a .cry file opens as enciphered, and the tool writes plain texts only; "
              "give a name ending in .ini or .gsm"),
              {file});
}

}  // namespace zhelvin::cli
