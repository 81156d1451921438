#pragma once
// The rule of the characters that may enter an edit, applied by Qt to every
// way text enters it: typing, a paste (Shift+Insert, the context menu, the
// middle button), a drop and an input method's commit all end in the edit's
// validator.
#include <functional>

class QLineEdit;

namespace zhelvin {

// Whether a character (a Unicode code point) may enter the edit.
using CharacterAccepts = std::function<bool(char32_t)>;

// Makes the rule the edit's validator. A change that brings in a character the
// rule refuses is refused whole (a paste of "+7 916" into a phone box changes
// nothing): a value is never changed into something other than what the user
// entered. Only what a change brings in is judged: a text the program puts
// into the edit (a stored value may hold any character) is shown as it is,
// and the user may edit around its characters. An edit with an input mask is
// left to its mask, which already governs every way text enters it.
void AttachCharacterRule(QLineEdit* edit, CharacterAccepts accepts);

// The user's changes never leave more than `limit` characters in the edit,
// while the program may put a longer text in it (its maximum length then
// stands at that text's length): a change that brings characters in and ends
// longer than the limit is refused whole; taking characters out is always
// allowed. It joins the edit's character rule, if it has one.
void LimitTyping(QLineEdit* edit, int limit);

}  // namespace zhelvin
