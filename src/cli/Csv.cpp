#include "cli/Csv.h"

#include <algorithm>
#include <array>

#include "cli/Utf8.h"

namespace zhelvin::cli {

namespace {

constexpr std::array<char, 3> Separators = {',', ';', '\t'};

bool IsBlank(const CsvRecord& record) { return record.fields.size() == 1 && record.fields.front().empty(); }

// The separator the first line holds most often outside quotes.
char SeparatorOf(std::string_view text) {
  std::array<std::size_t, Separators.size()> counts{};
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    for (std::size_t i = 0; i < Separators.size(); ++i) counts[i] += c == Separators[i];
  }
  return Separators[static_cast<std::size_t>(std::ranges::max_element(counts) - counts.begin())];
}

}  // namespace

CsvTable ParseCsv(std::string_view bytes) {
  const std::string text = TextInUtf8(bytes);
  CsvTable table;
  table.separator = SeparatorOf(text);
  int line = 1;
  CsvRecord record{line, {{}}};
  bool quoted = false;      // inside a quoted field
  bool wasQuoted = false;   // a field of the record was quoted: "" is no blank line
  const auto endRecord = [&] {
    if (!IsBlank(record) || wasQuoted) table.records.push_back(std::move(record));
    record = {line, {{}}};
    wasQuoted = false;
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n') ++line;
    if (quoted) {
      if (c != '"') record.fields.back() += c;
      else if (at + 1 < text.size() && text[at + 1] == '"') record.fields.back() += text[++at];
      else quoted = false;
    } else if (c == '"' && record.fields.back().empty()) {
      quoted = wasQuoted = true;
    } else if (c == table.separator) {
      record.fields.emplace_back();
    } else if (c == '\n') {
      endRecord();
    } else if (c != '\r' || (at + 1 < text.size() && text[at + 1] != '\n')) {
      record.fields.back() += c;
    }
  }
  if (quoted) table.unclosedQuote = record.line;
  else endRecord();
  return table;
}

}  // namespace zhelvin::cli
