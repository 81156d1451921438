/*
 * Moves the focus to a label's buddy when the enabled label is pressed: BindLabel sets the buddy
 * and installs a filter, which is a QObject child of the label and so is deleted with it.
 */
#include "input/LabelClick.h"

#include <QEvent>
#include <QLabel>

namespace zhelvin {

namespace {

class LabelClickFilter : public QObject {
 public:
  explicit LabelClickFilter(QLabel* label) : QObject(label), label_(label) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::MouseButtonPress && label_->isEnabled()) Event_LabelClick(label_);
    // The press is not consumed, so the label still handles it.
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

void BindLabel(QLabel* label, QWidget* control) {
  label->setBuddy(control);
  label->installEventFilter(new LabelClickFilter(label));
}

void Event_LabelClick(QLabel* label) {
  QWidget* control = label->buddy();
  if (control != nullptr && control->isEnabled() && control->isVisible()) control->setFocus(Qt::MouseFocusReason);
}

}  // namespace zhelvin
