/*
 * Keeps a row of states and the index of the one shown: undo and redo only move the index, while
 * recording first cuts off what lies after it.
 */
#include "app/UndoSteps.h"

#include <utility>

namespace zhelvin {

void UndoSteps::Start(ShownState state) {
  states_.clear();
  states_.push_back({std::move(state), PageCommon, nullptr});
  current_ = 0;
  open_ = false;
}

void UndoSteps::Record(UndoStep step, bool typing) {
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  const bool goesOn = typing && open_ && current_ > 0 && states_[current_].control == step.control;
  if (goesOn && states_[current_ - 1].state.text == step.state.text) {
    states_.pop_back();
    --current_;
    open_ = false;
    return;
  }
  if (goesOn) {
    states_[current_] = std::move(step);
    return;
  }
  states_.push_back(std::move(step));
  ++current_;
  open_ = typing;
  // The start is not a step, so the 202nd state pushes out the oldest, and the index moves down
  // with it.
  if (states_.size() > Kept + 1) {
    states_.pop_front();
    --current_;
  }
}

const UndoStep& UndoSteps::Undo() {
  open_ = false;
  // Needs CanUndo() first: below 0 the index would wrap.
  return states_[current_--];
}

const UndoStep& UndoSteps::Redo() {
  open_ = false;
  return states_[++current_];
}

}  // namespace zhelvin
