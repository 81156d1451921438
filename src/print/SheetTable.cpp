#include "print/SheetTable.h"

#include <algorithm>

namespace zhelvin {

namespace {
int TitleLines(const TableForm& table) { return table.title.empty() ? 0 : 1; }
int FooterLines(const TableForm& table) { return table.footer.label.empty() ? 0 : 1; }

// Where a position given in character widths from the left edge lies, in
// sheet units from it: what stands right of the name column moves by its growth.
int Place(const SheetSurface& sheet, const TableForm& table, double at, int growth) {
  const bool moved = table.names.at != 0 && at > table.names.at;
  return sheet.Columns(at) + (moved ? growth : 0);
}

// Where the cell of a text starting `at` character widths from the left edge
// ends: at the next column line, or at the table's right edge.
int CellRight(const SheetSurface& sheet, const TableForm& table, int x, int w, double at, int growth) {
  int right = x + w;
  for (double column : table.columnLines)
    if (column > at) right = std::min(right, x + Place(sheet, table, column, growth));
  return right - sheet.Clearance();
}
}  // namespace

BlockSize TableSize(const SheetSurface& sheet, const TableForm& table, int growth) {
  const int lines = TitleLines(table) + 1 + table.rows + FooterLines(table);
  return {sheet.Width(table.header, TextStyle::Bold) + growth, lines * sheet.L()};
}

int NameGrowth(const SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int room) {
  if (table.names.at == 0) return 0;
  const int w = TableSize(sheet, table).width;
  const int cell = CellRight(sheet, table, 0, w, table.names.at, 0) - sheet.Columns(table.names.at);
  int need = 0;
  for (int k = 1; k <= table.rows; ++k)
    for (const SheetText& text : table.row(config, table.firstItem + k - 1))
      if (text.at == table.names.at) need = std::max(need, sheet.Width(text.text, text.style) - cell);
  return std::clamp(need, 0, std::max(room, 0));
}

void DrawTable(SheetSurface& sheet, const T_Command_DEVICE& config, const TableForm& table, int x, int y,
               int growth) {
  const int L = sheet.L();
  const int w = TableSize(sheet, table, growth).width;
  const int top = y + TitleLines(table) * L;
  const int bottom = top + (table.rows + 1) * L;  // of the last data row
  auto rowTop = [&](int k) { return top + k * L; };

  if (!table.title.empty()) sheet.Text(x, top, table.title, TextStyle::Bold);
  for (int k = 1; k <= table.rows; k += 2) sheet.Shade(x, rowTop(k), x + w, rowTop(k + 1));
  for (int k = 1; k <= table.rows; ++k) {
    if (table.rowRules == RowRules::AboveEachRow)
      sheet.Line(x, rowTop(k), x + w - 2, rowTop(k), 2);
    else
      sheet.Line(x, rowTop(k + 1), x + w - 1, rowTop(k + 1), 2);
  }
  if (table.rowRules == RowRules::UnderHeaderAndEachRow) sheet.Line(x, rowTop(1), x + w - 1, rowTop(1), 2);

  const int headerX = x + sheet.Columns(table.headerAt);
  if (growth == 0 || table.names.headerRest.empty()) {
    sheet.Text(headerX, top + L, table.header, TextStyle::Bold);
  } else {
    const std::string_view start = table.header.substr(0, table.header.size() - table.names.headerRest.size());
    sheet.Text(headerX, top + L, start, TextStyle::Bold);
    sheet.Text(headerX + sheet.Width(start, TextStyle::Bold) + growth, top + L, table.names.headerRest,
               TextStyle::Bold);
  }
  for (int k = 1; k <= table.rows; ++k)
    for (const SheetText& text : table.row(config, table.firstItem + k - 1))
      sheet.TextWithin(x + Place(sheet, table, text.at, growth), rowTop(k + 1), text.text, text.style,
                       CellRight(sheet, table, x, w, text.at, growth));

  for (double column : table.columnLines) {
    const int cx = x + Place(sheet, table, column, growth);
    sheet.Line(cx, top, cx, bottom - table.columnLinesShort, 2);
  }
  sheet.Frame(x, top, x + w, bottom);

  if (!table.footer.label.empty()) {
    sheet.Text(x, bottom + L, table.footer.label, TextStyle::Normal);
    sheet.TextWithin(x + sheet.Columns(table.footer.valueAt), bottom + L, table.footer.value(config), TextStyle::Bold,
                     x + w);
  }
}

}  // namespace zhelvin
