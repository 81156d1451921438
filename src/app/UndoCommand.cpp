// Undo and redo of the installer's edits on every page.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>

#include "app/MainWindow.h"

namespace zhelvin {

namespace {

const QKeySequence UndoKeys = QKeySequence(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

// A text edit of the window takes Ctrl+Z and Ctrl+Y for its own undo, which
// knows only its own box: in the window these keys are the window's.
class EditsLeaveUndoKeys final : public QObject {
 public:
  explicit EditsLeaveUndoKeys(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || !window_->isAncestorOf(edit)) return false;
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    // Not accepted: the window's shortcut gets the keys.
    return keys == UndoKeys || keys == RedoKeys[0] || keys == RedoKeys[1];
  }

 private:
  QWidget* window_;
};

}  // namespace

void TForm2::CreateUndoShortcuts() {
  connect(new QShortcut(UndoKeys, this), &QShortcut::activated, this, &TForm2::Undo);
  for (const QKeySequence& keys : RedoKeys)
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &TForm2::Redo);
  new EditsLeaveUndoKeys(this);
  // Typing in a box is one step until the focus leaves it.
  connect(qApp, &QApplication::focusChanged, this, [this] { undoSteps_.Close(); });
}

ShownState TForm2::Shown() {
  EnsurePages();
  ShownState state{MainConfig(), {}, TextToSave()};
  for (const PageId id : UnLoadOrder) pages_[id]->StoreShown(state.config);
  for (int id = 0; id < PageCount; ++id) state.kept[id] = pages_[id]->KeptChoices();
  return state;
}

void TForm2::DrawShown(const ShownState& state) {
  const QScopedValueRollback drawing(drawingShown_, true);
  MainConfig() = state.config;
  Redraw_All();
  for (const PageId id : RedrawOrder) {
    pages_[id]->DrawKeptChoices(state.kept[id]);
    // A list focused again without a selected row would select one.
    if (const auto* list = qobject_cast<QAbstractItemView*>(pages_[id]->RememberedControl());
        list != nullptr && !list->selectionModel()->hasSelection())
      pages_[id]->RememberControl(nullptr);
  }
  editPending_ = false;
  focusedEdited_ = false;
}

void TForm2::EditHappened(QWidget* control) {
  if (drawingShown_) return;
  if (control == QApplication::focusWidget()) focusedEdited_ = true;
  if (editPending_) return;
  editPending_ = true;
  editedControl_ = control;
  QTimer::singleShot(0, this, &TForm2::RecordEdit);
}

QWidget* TForm2::EditedControl() const {
  // The installer edits where the focus is; the page's handlers change other
  // controls first (a tick greys a group, a button fills boxes). A text box
  // that has the focus but was not changed is not the one edited.
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && PagesParam->isAncestorOf(focused) &&
      (focusedEdited_ || qobject_cast<QLineEdit*>(focused) == nullptr))
    return focused;
  return editedControl_;
}

void TForm2::RecordEdit() {
  if (!editPending_) return;
  editPending_ = false;
  QWidget* control = EditedControl();
  focusedEdited_ = false;
  if (!undoSteps_.Started()) return;
  ShownState state = Shown();
  if (state.text == undoSteps_.Current().text) return;
  const int shown = PagesParam->currentIndex();
  PageId page = shown >= 0 && shown < PageCount ? PageId(shown) : PageCommon;
  for (int id = 0; id < PageCount; ++id)
    if (control != nullptr && pages_[id]->isAncestorOf(control)) page = PageId(id);
  undoSteps_.Record({std::move(state), page, control}, qobject_cast<QLineEdit*>(control) != nullptr);
}

void TForm2::StartUndo() {
  editPending_ = false;
  focusedEdited_ = false;
  if (pagesComplete_) undoSteps_.Start(Shown());
}

bool TForm2::CanUndo() {
  RecordEdit();
  return undoSteps_.CanUndo();
}

bool TForm2::CanRedo() {
  RecordEdit();
  return undoSteps_.CanRedo();
}

bool TForm2::Undo() {
  if (!CanUndo() || PagesParam->isHidden()) return false;
  const UndoStep& undone = undoSteps_.Undo();
  DrawShown(undoSteps_.Current());
  ShowStep(undone);
  return true;
}

bool TForm2::Redo() {
  if (!CanRedo() || PagesParam->isHidden()) return false;
  const UndoStep& redone = undoSteps_.Redo();
  DrawShown(redone.state);
  ShowStep(redone);
  return true;
}

void TForm2::ShowStep(const UndoStep& step) {
  TParamPage* page = pages_[step.page];
  QWidget* control = step.control;
  bool focusable = control != nullptr && control->isEnabled() && control->isVisibleTo(page);
  // A list that gets the focus without a selected row selects one, which
  // would change what undo has just drawn: the page alone is shown then.
  if (const auto* list = qobject_cast<QAbstractItemView*>(control))
    focusable = focusable && list->selectionModel()->hasSelection();
  // Straight to the step's page, with the focus out of the pages: a page
  // left with the focus hands it to the next page's first control, and a
  // list there would select a row.
  if (QWidget* focused = focusWidget(); focused != nullptr && PagesParam->isAncestorOf(focused)) focused->clearFocus();
  PagesParam->setCurrentWidget(page);
  GotoItem(page, focusable ? control : nullptr);
}

}  // namespace zhelvin
