/*
 * Steps the number in an associated line edit with two auto-repeating arrow buttons. Each step
 * reads the edit's text anew, so a typed number counts and no separate value is kept. Until
 * Associate is called, presses and steps do nothing.
 */
#include "input/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <tuple>

namespace zhelvin {

int NumberInEdit(const QLineEdit& edit) {
  bool ok = false;
  const int number = edit.text().toInt(&ok);
  return ok ? number : 0;
}

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (auto [button, arrow, direction] : {std::tuple{up_, Qt::UpArrow, +1}, std::tuple{down_, Qt::DownArrow, -1}}) {
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::pressed, this, &TUpDown::Event_UpDownMouseDown);
    // Qt emits pressed before clicked, so the edit is asked to take the focus before its number
    // changes; auto-repeat emits both again.
    connect(button, &QToolButton::clicked, this, [this, d = direction] { Step(d); });
  }
  up_->setObjectName(QStringLiteral("Up"));
  down_->setObjectName(QStringLiteral("Down"));
  resize(17, 24);
}

void TUpDown::Associate(QLineEdit* edit) { edit_ = edit; }

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  // Keeps min_ <= max_, which std::clamp requires: a range of 5..3 becomes 5..5.
  max_ = std::max(min, max);
}

void TUpDown::Step(int direction) {
  if (edit_ == nullptr) return;
  const int number = std::clamp(NumberInEdit(*edit_) + direction, min_, max_);
  edit_->setText(QString::number(number));
}

void TUpDown::Event_UpDownMouseDown() {
  if (edit_ != nullptr) edit_->setFocus(Qt::MouseFocusReason);
}

void TUpDown::resizeEvent(QResizeEvent* /*event*/) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // An odd pixel goes to the lower button: height 25 splits into 12 and 13.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zhelvin
