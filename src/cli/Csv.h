#pragma once
// Comma-separated values as spreadsheets write them: a field in double quotes
// may hold commas, line ends and doubled quotes ("" for one); records end at
// LF or CR LF; a byte-order mark at the start is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::cli {

struct CsvRecord {
  int line;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRecord> records;  // blank lines left out
  std::optional<int> unclosedQuote;  // the line of a quoted field that never closes
};

CsvTable ParseCsv(std::string_view text);

}  // namespace zhelvin::cli
