#include "format/Lexems.h"

#include <algorithm>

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
  if (pushBack_) {
    pushBack_ = false;
    out = current_;
    return;
  }
  // Kept in locals and stored once at the end: the lexeme's parts are not
  // read back from memory right after being written piece by piece.
  std::uint8_t kind = LK_EndOfText;
  std::string_view text;
  std::int32_t value = 0;
  bool inComment = false;
  std::size_t start = pipe_.Offset();
  for (bool more = true; more;) {
    const std::size_t offset = pipe_.Offset();
    start = offset;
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
        kind = LK_EndOfLine;
        text = "#10";
        more = false;
        break;
      case '$':
        break;
      case ';':
        inComment = true;
        break;
      case '.':
        kind = LK_Dot;
        more = false;
        break;
      case ' ':
      case ',':
      case '-':
        if (textMode_) {
          kind = LK_Word;
          text = ReadWord(offset);
          more = false;
        } else if (c == ' ') {
          pipe_.SkipBlanks();
        } else {
          kind = c == ',' ? LK_Comma : LK_Dash;
          more = false;
        }
        break;
      default:
        if (IsDigit(c) && !textMode_) {
          text = ReadNumber(offset, value);
          kind = value < 0 ? LK_Word : LK_Number;
          value = std::max(value, 0);
        } else {
          kind = LK_Word;
          text = ReadWord(offset);
        }
        more = false;
        break;
    }
  }
  start_ = start;
  current_.kind = kind;
  current_.text = text;
  current_.value = value;
  out.kind = kind;
  out.text = text;
  out.value = value;
}

// Ends the lexeme `length` characters into rest and steps over the
// character that ended it when it is one that is used up.
std::string_view TLexPipe::EndWordOrNumber(std::size_t start, std::string_view rest, std::size_t length) {
  pipe_.Skip(length);
  const std::string_view text = pipe_.ReadSince(start);
  if (length < rest.size() && IsConsumedEnd(rest[length])) pipe_.Skip(1);
  return text;
}

std::string_view TLexPipe::ReadWord(std::size_t start) {
  const std::string_view rest = pipe_.Remaining();
  std::size_t length = 0;
  while (length < rest.size() && !EndsWord(rest[length], textMode_)) ++length;
  return EndWordOrNumber(start, rest, length);
}

// Up to five digits make a number; a longer digit run reads on as a word,
// for which value is -1.
std::string_view TLexPipe::ReadNumber(std::size_t start, std::int32_t& value) {
  const std::string_view rest = pipe_.Remaining();
  std::size_t length = 0;
  while (length < rest.size() && IsDigit(rest[length])) {
    if (length + 2 > MaxNumberDigits) {  // the first digit, these and one more
      pipe_.Skip(length + 1);
      value = -1;
      return ReadWord(start);
    }
    ++length;
  }
  const std::string_view digits = EndWordOrNumber(start, rest, length);
  value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return digits;
}

}  // namespace zhelvin
