#pragma once
// The scanner of the configuration text: lexemes with one lexeme of push-back
// and two modes. In text mode commas, dashes, digits and blanks belong to
// words, so phone numbers, keys and names come through whole.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace zhelvin {

enum LexemeKind : std::uint8_t {
  LK_EndOfLine = 0,
  LK_Word = 1,
  LK_Number = 2,
  LK_Dot = 3,
  LK_Comma = 4,  // normal mode only
  LK_Dash = 5,   // normal mode only
  LK_EndOfText = 6,
};

// A lexeme's text is a view into the text the lexer was given: it stays
// valid until the lexer's next SetSource.
struct TLexema {
  std::uint8_t kind = LK_EndOfLine;
  std::string_view text;
  std::int32_t value = 0;
};

// The character source: the whole text and a 1-based read position (0 when empty).
class TLitPipe {
 public:
  void SetSource(std::string_view text);
  // Character 0 at (or past) the end; the position then stays.
  char NextChar() {
    if (position_ == 0 || position_ > text_.size()) return 0;
    return text_[position_++ - 1];
  }
  void BackChar() {
    if (position_ != 0) --position_;
  }
  // The unread rest of the text, and stepping over part of it: the scanner
  // reads whole words and numbers at once this way.
  std::string_view Remaining() const {
    return position_ == 0 || position_ > text_.size() ? std::string_view() : std::string_view(text_).substr(position_ - 1);
  }
  void Skip(std::size_t count) { position_ += count; }
  // Where NextChar reads next, counted from 0 (the text's size at its end).
  std::size_t Offset() const { return position_ == 0 ? 0 : position_ - 1; }
  std::size_t Size() const { return text_.size(); }
  std::string_view Text() const { return text_; }
  // The characters from `start` up to where NextChar reads next.
  std::string_view ReadSince(std::size_t start) const {
    return std::string_view(text_).substr(start, Offset() - start);
  }
  // Fast paths over the padding blanks of written lines and over comments:
  // they stop before the first character that is not a blank, or before the
  // first character that ends a comment (LF, CR, "$", NUL).
  void SkipBlanks() {
    if (position_ == 0) return;
    // Eight blanks at a time first: written lines are padded with up to 41.
    constexpr std::uint64_t eightBlanks = 0x2020202020202020ULL;
    while (position_ + 7 <= text_.size()) {
      std::uint64_t eight;
      std::memcpy(&eight, text_.data() + position_ - 1, sizeof eight);
      if (eight != eightBlanks) break;
      position_ += 8;
    }
    while (position_ <= text_.size() && text_[position_ - 1] == ' ') ++position_;
  }
  void SkipCommentText() {
    if (position_ == 0) return;
    while (position_ <= text_.size()) {
      const char c = text_[position_ - 1];
      if (c == '\n' || c == '\r' || c == '$' || c == 0) break;
      ++position_;
    }
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

class TLexPipe {
 public:
  void SetSource(std::string_view text) {
    pipe_.SetSource(text);
    endingNul_.reset();
  }
  void NextLexeme(bool textMode, TLexema& out);
  // The next NextLexeme, in whatever mode, delivers the current lexeme again.
  void PushBack() { pushBack_ = true; }
  // The text given, and the offset in it at which the current lexeme starts
  // (for the end of the text, where the text or a NUL byte ended it).
  std::string_view Text() const { return pipe_.Text(); }
  std::size_t LexemeStart() const { return start_; }
  // A NUL byte where a lexeme would begin, or inside a comment, ends the text
  // as its real end does (one right after a word or a number only ends that,
  // like a blank): the offset in the text of the NUL byte that ended it, or
  // nothing while no NUL byte has ended it.
  std::optional<std::size_t> EndingNul() const { return endingNul_; }

 private:
  // Each reads on from the character at `start`, already read, and answers
  // the lexeme's text.
  std::string_view ReadWord(std::size_t start);
  std::string_view ReadNumber(std::size_t start, std::int32_t& value);
  std::string_view EndWordOrNumber(std::size_t start, std::string_view rest, std::size_t length);

  TLitPipe pipe_;
  TLexema current_;
  bool pushBack_ = false;
  bool textMode_ = false;
  std::size_t start_ = 0;
  std::optional<std::size_t> endingNul_;
};

}  // namespace zhelvin
