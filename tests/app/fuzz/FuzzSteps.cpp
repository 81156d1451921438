/*
 * Looks verbs up in the header's tables and draws one by weight.
 */
#include "FuzzSteps.h"

#include <algorithm>
#include <iterator>

namespace zhelvin::test::fuzz {

std::optional<EntryWay> EntryWayOf(std::string_view verb) {
  const auto found = std::find(std::begin(EntryVerbNames), std::end(EntryVerbNames), verb);
  if (found == std::end(EntryVerbNames)) return std::nullopt;
  // The position is cast to the enumerator, so both lists must keep one order.
  return static_cast<EntryWay>(std::distance(std::begin(EntryVerbNames), found));
}

const StepVerb* FindVerb(std::string_view name) {
  for (const StepVerb& verb : StepVerbs)
    if (name == verb.name) return &verb;
  return nullptr;
}

const StepVerb& PickVerb(std::mt19937& random, bool pagesMade) {
  int total = 0;
  for (const StepVerb& verb : StepVerbs)
    if (pagesMade || verb.beforePages) total += verb.weight;
  // Before the pages are made the weights add up to 24; a draw of 9 passes tab's 8, leaves 1 and
  // lands on save.
  int at = std::uniform_int_distribution<int>(0, total - 1)(random);
  for (const StepVerb& verb : StepVerbs) {
    if (!pagesMade && !verb.beforePages) continue;
    if (at < verb.weight) return verb;
    at -= verb.weight;
  }
  return StepVerbs[0];
}

}  // namespace zhelvin::test::fuzz
