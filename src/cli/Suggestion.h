#pragma once
// "Did you mean": the known name nearest to a mistyped one.
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::cli {

// The name of `known` that the typed one is likeliest a slip of: the nearest
// by letters left out, added, changed or swapped with their neighbour,
// letter case ignored, when it is near enough (two slips, or one in a short
// name); empty when none is.
std::string NearestName(std::string_view typed, const std::vector<std::string>& known);

}  // namespace zhelvin::cli
