#include "input/CharacterRule.h"

#include <QLineEdit>
#include <QSet>
#include <QValidator>
#include <algorithm>

namespace zhelvin {

namespace {

// The part of `changed` that is not in `before`: what remains when the longest
// common start and end are taken off (never splitting a surrogate pair).
QStringView BroughtIn(const QString& before, const QString& changed) {
  const qsizetype shorter = std::min(before.size(), changed.size());
  qsizetype start = 0;
  while (start < shorter && before[start] == changed[start]) ++start;
  if (start > 0 && changed[start - 1].isHighSurrogate()) --start;
  qsizetype end = 0;
  while (end < shorter - start && before[before.size() - 1 - end] == changed[changed.size() - 1 - end]) ++end;
  if (end > 0 && changed[changed.size() - end].isLowSurrogate()) --end;
  return QStringView(changed).mid(start, changed.size() - start - end);
}

class CharacterValidator : public QValidator {
 public:
  CharacterValidator(QLineEdit* edit, CharacterAccepts accepts)
      : QValidator(edit), edit_(edit), accepts_(std::move(accepts)), shown_(edit->text()), held_{shown_} {
    connect(edit, &QLineEdit::textChanged, this, &CharacterValidator::Held);
  }

  State validate(QString& input, int& position) const override {
    if (!edit_->inputMask().isEmpty()) return Acceptable;
    // The program's own setText empties the undo history before the edit asks
    // here, while every change the user makes is on it; undo and redo bring
    // back a text the edit has held.
    if (!edit_->isUndoAvailable() || held_.contains(input)) return Acceptable;
    QStringView broughtIn = BroughtIn(shown_, input);
    if (typingLimit_ >= 0 && input.size() > typingLimit_ && !broughtIn.isEmpty()) {
      // What is brought in beyond the limit is cut off, as the edit's maximum
      // length cuts it when no longer text is shown: a paste does not depend
      // on the text it replaces.
      const qsizetype end = broughtIn.data() - input.constData() + broughtIn.size();
      qsizetype excess = std::min(input.size() - typingLimit_, broughtIn.size());
      if (excess < broughtIn.size() && broughtIn[broughtIn.size() - excess].isLowSurrogate()) ++excess;
      input.remove(end - excess, excess);
      position = static_cast<int>(std::min<qsizetype>(position, end - excess));
      broughtIn = BroughtIn(shown_, input);
    }
    for (const char32_t character : broughtIn.toUcs4())
      if (!accepts_(character)) return Invalid;
    return Acceptable;
  }

  void SetTypingLimit(int limit) { typingLimit_ = limit; }

 private:
  void Held(const QString& text) {
    if (!edit_->isUndoAvailable()) held_.clear();  // a text of the program's: the history starts again
    held_.insert(text);
    shown_ = text;
  }

  QLineEdit* edit_;
  CharacterAccepts accepts_;
  QString shown_;        // the edit's text before the change being judged
  QSet<QString> held_;   // its texts since the program last put one in
  int typingLimit_ = -1;  // none: the edit's maximum length is the only limit
};

}  // namespace

void AttachCharacterRule(QLineEdit* edit, CharacterAccepts accepts) {
  edit->setValidator(new CharacterValidator(edit, std::move(accepts)));
}

void LimitTyping(QLineEdit* edit, int limit) {
  auto* rule = dynamic_cast<CharacterValidator*>(const_cast<QValidator*>(edit->validator()));
  if (rule == nullptr) {
    rule = new CharacterValidator(edit, [](char32_t) { return true; });
    edit->setValidator(rule);
  }
  rule->SetTypingLimit(limit);
}

}  // namespace zhelvin
