#pragma once
// A static text: a label that shows a text and takes no part in the focus
// convention (it is never highlighted).
#include <QLabel>

namespace zhelvin {

class TStaticText : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

}  // namespace zhelvin
