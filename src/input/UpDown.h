#pragma once
// An up-down (spin) control bound to its edit box: the edit holds the number,
// the two arrows step it within the range, and pressing an arrow moves the
// focus to the edit first.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace zhelvin {

// The number in a numeric edit; an empty box, or one that holds no number, is 0.
int NumberInEdit(const QLineEdit& edit);

class TUpDown : public QWidget {
  Q_OBJECT
 public:
  explicit TUpDown(QWidget* parent = nullptr);

  void Associate(QLineEdit* edit);
  // The edit whose number the arrows step, and the range they keep it in.
  QLineEdit* Edit() const { return edit_; }
  int Minimum() const { return min_; }
  int Maximum() const { return max_; }
  void SetRange(int min, int max);

  // One step up (+1) or down (-1) from the edit's number, kept within the range.
  void Step(int direction);

  // Pressing an arrow gives the edit the focus (so it is highlighted and remembered).
  void Event_UpDownMouseDown();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  QLineEdit* edit_ = nullptr;
  int min_ = 0;
  int max_ = 100;
};

}  // namespace zhelvin
