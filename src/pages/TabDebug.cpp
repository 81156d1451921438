#include "pages/TabDebug.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "input/Fonts.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

TTabDebug::TTabDebug(const std::string& textBuffer) : textBuffer_(textBuffer), Memo1(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("TabDebug"));
  auto* caption = new QLabel(platform::FromWin1251("Текстовый файл конфигурации:"_w), this);
  caption->setGeometry(8, 4, 400, 18);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 24, 765, 418);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Only loading fills the buffer; typing here would change nothing the program reads.
  Memo1->setReadOnly(true);
}

void TTabDebug::TextChanged() {
  shown_ = false;
  if (isVisible()) ShowText();
}

void TTabDebug::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The memo's font is set up for the first look at the page, not at start-up.
  const QFont memoFont = CourierFont(13);
  if (Memo1->font() != memoFont) Memo1->setFont(memoFont);
  if (!shown_) ShowText();
}

void TTabDebug::ShowText() {
  // The buffer's lines end in CR LF; the memo shows them as lines.
  QString text = platform::FromWin1251(textBuffer_);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo1->setPlainText(text);
  shown_ = true;
}

}  // namespace zhelvin
