#pragma once
// The steps the installer can undo and redo: the state the pages showed
// after each edit that changed what saving would write, with the page and
// the control where the edit was made. Typing in one box is one step until
// the focus leaves the box.
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "model/CommandDevice.h"
#include "model/PageCatalogue.h"

namespace zhelvin {

// What the pages show: the configuration with every page's values as shown,
// each page's kept choices, and what saving would write.
struct ShownState {
  T_Command_DEVICE config;
  std::array<QVariant, PageCount> kept;
  std::string text;
};

struct UndoStep {
  ShownState state;  // after the edit
  PageId page = PageCommon;
  QPointer<QWidget> control;  // none for an edit of no control (a reset to defaults)
};

class UndoSteps {
 public:
  // The steps kept; an older one is forgotten.
  static constexpr std::size_t Kept = 200;

  // No step before the state: a file loaded, or the pages first drawn.
  void Start(ShownState state);
  bool Started() const { return !states_.empty(); }
  // The state the pages show now.
  const ShownState& Current() const { return states_[current_].state; }

  // The state after an edit; the steps undone before it are gone. An edit
  // that goes on typing in the box of the open step replaces that step, and
  // removes it when the box is back at the text before it.
  void Record(UndoStep step, bool typing);
  // The focus left the box: the next edit is a step of its own.
  void Close() { open_ = false; }

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  // The step undone or redone, until the next change of the steps;
  // Current() is then the state to show.
  const UndoStep& Undo();
  const UndoStep& Redo();

 private:
  std::deque<UndoStep> states_;  // the start, then one per step
  std::size_t current_ = 0;
  bool open_ = false;
};

}  // namespace zhelvin
