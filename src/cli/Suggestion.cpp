/*
 * Finds the known name with the fewest slips from a typed one, by comparing lower-cased copies and
 * returning the name as the list spells it.
 */
#include "cli/Suggestion.h"

#include <algorithm>
#include <cctype>

namespace zhelvin::cli {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The number of slips between two names: characters left out, added or
// changed, and neighbours swapped.
std::size_t Slips(const std::string& a, const std::string& b) {
  // d[i][j] holds the fewest slips between the first i characters of a and the first j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // A swap counts once: fomrat against format gives 1, not 2 for two changed letters.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(std::string_view typed, const std::vector<std::string>& known) {
  const std::string lower = Lower(typed);
  const std::size_t allowed = lower.size() <= 4 ? 1 : 2;
  std::string nearest;
  // Starting one above the allowed number lets the strict comparison enforce the limit, and a tie
  // keeps the earlier name.
  std::size_t fewest = allowed + 1;
  for (const std::string& name : known)
    if (const std::size_t slips = Slips(lower, Lower(name)); slips < fewest) {
      fewest = slips;
      nearest = name;
    }
  return nearest;
}

}  // namespace zhelvin::cli
