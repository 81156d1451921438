/*
 * Splits CSV text into records in one pass, adding characters to the last field of an open record
 * until a line end outside quotes, or the end of the text, closes it.
 */
#include "cli/Csv.h"

namespace zhelvin::cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(const CsvRecord& record) { return record.fields.size() == 1 && record.fields.front().empty(); }

}  // namespace

CsvTable ParseCsv(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  CsvTable table;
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
    // Counted before the quote test, so line ends inside quoted fields count too and endRecord
    // gives the next record its true line.
    if (c == '\n') ++line;
    if (quoted) {
      if (c != '"') record.fields.back() += c;
      else if (at + 1 < text.size() && text[at + 1] == '"') record.fields.back() += text[++at];
      else quoted = false;
    } else if (c == '"' && record.fields.back().empty()) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      record.fields.emplace_back();
    } else if (c == '\n') {
      endRecord();
    } else if (c != '\r' || (at + 1 < text.size() && text[at + 1] != '\n')) {
      record.fields.back() += c;
    }
  }
  // A record left open by a missing quote is not added; the records before it stay in the table.
  if (quoted) table.unclosedQuote = record.line;
  else endRecord();
  return table;
}

}  // namespace zhelvin::cli
