/*
 * Narrows a list of settings as the user types and gives back the index of the chosen one. The
 * table holds one row per entry, and a search hides rows instead of removing them, so a row number
 * stays an index into entries_ and into the vector the caller passed. SetEntries fills the rows
 * and runs Search, and typing runs it again. Search selects the first hit, if there is one, and
 * Chosen reads the answer back from the table's selection.
 */
#include "dialogs/FormFindSetting.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "dialogs/ModalRunner.h"
#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/LabelClick.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ClientWidth = 620;
constexpr int ClientHeight = 400;
constexpr int ButtonTop = 348;
constexpr int ButtonWidth = 200;
constexpr int ButtonHeight = 41;
constexpr int PageColumnWidth = 120;
// The value column has no width here: it stretches over what the other two leave.
constexpr int LabelColumnWidth = 300;

enum Column { ColumnPage, ColumnLabel, ColumnValue, ColumnCount };

GlyphSet FindGlyphs() {
  return {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check)}, {"Отказаться"_w, "Перейти"_w}};
}

QTableWidgetItem* Cell(const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  // The table does not wrap words, so the tooltip shows a text that its column cuts off.
  cell->setToolTip(text);
  return cell;
}

}  // namespace

TFormFindSetting::TFormFindSetting(QWidget* parent)
    : TGlyphDialog(parent, FindGlyphs(),
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormFindSetting"));
  setWindowTitle(FromWin1251("Поиск параметра"_w));
  setFixedSize(ClientWidth, ClientHeight);

  E_Find = new QLineEdit(this);
  E_Find->setObjectName(QStringLiteral("E_Find"));
  E_Find->setGeometry(8, 34, ClientWidth - 16, 28);
  E_Find->setFont(ArialFont(17, Bold));
  E_Find->installEventFilter(this);
  auto* caption = new QLabel(FromWin1251("Часть названия параметра, страницы или имени в файле:"_w), this);
  caption->setObjectName(QStringLiteral("L_Find"));
  caption->setGeometry(8, 8, ClientWidth - 16, 22);
  caption->setFont(ArialFont(17, Bold | Italic));
  SetTextColour(caption, QColor(CaptionMaroon));
  BindLabel(caption, E_Find);

  TableFound = new QTableWidget(0, ColumnCount, this);
  TableFound->setObjectName(QStringLiteral("TableFound"));
  TableFound->setGeometry(8, 70, ClientWidth - 16, ButtonTop - 70 - 12);
  TableFound->setFont(ArialFont(13));
  TableFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableFound->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableFound->setSelectionMode(QAbstractItemView::SingleSelection);
  TableFound->setWordWrap(false);
  TableFound->setTabKeyNavigation(false);
  TableFound->verticalHeader()->hide();
  TableFound->verticalHeader()->setDefaultSectionSize(22);
  TableFound->setHorizontalHeaderLabels(
      {FromWin1251("Страница"_w), FromWin1251("Параметр"_w), FromWin1251("Значение"_w)});
  QHeaderView* header = TableFound->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  // Has to follow the call for all sections, which would otherwise set this column back to Fixed.
  header->setSectionResizeMode(ColumnValue, QHeaderView::Stretch);
  header->resizeSection(ColumnPage, PageColumnWidth);
  header->resizeSection(ColumnLabel, LabelColumnWidth);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  B_Cancel = AddButton("B_Cancel", 1, ModalCancel, QRect(48, ButtonTop, ButtonWidth, ButtonHeight));
  B_Goto = AddButton("B_Goto", 2, ModalOk, QRect(ClientWidth - 48 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight));
  B_Goto->setDefault(true);
  SetCancelButton(B_Cancel);

  connect(E_Find, &QLineEdit::textChanged, this, &TFormFindSetting::Search);
  connect(TableFound, &QTableWidget::itemSelectionChanged, this,
          [this] { B_Goto->setEnabled(Chosen() >= 0); });
  connect(TableFound, &QTableWidget::itemDoubleClicked, this, [this] {
    if (Chosen() >= 0) done(ModalOk);
  });
}

void TFormFindSetting::SetEntries(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  // The rows must exist before setItem, which has no place for a cell beyond them. A cell left
  // from an earlier call is deleted by the table when a new one takes its place.
  TableFound->setRowCount(static_cast<int>(entries_.size()));
  for (int row = 0; row < TableFound->rowCount(); ++row) {
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    TableFound->setItem(row, ColumnPage, Cell(entry.page));
    TableFound->setItem(row, ColumnLabel, Cell(entry.label));
    TableFound->setItem(row, ColumnValue, Cell(entry.value));
  }
  // The edit keeps its text, so textChanged does not fire here; without this call the new rows
  // would keep the hidden state worked out for the old ones.
  Search();
}

int TFormFindSetting::Chosen() const {
  const QList<QTableWidgetItem*> selected = TableFound->selectedItems();
  // Selection goes by whole rows, one at a time, so any selected item gives the row. A selected
  // row that is hidden counts as no choice.
  if (selected.isEmpty() || TableFound->isRowHidden(selected.front()->row())) return -1;
  return selected.front()->row();
}

void TFormFindSetting::Search() {
  // Trims the ends and makes one space of each run of white space, so "  zone   delay " is
  // searched as "zone delay". When nothing is left, no row holds and the list stays blank.
  const QString typed = E_Find->text().simplified();
  TableFound->clearSelection();
  int first = -1;
  for (int row = 0; row < TableFound->rowCount(); ++row) {
    const Entry& entry = entries_[static_cast<std::size_t>(row)];
    const bool holds = !typed.isEmpty() && (entry.label.contains(typed, Qt::CaseInsensitive) ||
                                            entry.page.contains(typed, Qt::CaseInsensitive) ||
                                            entry.names.contains(typed, Qt::CaseInsensitive));
    TableFound->setRowHidden(row, !holds);
    if (holds && first < 0) first = row;
  }
  // With hits in rows 2 and 4 of five, rows 0, 1 and 3 are now hidden, first is 2, and Chosen
  // returns 2.
  if (first >= 0) TableFound->selectRow(first);
  // Set directly, because itemSelectionChanged stays silent when nothing was selected and nothing
  // becomes selected.
  B_Goto->setEnabled(first >= 0);
}

bool TFormFindSetting::eventFilter(QObject* watched, QEvent* event) {
  // The arrows move through the list while the typing goes on in the edit.
  if (watched == E_Find && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      QApplication::sendEvent(TableFound, event);
      // Keeps the key from the edit, which would otherwise handle it as well.
      return true;
    }
  }
  return TGlyphDialog::eventFilter(watched, event);
}

void TFormFindSetting::FormShow() {
  // Lays centre on centre: a parent centred at (800, 500) less this dialog's own (309, 199) gives
  // (491, 301). This counts on a top-level parent, whose geometry() is in screen coordinates.
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  // The text of the last search is still there; selected, it is replaced by the first character
  // typed.
  E_Find->selectAll();
  E_Find->setFocus(Qt::OtherFocusReason);
}

}  // namespace zhelvin
