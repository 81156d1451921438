#include "format/Lexems.h"

namespace zhelvin {

namespace {
constexpr char LF = 10;
constexpr char CR = 13;
constexpr std::size_t MaxNumberDigits = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Characters that end a word or number and are used up by it.
bool IsConsumedEnd(char c) { return c == 0 || c == LF || c == CR || c == ' ' || c == '$'; }
// Where a word ends: at a character it uses up (NUL, LF, CR, blank, "$"), or
// at one it gives back (".", ";", and in normal mode "," and "-").
bool EndsWord(char c, bool textMode) {
  switch (c) {
    case 0: case LF: case CR: case ' ': case '$': case '.': case ';':
      return true;
    case ',': case '-':
      return !textMode;
    default:
      return false;
  }
}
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
      const std::size_t offset = pipe_.Offset();
      const char c = pipe_.NextChar();
      if (c == 0) {
        if (offset < pipe_.Size() && !endingNul_) endingNul_ = offset;
        break;
      }
      if (inComment) {
        if (c == LF || c == CR || c == '$') inComment = false;
        else pipe_.SkipCommentText();
        continue;
      }
      switch (c) {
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
          } else if (c == ' ') {
            pipe_.SkipBlanks();
          } else {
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

// Takes `length` characters of rest into the lexeme and steps over them and
// over the character that ended them when it is one that is used up.
void TLexPipe::EndWordOrNumber(std::string_view rest, std::size_t length) {
  current_.text.append(rest.substr(0, length));
  pipe_.Skip(length);
  if (length < rest.size() && IsConsumedEnd(rest[length])) pipe_.Skip(1);
}

void TLexPipe::ReadWord() {
  const std::string_view rest = pipe_.Remaining();
  std::size_t length = 0;
  while (length < rest.size() && !EndsWord(rest[length], textMode_)) ++length;
  EndWordOrNumber(rest, length);
  current_.kind = LK_Word;
  current_.value = 0;
}

// Up to five digits make a number; a longer digit run reads on as a word.
void TLexPipe::ReadNumber() {
  const std::string_view rest = pipe_.Remaining();
  std::size_t length = 0;
  while (length < rest.size() && IsDigit(rest[length])) {
    if (current_.text.size() + length + 1 > MaxNumberDigits) {
      current_.text.append(rest.substr(0, length + 1));
      pipe_.Skip(length + 1);
      ReadWord();
      return;
    }
    ++length;
  }
  EndWordOrNumber(rest, length);
  std::int32_t value = 0;
  for (char c : current_.text) value = value * 10 + (c - '0');
  current_.kind = LK_Number;
  current_.value = value;
}

}  // namespace zhelvin
