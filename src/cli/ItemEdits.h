#pragma once
// What get, set and template share: items looked up by name, values taken
// from the terminal's UTF-8 and checked, the panel's rules after the change,
// and the messages of each, through Tr.
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "format/ConfigDocument.h"
#include "format/ItemNames.h"
#include "model/CommandDevice.h"

namespace zhelvin::cli {

// One item and its name as given.
struct NamedItem {
  ItemAddress item;
  std::string name;
};

// Adds the item of that name to `items`. For setting, an item given twice
// (by either name) and one that no page changes are refused. Empty when it
// is found, else the message.
std::string LookUpItem(std::string_view name, bool forSetting, std::vector<NamedItem>& items);

// An item changed, and its value then, as get prints it (Windows-1251).
struct ChangedItem {
  NamedItem item;
  std::string shown;
};

// Converts a value typed in UTF-8 and stores it, adding it to `changed`.
// Empty when stored, else the message.
std::string ApplyValue(T_Command_DEVICE& config, const NamedItem& item, std::string_view utf8Value,
                       std::vector<ChangedItem>& changed);

// The text the document saves of its changed configuration, when every changed
// item reads back from it as it was given (saving may store a value
// otherwise: GPRS use as 1, a free dialling phone without its number) and,
// unless noCheck, the panel's rules pass. Else the exit code, after the
// reason on err, each line starting with `where`.
int SavedText(const ConfigDocument& document, const std::vector<ChangedItem>& changed, bool noCheck,
              const std::string& where, std::string& text, std::ostream& err);

// The item name, readable or raw, that the typed one is likeliest a slip of;
// empty when none is near.
std::string NearestItemName(std::string_view typed);

// The text of the message that the tool writes an enciphered file nowhere.
std::string NoEncipheredOutput(const std::string& file);

}  // namespace zhelvin::cli
