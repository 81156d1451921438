#include "format/Lexems.h"

namespace zhelvin {

namespace {
constexpr char LF = 10;
constexpr char CR = 13;
constexpr std::size_t MaxNumberDigits = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Characters that end a word or number and are used up by it.
bool IsConsumedEnd(char c) { return c == 0 || c == LF || c == CR || c == ' ' || c == '$'; }
}  // namespace

void TLitPipe::SetSource(std::string_view text) {
  text_.assign(text);
  position_ = text_.empty() ? 0 : 1;
}

void TLexPipe::NextLexeme(bool textMode, TLexema& out) {
  textMode_ = textMode;
  out.Clear();
  if (!pushBack_) {
    current_.text.clear();  // the accumulator of the word or number being read
    current_.value = 0;
    bool inComment = false;
    bool ended = true;
    for (bool more = true; more;) {
      const char c = pipe_.NextChar();
      if (inComment) {
        if (c == LF || c == CR || c == '$') inComment = false;
        else if (c == 0) more = false;
        continue;
      }
      switch (c) {
        case 0:
          more = false;
          break;
        case LF:
        case CR:
          current_.kind = LK_EndOfLine;
          current_.text = "#10";
          current_.value = 0;
          more = ended = false;
          break;
        case '$':
          break;
        case ';':
          inComment = true;
          break;
        case '.':
          current_.kind = LK_Dot;
          more = ended = false;
          break;
        case ' ':
        case ',':
        case '-':
          if (textMode_) {
            current_.text.push_back(c);
            ReadWord();
            more = ended = false;
          } else if (c != ' ') {
            current_.kind = c == ',' ? LK_Comma : LK_Dash;
            more = ended = false;
          }
          break;
        default:
          current_.text.push_back(c);
          if (IsDigit(c) && !textMode_) ReadNumber();
          else ReadWord();
          more = ended = false;
          break;
      }
    }
    if (ended) current_.kind = LK_EndOfText;
  }
  out.kind = current_.kind;
  out.text = current_.text;
  out.value = current_.value;
  pushBack_ = false;
}

void TLexPipe::ReadWord() {
  for (;;) {
    const char c = pipe_.NextChar();
    if (IsConsumedEnd(c)) break;
    if ((c == ',' || c == '-') && !textMode_) {
      pipe_.BackChar();
      break;
    }
    if (c == '.' || c == ';') {
      pipe_.BackChar();
      break;
    }
    current_.text.push_back(c);
  }
  current_.kind = LK_Word;
  current_.value = 0;
}

void TLexPipe::ReadNumber() {
  std::int32_t value = current_.text[0] - '0';
  for (;;) {
    const char c = pipe_.NextChar();
    if (IsDigit(c)) {
      current_.text.push_back(c);
      value = value * 10 + (c - '0');
      if (current_.text.size() > MaxNumberDigits) {
        ReadWord();
        return;
      }
      continue;
    }
    if (!IsConsumedEnd(c)) pipe_.BackChar();
    break;
  }
  current_.kind = LK_Number;
  current_.value = value;
}

}  // namespace zhelvin
