/*
 * Converts between the text of a fuzz sequence and what a run needs: the bytes a window starts on,
 * a pasteable row and the parts of a step. The first word of the start, after any late mark,
 * chooses the source of the bytes. The maker takes its seed from that same text, so the row itself
 * carries what is needed to build the configuration again.
 */
#include "FuzzSequence.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/GuiTestSupport.h"
#include "format/TextBuffer.h"
#include "support/ConfigurationMaker.h"

namespace zhelvin::test::fuzz {

namespace {

constexpr std::string_view LateMark = "late ";

// The mark includes its blank, so "late maker Loops 7" becomes "maker Loops 7".
std::string WithoutLate(const std::string& start) {
  return StartsLate(start) ? start.substr(LateMark.size()) : start;
}

// The maker's kinds by name.
const std::map<std::string, std::function<std::string(ConfigurationMaker&)>>& MakerKinds() {
  static const std::map<std::string, std::function<std::string(ConfigurationMaker&)>> kinds = {
      {"PanelWide", [](ConfigurationMaker& maker) { return WriteConfigText(maker.PanelWide()); }},
      {"Loops", [](ConfigurationMaker& maker) { return WriteConfigText(maker.Loops()); }},
      {"Relays", [](ConfigurationMaker& maker) { return WriteConfigText(maker.Relays()); }},
      {"KeysAndPhones", [](ConfigurationMaker& maker) { return WriteConfigText(maker.KeysAndPhones()); }},
      {"DialPhones", [](ConfigurationMaker& maker) { return WriteConfigText(maker.DialPhones()); }},
      {"FileText", [](ConfigurationMaker& maker) { return maker.FileText(); }},
  };
  return kinds;
}

// Only the quote and the backslash are escaped; Cyrillic and other UTF-8 bytes pass through as
// they are.
std::string CEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

bool StartsLate(const std::string& start) { return start.starts_with(LateMark); }

std::string StartFileBytes(const std::string& start) {
  std::istringstream words(WithoutLate(start));
  std::string kind;
  words >> kind;
  if (kind == "maker") {
    std::string name;
    unsigned seed = 0;
    words >> name >> seed;
    ConfigurationMaker maker(seed);
    // An unknown kind throws from at(), so a mistyped row does not quietly start on the defaults.
    return MakerKinds().at(name)(maker);
  }
  if (kind == "file") {
    std::string path;
    // The rest of the line is the path, so it may hold blanks.
    std::getline(words >> std::ws, path);
    std::ifstream file(std::string(ZHELVIN_SOURCE_TREE "/") + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  if (kind == "valid") return WriteConfigText(ValidConfig());
  return {};  // "defaults": an empty file reads as the factory defaults
}

std::string RegressionRow(const Sequence& sequence) {
  std::string row = "{\"" + CEscaped(sequence.start) + "\", {";
  for (std::size_t i = 0; i < sequence.steps.size(); ++i)
    row += (i == 0 ? "\"" : ", \"") + CEscaped(sequence.steps[i]) + "\"";
  // The start "valid" with the one step "save" gives {"valid", {"save"}}, with its comma.
  return row + "}},";
}

StepWords SplitStep(const std::string& step) {
  StepWords words;
  const std::size_t first = step.find(' ');
  words.verb = step.substr(0, first);
  // A bare "save" has no blank: it is all verb, and control and value stay empty.
  if (first == std::string::npos) return words;
  const std::size_t second = step.find(' ', first + 1);
  words.control = step.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (second != std::string::npos) words.value = step.substr(second + 1);
  return words;
}

}  // namespace zhelvin::test::fuzz
