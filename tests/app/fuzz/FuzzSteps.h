#pragma once
// The steps the fuzzer takes, one row each: its verb as the sequence's text
// names it, what it works on and how often it is chosen.
#include <optional>
#include <random>
#include <span>
#include <string_view>

#include "FuzzValues.h"

namespace zhelvin::test::fuzz {

enum class StepTarget {
  Edit,     // "<verb> <edit> <value>": text entered by a way, or an up-down arrow
  Control,  // "<verb> <control> [<number>]": a tick, a radio, a combo's item, a track bar, a list row
  Window,   // "<verb> [<number>]": a tab, or a command of the window
};

struct StepVerb {
  const char* name;
  StepTarget target;
  int weight;  // how often it is chosen; 0: only as part of another step
  bool beforePages;  // may come before the pages made after the first paint
};

// An edit is made as one of these, its item chosen first; the Control verbs
// are chosen by the kind of the item's control.
inline constexpr StepVerb StepVerbs[] = {
    {"edit", StepTarget::Edit, 70, false},  // chosen, never replayed: made into one of the verbs below
    {"type", StepTarget::Edit, 0, false},
    {"shift-insert", StepTarget::Edit, 0, false},
    {"menu-paste", StepTarget::Edit, 0, false},
    {"drop", StepTarget::Edit, 0, false},
    {"input-method", StepTarget::Edit, 0, false},
    {"up", StepTarget::Edit, 0, false},
    {"down", StepTarget::Edit, 0, false},
    {"tick", StepTarget::Control, 0, false},
    {"radio", StepTarget::Control, 0, false},
    {"combo", StepTarget::Control, 0, false},
    {"slide", StepTarget::Control, 0, false},
    {"tickrow", StepTarget::Control, 0, false},
    {"pick", StepTarget::Control, 4, false},
    {"tab", StepTarget::Window, 8, true},
    {"save", StepTarget::Window, 5, true},
    {"print", StepTarget::Window, 2, true},
    {"device", StepTarget::Window, 3, true},
    {"open-cancel", StepTarget::Window, 3, true},
    {"open-saved", StepTarget::Window, 2, false},
    {"close-cancel", StepTarget::Window, 3, true},
    {"defaults", StepTarget::Window, 1, false},
    // Each steps the model back to, or forward to, the copy it held before or after the edit.
    {"undo", StepTarget::Window, 4, false},
    {"redo", StepTarget::Window, 2, false},
};

// The verbs of the entry ways, in the order of EntryWay.
inline constexpr const char* EntryVerbNames[] = {"type", "shift-insert", "menu-paste", "drop", "input-method"};
inline std::span<const char* const> EntryVerbs() { return EntryVerbNames; }

// The entry way of the verb; none for another verb.
std::optional<EntryWay> EntryWayOf(std::string_view verb);
const StepVerb* FindVerb(std::string_view name);
// A verb by weight; before the late pages are made, only one that may come then.
const StepVerb& PickVerb(std::mt19937& random, bool pagesMade);

}  // namespace zhelvin::test::fuzz
