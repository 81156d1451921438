#pragma once
// The list of a list page (loops, relays, keys, phones): one line per
// record, the selected record that the page's controls edit, the updating
// flag that keeps the page's own changes to its controls from being stored,
// and the one way an edit of the selected record is stored.
#include <QScopedValueRollback>
#include <QStringList>
#include <functional>

#include "pages/TickedList.h"

namespace zhelvin {

class TRecordList : public TTickedList {
  Q_OBJECT
 public:
  // One line per text, record N on line N - 1; with `checkable` every line carries a tick.
  TRecordList(QWidget* parent, const char* objectName, const QRect& geometry, const QStringList& lines,
              bool checkable);

  // The selected record 1..N, or 0 while none has been selected yet. Once a
  // record is selected one stays selected: a click on blank space, Ctrl+click
  // and Ctrl+Space leave the selection as it is.
  int Selected() const { return selected_; }
  // Selects the record as the user's click would.
  void Select(int record);
  // Selects the record again, or none with 0, with the current line (-1 for
  // none) that the focus has left, without telling the page, which then draws
  // itself for it: a page put back as it was shown.
  void Reselect(int record, int currentLine);

  // Every line this many pixels high, whatever the font (lists of a fixed number of lines fill their box).
  void SetLineHeight(int pixels);

  // Set while the page puts values into its own controls: their change
  // handlers, which those changes run too, then store nothing.
  bool Updating() const { return updating_; }
  [[nodiscard]] QScopedValueRollback<bool> Quiet() { return QScopedValueRollback<bool>(updating_, true); }

  // The page's line redraw (page + _RedrawRem), run after every stored edit.
  void SetRedrawLine(std::function<void(int record)> redrawLine) { redrawLine_ = std::move(redrawLine); }

  // An edit of the selected record: nothing while the page is updating or no
  // record is selected; otherwise store(record), then the record's line is drawn again.
  void Edit(const std::function<void(int record)>& store);

  // Runs Edit(store) whenever the control's signal comes.
  template <class Sender, class Signal>
  void OnEdit(Sender* sender, Signal signal, std::function<void(int record)> store) {
    connect(sender, signal, this, [this, store = std::move(store)] { Edit(store); });
  }

 signals:
  // Another record was selected (by the user, or by Select).
  void RecordSelected(int record);
  // A double click anywhere in the list, blank space included, but on a
  // tick: the first click of a double click on a tick has toggled it, and
  // the second click does nothing more.
  void DoubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SelectionChanged();

  std::function<void(int record)> redrawLine_;
  bool updating_ = false;
  int selected_ = 0;
  bool secondClickOnTick_ = false;  // until the button of that click is released
};

}  // namespace zhelvin
