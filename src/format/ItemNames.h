#pragma once
// The configuration's items by name, for scripts. An item is one parameter of
// one instance of one command row. It has two names: one in the words of the
// pages, "page.object[instance].parameter" ("sms.phone[3].number",
// "mode.exit_delay"), and one by the command code, "code instance.parameter"
// ("sn3.2", "xo.1"). Both are made from the command table and the page
// catalogue with one word table per row; letter case does not matter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/InputCharacters.h"

namespace zhelvin {

struct ItemAddress {
  int row;
  int number;  // the instance number
  int param;   // 1 or 2

  bool operator==(const ItemAddress&) const = default;
};

// How a value is shown and taken: a number, a list of numbers, a text as
// stored, or one of the texts the pages show in another form. A secret shows
// as asterisks, one for each of its characters.
enum class ValueForm { Number, List, Text, Address, AccessPoint, Identifier, KeyPart, KeyName, Mac, Secret };

// A text of groups that its edit's mask lays out (an address, the
// identifier, a key part): `count` groups of up to `size` characters, each
// but the first after the separator.
struct ItemGroups {
  int count = 0;  // 0: no groups
  int size = 0;
  char separator = 0;
};

// What the item's edit on its page lets in; the pages make their edits from
// it and the tool checks the values it sets against it. A text with a filter
// takes that filter's characters; one without takes any character but a
// control character and those refused.
struct ItemInput {
  ValueForm form;
  std::optional<KeyFilter> filter;
  int length = 0;               // longest text, digits of a number; 0: no edit of its own (a box, a list)
  std::string_view refused;     // characters refused besides the filter
  bool editable = true;         // no page changes it: read only
  // Type marks the name may begin with (a key's "!" and "*"), chosen on the
  // page apart from the edit: a marked name keeps the edit one character
  // shorter, so the stored name never exceeds `length`.
  std::string_view marks = {};
  ItemGroups groups = {};
};

// Whether the item's edit takes the character of this Windows-1251 code
// (-1: a character without one).
bool InputAccepts(const ItemInput& input, int code);

// Every item, row by row in the command table's order, then by instance,
// then by parameter.
const std::vector<ItemAddress>& AllItems();

std::string ReadableItemName(const ItemAddress& item);  // "sms.phone[3].number"
std::string RawItemName(const ItemAddress& item);       // "sn3.2"

// The item a readable or raw name stands for.
std::optional<ItemAddress> FindItem(std::string_view name);

ItemInput InputOf(const ItemAddress& item);
// The same for a parameter (1 or 2) of a row: every instance takes the same.
ItemInput InputOf(int row, int param);

// The names of one parameter of a command, its instance standing as N:
// "sms.phone[N].number" and "snN.2" for instances 1..9; no N for a command
// with one instance.
struct ItemNamePattern {
  std::string readable;
  std::string raw;
  int first;  // the instance numbers N stands for
  int last;
  bool editable;  // no: read only
};

// One pattern per parameter and page that edits it (the servers' row has its
// GPRS and its Ethernet servers), in the command table's order.
std::vector<ItemNamePattern> ItemNamePatterns();

}  // namespace zhelvin
