#pragma once
// The page "Текст": the text buffer, the configuration text last read from a
// file, shown in the memo Memo1. Its tab is visible only with "-debug", and
// the memo is filled only when the page is shown: a large text costs nothing
// while nobody looks at it.
#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace zhelvin {

class TTabDebug final : public QWidget {
 public:
  // The text buffer (Windows-1251), which lives as long as the page.
  explicit TTabDebug(const std::string& textBuffer);

  // The text buffer holds another text.
  void TextChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowText();

  const std::string& textBuffer_;
  bool shown_ = true;  // the memo shows the buffer as it is
  QPlainTextEdit* Memo1;
};

}  // namespace zhelvin
