#pragma once
// The one form every table of the sheet shares, and its drawing. A table is
// a header row (its header text gives the table's width) over numbered data
// rows, odd rows shaded, ruled between the rows and between the columns and
// framed; it may have a title above it and a line below it.
#include <array>
#include <string_view>
#include <vector>

#include "model/CommandDevice.h"
#include "print/SheetSurface.h"
#include "print/SheetText.h"

namespace zhelvin {

enum class RowRules {
  AboveEachRow,           // over every data row, 2 units short of the right edge
  UnderHeaderAndEachRow,  // under the header and under every data row, 1 unit short
};

// The line below a table: a label and its value in bold.
struct TableFooter {
  std::string_view label;
  double valueAt;  // character widths from the table's left edge
  std::string (*value)(const T_Command_DEVICE& config);
};

// A column of names that takes the room its row of blocks leaves on the
// page, as far as its longest name needs: everything right of it moves
// right by as much, the end of the header included.
struct NameColumn {
  double at = 0;                // character widths from the left edge; 0: the table has none
  std::string_view headerRest;  // the end of the header that stands right of the column
};

struct TableForm {
  std::string_view title;   // bold over the table; empty: none, the table starts at the block's top
  std::string_view header;  // bold
  double headerAt;          // character widths from the left edge
  int firstItem;            // the item (loop, key, ...) of the first data row
  int rows;
  RowRules rowRules;
  std::array<double, 2> columnLines;  // character widths from the left edge
  int columnLinesShort;               // the column lines end this many units above the last row's bottom
  // The texts of the data row of one item; their bottom is the row's bottom.
  std::vector<SheetText> (*row)(const T_Command_DEVICE& config, int item);
  TableFooter footer;  // label empty: none
  NameColumn names;
};

// The table's size with its name column widened by `growth` sheet units.
BlockSize TableSize(const SheetSurface& sheet, const TableForm& table, int growth = 0);
// How far the name column must widen for the longest name of the table to
// fit, at most `room` sheet units (nothing for a table without one).
int NameGrowth(const SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int room);
void DrawTable(SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int x, int y,
               int growth = 0);

}  // namespace zhelvin
