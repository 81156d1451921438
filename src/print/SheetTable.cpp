/*
 * Sizes and draws a table of the sheet from its TableForm, which holds the fixed layout and the
 * functions that fetch the texts from the configuration. Rows are placed from a top and bottom
 * worked out first, and the shading goes down before rules, texts and frame so that it cannot
 * cover them. The width comes from the header alone, so a text too long for its cell is shortened.
 */
#include "print/SheetTable.h"

#include <algorithm>

namespace zhelvin {

namespace {
int TitleLines(const TableForm& table) { return table.title.empty() ? 0 : 1; }
int FooterLines(const TableForm& table) { return table.footer.label.empty() ? 0 : 1; }

// Where the cell of a text starting `at` character widths from the left edge
// ends: at the next column line, or at the table's right edge.
int CellRight(const SheetSurface& sheet, const TableForm& table, int x, int w, double at) {
  // With column lines at 2.5 and 38.5, a text at 3 ends at 38.5 and one at 39 at the right edge,
  // each less the clearance.
  int right = x + w;
  for (double column : table.columnLines)
    if (column > at) right = std::min(right, x + sheet.Columns(column));
  return right - sheet.Clearance();
}
}  // namespace

BlockSize TableSize(const SheetSurface& sheet, const TableForm& table) {
  const int lines = TitleLines(table) + 1 + table.rows + FooterLines(table);
  return {sheet.Width(table.header, TextStyle::Bold), lines * sheet.L()};
}

void DrawTable(SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int x, int y) {
  const int L = sheet.L();
  const int w = TableSize(sheet, table).width;
  const int top = y + TitleLines(table) * L;
  const int bottom = top + (table.rows + 1) * L;  // of the last data row
  // The header starts at rowTop(0); data row k, counted from 1, lies between rowTop(k) and
  // rowTop(k + 1).
  auto rowTop = [&](int k) { return top + k * L; };

  if (!table.title.empty()) sheet.Text(x, top, table.title, TextStyle::Bold);
  for (int k = 1; k <= table.rows; k += 2) sheet.Shade(x, rowTop(k), x + w, rowTop(k + 1));
  for (int k = 1; k <= table.rows; ++k) {
    if (table.rowRules == RowRules::AboveEachRow)
      sheet.Line(x, rowTop(k), x + w - 2, rowTop(k), 2);
    else
      sheet.Line(x, rowTop(k + 1), x + w - 1, rowTop(k + 1), 2);
  }
  // In this form the loop rules just the bottoms of the data rows, so the line under the header is
  // added here.
  if (table.rowRules == RowRules::UnderHeaderAndEachRow) sheet.Line(x, rowTop(1), x + w - 1, rowTop(1), 2);

  sheet.Text(x + sheet.Columns(table.headerAt), top + L, table.header, TextStyle::Bold);
  // Items run on from firstItem: with firstItem 6, row 1 shows item 6 and row 5 item 10.
  for (int k = 1; k <= table.rows; ++k)
    for (const SheetText& text : table.row(config, table.firstItem + k - 1))
      sheet.TextWithin(x + sheet.Columns(text.at), rowTop(k + 1), text.text, text.style,
                       CellRight(sheet, table, x, w, text.at));

  for (double column : table.columnLines) {
    const int cx = x + sheet.Columns(column);
    sheet.Line(cx, top, cx, bottom - table.columnLinesShort, 2);
  }
  sheet.Frame(x, top, x + w, bottom);

  if (!table.footer.label.empty()) {
    sheet.Text(x, bottom + L, table.footer.label, TextStyle::Normal);
    // Below the column lines nothing divides the line, so the value may run to the table's right
    // edge.
    sheet.TextWithin(x + sheet.Columns(table.footer.valueAt), bottom + L, table.footer.value(config), TextStyle::Bold,
                     x + w);
  }
}

}  // namespace zhelvin
