#pragma once
// A list whose rows may carry ticks, and where a row's tick lies.
#include <QListWidget>

namespace zhelvin {

class TTickedList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;

  // Where the row's tick lies, in the coordinates of the viewport.
  QRect CheckMarkRect(int row) const;
};

}  // namespace zhelvin
