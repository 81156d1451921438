/*
 * Shows a list of differences as a read-only table and serves both as a question and as a plain
 * view. The constructor makes the buttons for both uses, and SetDifferences fills the rows and
 * shows only the buttons that fit. FormShow reads that choice back from whether B_Refuse is
 * hidden, so SetDifferences has to run before the dialog is shown.
 */
#include "dialogs/FormCompare.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "dialogs/ModalRunner.h"
#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ClientWidth = 780;
constexpr int ClientHeight = 480;
constexpr int ButtonTop = 428;
constexpr int ButtonWidth = 200;
constexpr int ButtonHeight = 41;
// The table is 764 wide; these two columns take 400 of it, and the value columns share the rest.
constexpr int PageColumnWidth = 110;
constexpr int ItemColumnWidth = 290;

// The order must match the header labels given in SetDifferences; ColumnCount, being last, is the
// number of columns.
enum Column { ColumnPage, ColumnItem, ColumnFirst, ColumnSecond, ColumnCount };

// Pictures and captions go in step, and their places counted from one are the numbers the
// constructor passes to AddButton: 1 refuses, 2 writes, 3 closes.
GlyphSet CompareGlyphs() {
  return {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check), DialogPicture(DialogGlyph::Cross)},
          {"Отказаться"_w, "Записать"_w, "Закрыть"_w}};
}

// The cell has no owner until setItem hands it to the table, so each result must be put in a row.
QTableWidgetItem* Cell(const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  cell->setToolTip(text);  // a long line is cut at the column's edge
  return cell;
}

// The item column: the item, or for a line not taken as written its number and why.
QString ItemText(const ConfigDifference& difference) {
  // A zero text marks a difference between items; otherwise the row is about one line, and text
  // tells whose: 1 for the first configuration, 2 for the second.
  if (difference.text == 0) return FromWin1251(difference.item);
  return FromWin1251("строка "_w) + QString::number(difference.line) + QStringLiteral(": ") +
         FromWin1251(ReadNoteReason(difference.kind));
}

// A value column; a line not taken as written that sets no item has nothing
// on the other side: a write removes it.
QString LineText(const std::string& line, bool missing, bool ask) {
  // Only the side that has no line gets a phrase, and ask picks it: the line will be removed
  // before a write, or is simply absent in a view.
  if (!missing) return FromWin1251(line);
  return FromWin1251(ask ? "строка будет удалена"_w : "строки нет"_w);
}

}  // namespace

TFormCompare::TFormCompare(QWidget* parent)
    : TGlyphDialog(parent, CompareGlyphs(),
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormCompare"));
  setWindowTitle(FromWin1251("Сравнение конфигураций"_w));
  setFixedSize(ClientWidth, ClientHeight);
  L_Heading = new QLabel(this);
  L_Heading->setObjectName(QStringLiteral("L_Heading"));
  L_Heading->setGeometry(8, 8, ClientWidth - 16, 44);
  L_Heading->setFont(ArialFont(17, Bold | Italic));
  L_Heading->setWordWrap(true);
  SetTextColour(L_Heading, QColor(CaptionMaroon));

  TableDifferences = new QTableWidget(0, ColumnCount, this);
  TableDifferences->setObjectName(QStringLiteral("TableDifferences"));
  TableDifferences->setGeometry(8, 58, ClientWidth - 16, ButtonTop - 58 - 12);
  TableDifferences->setFont(ArialFont(13));
  TableDifferences->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableDifferences->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableDifferences->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows have a fixed height for a single line, so long text is cut with an ellipsis and can be
  // read whole in the cell's tooltip.
  TableDifferences->setWordWrap(false);
  TableDifferences->setTextElideMode(Qt::ElideRight);
  TableDifferences->setAlternatingRowColors(true);
  TableDifferences->verticalHeader()->hide();
  TableDifferences->verticalHeader()->setDefaultSectionSize(22);
  QHeaderView* header = TableDifferences->horizontalHeader();
  // This sets every column, so it must come before the two calls that make the value columns
  // stretch, or it would undo them.
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(ColumnFirst, QHeaderView::Stretch);
  header->setSectionResizeMode(ColumnSecond, QHeaderView::Stretch);
  header->resizeSection(ColumnPage, PageColumnWidth);
  header->resizeSection(ColumnItem, ItemColumnWidth);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Refusing and closing both answer ModalCancel, so a caller needs to look only for ModalOk.
  B_Refuse = AddButton("B_Refuse", 1, ModalCancel, QRect(48, ButtonTop, ButtonWidth, ButtonHeight));
  B_Write = AddButton("B_Write", 2, ModalOk, QRect(ClientWidth - 48 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight));
  B_Close = AddButton("B_Close", 3, ModalCancel,
                      QRect((ClientWidth - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight));
}

void TFormCompare::SetDifferences(const std::vector<ConfigDifference>& differences, std::string_view heading,
                                  std::string_view firstCaption, std::string_view secondCaption, bool ask) {
  L_Heading->setText(FromWin1251(heading));
  TableDifferences->setHorizontalHeaderLabels({FromWin1251("Страница"_w), FromWin1251("Параметр"_w),
                                               FromWin1251(firstCaption), FromWin1251(secondCaption)});
  // Drops surplus rows of an earlier filling; the loop below replaces every cell of those that
  // remain. An empty list leaves just the header.
  TableDifferences->setRowCount(static_cast<int>(differences.size()));
  for (int row = 0; row < TableDifferences->rowCount(); ++row) {
    const ConfigDifference& difference = differences[static_cast<std::size_t>(row)];
    TableDifferences->setItem(row, ColumnPage, Cell(FromWin1251(difference.page)));
    // True for a line that sets no item. With text 1, the first column shows the line and the
    // second the phrase from LineText; with text 2 it is the other way round.
    const bool noInstance = difference.text != 0 && difference.item.empty();
    TableDifferences->setItem(row, ColumnItem, Cell(ItemText(difference)));
    // An item shows its values; a line, or an instance moved as a whole, its lines.
    const bool values = difference.address.param != 0;
    TableDifferences->setItem(row, ColumnFirst,
                              Cell(values ? FromWin1251(difference.shownBefore)
                                          : LineText(difference.before, noInstance && difference.text == 2, ask)));
    TableDifferences->setItem(row, ColumnSecond,
                              Cell(values ? FromWin1251(difference.shownAfter)
                                          : LineText(difference.after, noInstance && difference.text == 1, ask)));
  }
  // An earlier list may have been left scrolled down.
  TableDifferences->scrollToTop();
  B_Write->setVisible(ask);
  B_Refuse->setVisible(ask);
  B_Close->setVisible(!ask);
  // The cancel role has to move along with the visibility, so that it falls to a button the user
  // can see.
  SetCancelButton(ask ? B_Refuse : B_Close);
}

void TFormCompare::FormShow() {
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  // Writing is never the answer of a key pressed without looking.
  TGlyphButton* safe = B_Refuse->isHidden() ? B_Close : B_Refuse;
  // The choice above asks isHidden and not isVisible, because a child of a window not yet on
  // screen counts as not visible even when it was never hidden.
  safe->setDefault(true);
  safe->setFocus(Qt::OtherFocusReason);
}

}  // namespace zhelvin
