#pragma once
// What get, set and template share: items looked up by name, values taken
// from the terminal's UTF-8 and checked, the panel's rules after the change,
// and the messages of each, through Tr.
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "format/ItemNames.h"
#include "model/CommandDevice.h"

namespace zhelvin::cli {

// The translated pattern with %1, %2, ... replaced by the arguments, in one
// pass, so that an argument holding "%2" stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// One item and its name as given.
struct NamedItem {
  ItemAddress item;
  std::string name;
};

// The item of that name; an item given twice (by either name) or one set
// that no page changes is refused. Empty when it is found, else the message.
std::string LookUpItem(std::string_view name, bool forSetting, std::vector<NamedItem>& items);

// Converts a value typed in UTF-8 and stores it. Empty when stored, else the message.
std::string ApplyValue(T_Command_DEVICE& config, const NamedItem& item, std::string_view utf8Value);

// Puts the configuration in its saved form and checks the panel's rules
// unless told not to. Yes when it may be written; else the broken rules
// follow `heading` on err, one line each as check prints them.
bool ReadyToWrite(T_Command_DEVICE& config, bool noCheck, const std::string& heading, std::ostream& err);

// The text of the message that the tool writes an enciphered file nowhere.
std::string NoEncipheredOutput(const std::string& file);

}  // namespace zhelvin::cli
