#pragma once
// Tables as spreadsheets save them: the fields separated by commas,
// semicolons or TABs, whichever the header line holds; a field in double
// quotes may hold separators, line ends and doubled quotes ("" for one);
// records end at LF or CR LF. The bytes are UTF-8 after a byte-order mark
// or when they are well-formed UTF-8, else Windows-1251, as a spreadsheet in
// a Russian locale saves them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::cli {

struct CsvRecord {
  int line;  // the line the record starts on, from 1
  std::vector<std::string> fields;  // in UTF-8
};

struct CsvTable {
  std::vector<CsvRecord> records;  // blank lines left out
  std::optional<int> unclosedQuote;  // the line of a quoted field that never closes
  // The separator: of comma, semicolon and TAB the one the header line
  // (outside quotes) holds most often, a comma when it holds none.
  char separator = ',';
};

CsvTable ParseCsv(std::string_view bytes);

}  // namespace zhelvin::cli
