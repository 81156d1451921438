#pragma once
// The page "Текст": the text buffer, the configuration text last read from a
// file, shown in the memo Memo1. Its tab is visible only with "-debug".
#include <QWidget>
#include <string_view>

class QPlainTextEdit;

namespace zhelvin {

class TTabDebug final : public QWidget {
 public:
  TTabDebug();

  // Shows the text buffer (Windows-1251).
  void ShowText(std::string_view text);

 private:
  QPlainTextEdit* Memo1;
};

}  // namespace zhelvin
