#pragma once
// A check list of a list page whose rows come and go with the records they
// show (the phones of GSM dialling, which move between lists): the page
// writes each row's text and tick, the user selects rows, clicks ticks and
// double-clicks rows. Several such lists can share one selection: a list
// remembers the row it had while another list holds the selection and
// selects it again when its turn comes.
#include "pages/TickedList.h"

namespace zhelvin {

class TCheckList : public TTickedList {
  Q_OBJECT
 public:
  static constexpr int RowHeight = 19;

  // An empty list in its own colour, which it gets back whenever the focus
  // leaves it. It shows no scroll bars: its page makes it tall enough.
  TCheckList(QWidget* parent, const char* objectName, const QColor& colour);

  // The height that shows `rows` rows within the list's frame.
  static constexpr int HeightFor(int rows) { return RowHeight * rows + 4; }

  // Rows are deleted from the end, or added at the end empty and unticked. A
  // deleted selected row leaves the list without a selected row.
  void SetRowCount(int rows);
  // The row's text and tick; the user's clicks never change a tick.
  void SetRow(int row, const QString& text, bool ticked);

  // The selected row, -1 for none.
  int SelectedRow() const;
  // The row the list selects again when its turn comes; the first row at first.
  int RememberedRow() const { return remembered_; }
  void Remember(int row) { remembered_ = row; }
  // Selects the row for the page, which no signal reports; it becomes the remembered row.
  void SelectRow(int row);
  // Selects the remembered row again, when the list has that row.
  void SelectRemembered();
  // Nothing stays selected; a selected row becomes the remembered row.
  void Unselect();

  // The current, selected and remembered rows, and the list put back so, which no signal reports.
  struct RowChoice {
    int current = -1;
    int selected = -1;
    int remembered = 0;
  };
  RowChoice Rows() const { return {currentRow(), SelectedRow(), remembered_}; }
  void ShowRows(const RowChoice& rows);

 signals:
  // The list got the focus.
  void Entered();
  // The user selected the row (with the mouse or the keys); it is remembered.
  void RowClicked(int row);
  // The user clicked the tick of the selected row, or pressed Space on it.
  void CheckClicked(int row);
  // A double click on the selected row, not on its tick: the first click of
  // a double click on the tick has acted already.
  void RowDoubleClicked(int row);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void SelectionChanged();

  bool pageChanging_ = false;  // the selection changes are the page's, not the user's
  int remembered_ = 0;
};

}  // namespace zhelvin

Q_DECLARE_METATYPE(zhelvin::TCheckList::RowChoice)
