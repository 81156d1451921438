#include "input/KeyFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "input/CharacterRule.h"
#include "platform/Win1251.h"

namespace zhelvin {

namespace {

constexpr int Backspace = 8;

bool IsClipboardShortcut(const QKeyEvent& event) {
  return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy);
}

// True for keys that type no character into the box (arrows, Delete, Enter...).
bool TypesNothing(const QKeyEvent& event) {
  if (IsClipboardShortcut(event)) return false;
  switch (event.key()) {
    case Qt::Key_Backspace:
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return true;
    default:
      return event.text().isEmpty();
  }
}

// A character that may stand in the edit: in the filter's set, not a control
// character, and with a Windows-1251 code.
bool CharacterAccepted(KeyFilter filter, char32_t character) {
  return QChar::category(character) != QChar::Other_Control &&
         KeyFilterAccepts(filter, platform::Win1251Code(character));
}

// Every character the key types is accepted, and the key is no Ctrl
// combination; backspace is the one control character let through.
bool AllAccepted(KeyFilter filter, const QKeyEvent& event) {
  if ((event.modifiers() & Qt::ControlModifier) != 0) return false;
  if (event.key() == Qt::Key_Backspace) return KeyFilterAccepts(filter, Backspace);
  for (const char32_t character : event.text().toUcs4())
    if (!CharacterAccepted(filter, character)) return false;
  return true;
}

class KeyFilterObject : public QObject {
 public:
  KeyFilterObject(QLineEdit* edit, KeyFilter filter) : QObject(edit), filter_(filter) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return !TypesNothing(key) && !AllAccepted(filter_, key);
  }

 private:
  KeyFilter filter_;
};

}  // namespace

void AttachKeyFilter(QLineEdit* edit, KeyFilter filter) {
  edit->installEventFilter(new KeyFilterObject(edit, filter));
  AttachCharacterRule(edit, [filter](char32_t character) { return CharacterAccepted(filter, character); });
}

}  // namespace zhelvin
