#include "pages/CheckList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "input/Highlight.h"

namespace zhelvin {

namespace {

// Every row as tall as TCheckList::RowHeight.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The width stays Qt's own, but the height must be exact because HeightFor counts on it: 5 rows
  // need 19 * 5 + 4 = 99 pixels, and without scroll bars a taller row would push the last ones out
  // of sight.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), TCheckList::RowHeight};
  }
};

}  // namespace

TCheckList::TCheckList(QWidget* parent, const char* objectName, const QColor& colour) : TTickedList(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new RowHeightDelegate(this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetNormalColour(this, colour);
  connect(this, &QListWidget::itemSelectionChanged, this, &TCheckList::SelectionChanged);
}

void TCheckList::SetRowCount(int rows) {
  // Deleting the selected row changes the selection. With the flag up that change is not reported
  // and remembered_ keeps its value, even if it now lies past the end.
  const QScopedValueRollback changing(pageChanging_, true);
  while (count() > rows) delete takeItem(count() - 1);
  while (count() < rows) {
    auto* item = new QListWidgetItem(this);
    // Without ItemIsUserCheckable Qt draws the tick but does not toggle it itself.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
}

void TCheckList::SetRow(int row, const QString& text, bool ticked) {
  QListWidgetItem* line = item(row);
  if (line == nullptr) return;
  line->setText(text);
  line->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Asks for the selection and not for the current row, since a row can stay current after Unselect
// has cleared the selection.
int TCheckList::SelectedRow() const {
  const QList<QListWidgetItem*> selection = selectedItems();
  return selection.isEmpty() ? -1 : row(selection.first());
}

void TCheckList::SelectRow(int row) {
  remembered_ = row;
  SelectRemembered();
}

void TCheckList::SelectRemembered() {
  // The memory may point past a shortened list, such as row 4 when 3 rows are left. It is kept, so
  // a later call can still select the row once it exists again.
  if (remembered_ < 0 || remembered_ >= count()) return;
  const QScopedValueRollback changing(pageChanging_, true);
  // The command goes straight to the selection model, so the NoUpdate that selectionCommand
  // answers while the flag is up does not block it.
  setCurrentRow(remembered_, QItemSelectionModel::ClearAndSelect);
}

void TCheckList::Unselect() {
  const int selected = SelectedRow();
  if (selected < 0) return;
  remembered_ = selected;
  const QScopedValueRollback changing(pageChanging_, true);
  clearSelection();
}

void TCheckList::ShowRows(const RowChoice& rows) {
  const QScopedValueRollback changing(pageChanging_, true);
  const QSignalBlocker quiet(this);
  remembered_ = rows.remembered;
  selectionModel()->setCurrentIndex(model()->index(rows.current, 0), QItemSelectionModel::Clear);
  if (rows.selected >= 0) selectionModel()->select(model()->index(rows.selected, 0), QItemSelectionModel::Select);
}

void TCheckList::SelectionChanged() {
  if (pageChanging_) return;
  const int selected = SelectedRow();
  if (selected < 0) return;
  remembered_ = selected;
  emit RowClicked(selected);
}

void TCheckList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  emit Entered();
}

void TCheckList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);  // selects the row under the mouse
  const QPoint at = event->position().toPoint();
  const int pressed = indexAt(at).row();
  // The base class has already moved the selection, so one press on the tick of another row emits
  // RowClicked first and CheckClicked after it.
  if (event->button() == Qt::LeftButton && pressed >= 0 && pressed == SelectedRow() &&
      CheckMarkRect(pressed).contains(at))
    emit CheckClicked(pressed);
}

void TCheckList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int clicked = indexAt(at).row();
  if (event->button() != Qt::LeftButton || clicked < 0 || clicked != SelectedRow() ||
      CheckMarkRect(clicked).contains(at))
    return;
  emit RowDoubleClicked(clicked);
}

void TCheckList::keyPressEvent(QKeyEvent* event) {
  // Plain Space ends here even when no row is selected; with a modifier it goes on to Qt.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    if (const int selected = SelectedRow(); selected >= 0) emit CheckClicked(selected);
    return;
  }
  QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags TCheckList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
  // Only the page unselects: the user's clicks on blank space, Ctrl+click and
  // Ctrl+Space leave the selection as it is, and so does Qt's own move of the
  // current row when the page deletes it.
  if (pageChanging_ || (event != nullptr && !index.isValid())) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) return QItemSelectionModel::NoUpdate;
  return command;
}

}  // namespace zhelvin
