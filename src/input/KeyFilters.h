#pragma once
// The key filters of the edit boxes: each keeps a character that is typed,
// pasted, dropped or committed by an input method only when its
// Windows-1251 code is in the filter's set (format/InputCharacters.h).
#include "format/InputCharacters.h"

class QLineEdit;

namespace zhelvin {

// Puts the filter on every way text enters the edit. Its key presses: keys
// that type nothing (arrows, Delete, Enter, Esc, Tab) pass; Ctrl combinations,
// the clipboard shortcuts among them, are refused like every control
// character but backspace. Everything else that brings text in (a paste by
// Shift+Insert, the context menu or the middle button, a drop, an input
// method) meets the same set through the edit's validator
// (AttachCharacterRule), which refuses such a change whole when it holds a
// character outside the set. An edit with an input mask keeps to its mask.
void AttachKeyFilter(QLineEdit* edit, KeyFilter filter);

}  // namespace zhelvin
