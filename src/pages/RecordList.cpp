#include "pages/RecordList.h"

#include <QSignalBlocker>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

namespace zhelvin {

namespace {

// Draws the lines as usual, each of the given height.
class LineHeightDelegate final : public QStyledItemDelegate {
 public:
  LineHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(height_);
    return size;
  }

 private:
  int height_;
};

}  // namespace

TRecordList::TRecordList(QWidget* parent, const char* objectName, const QRect& geometry, const QStringList& lines,
                         bool checkable)
    : TTickedList(parent) {
  setObjectName(QString::fromLatin1(objectName));
  setGeometry(geometry);
  setSelectionMode(QAbstractItemView::SingleSelection);
  for (const QString& line : lines) {
    auto* item = new QListWidgetItem(line, this);
    if (!checkable) continue;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(this, &QListWidget::itemSelectionChanged, this, &TRecordList::SelectionChanged);
}

void TRecordList::SetLineHeight(int pixels) { setItemDelegate(new LineHeightDelegate(pixels, this)); }

// Record 3 is row 2. Selecting the record that is already selected emits no RecordSelected.
void TRecordList::Select(int record) { setCurrentRow(record - 1, QItemSelectionModel::ClearAndSelect); }

void TRecordList::Reselect(int record, int currentLine) {
  const QSignalBlocker quiet(this);
  selected_ = record;
  selectionModel()->setCurrentIndex(model()->index(currentLine, 0), QItemSelectionModel::Clear);
  if (record > 0) selectionModel()->select(model()->index(record - 1, 0), QItemSelectionModel::Select);
}

void TRecordList::Edit(const std::function<void(int record)>& store) {
  if (updating_ || selected_ == 0) return;
  store(selected_);
  // Runs after the store, so the line is drawn from the new value; a page without a line redraw
  // leaves the function empty.
  if (redrawLine_) redrawLine_(selected_);
}

void TRecordList::SelectionChanged() {
  const QList<QListWidgetItem*> selection = selectedItems();
  if (selection.isEmpty()) {
    // The selection was cleared: the record selected before stays selected.
    if (selected_ > 0) {
      // Selecting the old line again would emit itemSelectionChanged and re-enter this method.
      // Blocked, the restoring passes without a signal, and selected_ never changed.
      const QSignalBlocker quiet(this);
      setCurrentRow(selected_ - 1, QItemSelectionModel::ClearAndSelect);
    }
    return;
  }
  const int record = row(selection.first()) + 1;
  if (record == selected_) return;
  selected_ = record;
  emit RecordSelected(record);
}

void TRecordList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex line = indexAt(at);
  // In a list made without ticks the flag is missing, so a double click anywhere counts as a plain
  // one.
  if (line.isValid() && (line.flags() & Qt::ItemIsUserCheckable) != 0 && CheckMarkRect(line.row()).contains(at)) {
    secondClickOnTick_ = true;
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

void TRecordList::mouseReleaseEvent(QMouseEvent* event) {
  // The release of the second click would toggle the tick again.
  if (std::exchange(secondClickOnTick_, false)) {
    event->accept();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
}

}  // namespace zhelvin
