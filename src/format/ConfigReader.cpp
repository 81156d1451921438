#include "format/ConfigReader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "format/ReadNotes.h"
#include "format/ShownForms.h"
#include "format/TextHelpers.h"

namespace zhelvin {

namespace {

char LowerLatin(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The row of every code by its first two characters in lower case (every
// code has at least two, and no two codes share them), so that finding a
// word's command is one look-up.
struct CodeIndex {
  std::array<std::string, CommandCount> lowerCodes;
  std::array<std::uint8_t, 256 * 256> rowByFirstTwo{};
};

std::size_t FirstTwoKey(char first, char second) {
  return static_cast<std::size_t>(static_cast<unsigned char>(LowerLatin(first))) << 8 |
         static_cast<unsigned char>(LowerLatin(second));
}

const CodeIndex kCodes = [] {
  CodeIndex index;
  for (int r = 0; r < CommandCount; ++r) {
    for (char c : CommandTable[r].code) index.lowerCodes[r].push_back(LowerLatin(c));
    if (!index.lowerCodes[r].empty())
      index.rowByFirstTwo[FirstTwoKey(index.lowerCodes[r][0], index.lowerCodes[r][1])] = static_cast<std::uint8_t>(r);
  }
  return index;
}();

const std::string kKeyCodeMask(12, '*');
constexpr std::string_view kNoHeader = "??????";

// The parameter readers of one command. Each answers whether the parameter
// fitted; a lexeme that did not fit is pushed back for the main loop.
class CommandReader {
 public:
  CommandReader(TLexPipe& lexer, T_Command& scratch) : lexer_(lexer), scratch_(scratch) {}

  // The last list read had all 16 positions, a comma after the last: the
  // main loop skips whatever follows on the line.
  bool ListFull() const { return listFull_; }
  // Whether the number parameter (1 or 2) stood in the text: one left out
  // (an end of line, a dot) reads as 0.
  bool NumberGiven(int p) const { return given_[static_cast<std::size_t>(p)]; }

  bool ReadParameters() {
    listFull_ = false;
    given_ = {};
    const TParamImage& row = CommandTable[scratch_.GetIndex()];
    bool ok = false;
    switch (row.param1.kind) {
      case PK_Number: ok = ReadNumber1(); break;
      case PK_Line: ok = ReadLine1(); break;
      case PK_List: ok = ReadList1(row.param2.kind); break;
      default: ok = ReadText1(); break;
    }
    if (!ok) return false;
    if (row.param2.kind == PK_Number) return ReadNumber2();
    if (row.param2.kind == PK_Text) return ReadText2();
    return true;
  }

 private:
  void Next(bool textMode) { lexer_.NextLexeme(textMode, lexeme_); }
  bool Is(LexemeKind k) const { return lexeme_.kind == k; }
  bool Fail() {
    lexer_.PushBack();
    return false;
  }
  bool NeedDash() {
    Next(false);
    return Is(LK_Dash) || Fail();
  }

  bool ReadNumber1() {
    if (!NeedDash()) return false;
    Next(false);
    if (Is(LK_Number)) {
      scratch_.SetValue(1, lexeme_.value);
      given_[1] = true;
    } else if (Is(LK_EndOfLine)) {
      scratch_.SetValue(1, 0);
    } else if (Is(LK_Dot) || Is(LK_Comma)) {
      scratch_.SetValue(1, 0);
      lexer_.PushBack();
    } else {
      return Fail();
    }
    return true;
  }

  bool ReadText1() {
    if (!NeedDash()) return false;
    Next(true);
    if (Is(LK_Word)) {
      scratch_.SetText(1, std::string(TrimBlanks(lexeme_.text)));
    } else if (Is(LK_EndOfLine)) {
      scratch_.SetText(1, {});
    } else if (Is(LK_Dot)) {
      scratch_.SetText(1, {});
      lexer_.PushBack();
    } else {
      return Fail();
    }
    return true;
  }

  // The rest of the line, rebuilt from its words and dots. The blank that
  // ended a word is put back between it and the next word; a word right after
  // a dot had no blank before it (a blank that stood there starts the word
  // itself), so it is appended as it is and "v.3.0" and "v. 3. 0" both read
  // back as they were written.
  bool ReadLine1() {
    if (!NeedDash()) return false;
    std::string text;
    for (;;) {
      Next(true);
      if (Is(LK_Word)) {
        if (text.empty() || text.back() != '.') text += ' ';
        text += lexeme_.text;
      } else if (Is(LK_Dot)) {
        text += '.';
      } else if (Is(LK_EndOfText)) {
        lexer_.PushBack();
        break;
      } else if (Is(LK_EndOfLine)) {
        break;
      }
    }
    scratch_.SetText(1, std::string(TrimBlanks(text)));
    return true;
  }

  bool ReadList1(int param2Kind) {
    scratch_.SetListCount(0);
    if (!NeedDash()) return false;
    for (int p = 1; p <= T_Command::ListSize; ++p) {
      Next(false);
      if (Is(LK_Number)) {
        scratch_.SetListItem(p, lexeme_.value);
        scratch_.SetListCount(p);
        Next(false);
        if (Is(LK_Comma)) continue;
        lexer_.PushBack();
        if (Is(LK_Dot)) return true;
        // A list row with a second parameter needs the dot before it.
        return Is(LK_EndOfLine) && param2Kind == PK_None;
      }
      scratch_.SetListCount(p);
      if (Is(LK_Comma)) continue;  // an empty position
      if (Is(LK_EndOfLine)) return true;
      lexer_.PushBack();
      return Is(LK_Dot);
    }
    listFull_ = true;
    return true;  // 16 positions read; the rest of the line is skipped by the main loop
  }

  bool ReadNumber2() {
    Next(false);
    if (Is(LK_EndOfLine)) {
      scratch_.SetValue(2, 0);
      return true;
    }
    if (!Is(LK_Dot)) return Fail();
    Next(false);
    if (Is(LK_Number)) {
      scratch_.SetValue(2, lexeme_.value);
      given_[2] = true;
    } else if (Is(LK_EndOfLine)) {
      scratch_.SetValue(2, 0);
    } else {
      return Fail();
    }
    return true;
  }

  bool ReadText2() {
    Next(false);
    if (Is(LK_EndOfLine)) {
      scratch_.SetText(2, {});
      return true;
    }
    if (!Is(LK_Dot)) return Fail();
    Next(true);
    if (Is(LK_Word)) scratch_.SetText(2, std::string(TrimBlanks(lexeme_.text)));
    else if (Is(LK_EndOfLine)) scratch_.SetText(2, {});
    else return Fail();
    return true;
  }

  TLexPipe& lexer_;
  T_Command& scratch_;
  TLexema lexeme_;
  bool listFull_ = false;
  std::array<bool, 3> given_{};
};

// Collects the free text in front of the first command.
class HeaderCollector {
 public:
  bool Done() const { return done_; }
  const std::string& Text() const { return text_; }

  void Take(TLexema& lexeme) {
    switch (lexeme.kind) {
      case LK_EndOfLine:
        if (!text_.empty()) done_ = true;
        break;
      case LK_EndOfText:
        done_ = true;
        break;
      case LK_Dot: text_ += '.'; break;
      case LK_Comma: text_ += ','; break;
      case LK_Dash: text_ += '-'; break;
      default:
        if (previousKind_ == LK_Word || previousKind_ == LK_Number) text_ += ' ';
        if (lexeme.kind == LK_Number) text_ += std::to_string(lexeme.value);
        else if (FindCommand(lexeme) != 0) done_ = true;
        else
          for (const char c : lexeme.text) text_ += LowerLatin(c);
        break;
    }
    previousKind_ = lexeme.kind;
  }

 private:
  std::string text_;
  bool done_ = false;
  int previousKind_ = LK_EndOfText;
};

bool OutOfRange(const TParamInfo& info, std::int32_t value) {
  return info.kind == PK_Number && info.min >= 0 && (value < info.min || value > info.max);
}

// A number written in the text that StoreCommand replaces by another, its
// default (some defaults lie below their minimum: those stay). A number left
// out takes the default as the writer means it ("lm4-2" for a delay out of range).
bool TakesDefault(const T_Command& scratch, const CommandReader& reader) {
  const TParamImage& image = CommandTable[scratch.GetIndex()];
  for (int p = 1; p <= 2; ++p) {
    const TParamInfo& info = image.Param(p);
    const std::int32_t value = scratch.GetValue(p);
    if (reader.NumberGiven(p) && OutOfRange(info, value) && value != info.def) return true;
  }
  return false;
}

// A command with no parameters ("fe") carries nothing: its reading always
// fails, and it is taken all the same.
bool HasParameters(int row) {
  return CommandTable[row].param1.kind != PK_None || CommandTable[row].param2.kind != PK_None;
}

// The line each instance was last stored from in one reading, to tell of
// a line that a later one overrides.
class StoredLines {
 public:
  // The line that stored the instance before, if one did.
  std::optional<std::size_t> Replace(int row, int number, std::size_t line) {
    if (static_cast<std::size_t>(number) >= MaxInstances) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(row) * MaxInstances + static_cast<std::size_t>(number);
    if (lines_.empty()) lines_.assign(static_cast<std::size_t>(CommandCount) * MaxInstances, None);
    const std::size_t before = std::exchange(lines_[at], line);
    return before == None ? std::nullopt : std::optional<std::size_t>(before);
  }

 private:
  static constexpr std::size_t MaxInstances = 32;  // instance numbers run up to 16
  static constexpr std::size_t None = static_cast<std::size_t>(-1);
  std::vector<std::size_t> lines_;
};

}  // namespace

int FindCommand(const TLexema& lexeme) {
  const std::string_view word = lexeme.text;
  if (word.size() < 2) return 0;
  const int r = kCodes.rowByFirstTwo[FirstTwoKey(word[0], word[1])];
  if (r == 0) return 0;
  const std::string_view code = kCodes.lowerCodes[r];
  if (word.size() < code.size()) return 0;
  for (std::size_t i = 2; i < code.size(); ++i)
    if (LowerLatin(word[i]) != code[i]) return 0;
  return word.size() == code.size() || IsDigit(word[code.size()]) ? r : 0;
}

int GetInstanceNumber(const TLexema& lexeme, int row) {
  const TParamImage& image = CommandTable[row];
  if (!image.HasInstanceNumbers()) return 0;
  const std::string_view digits = std::string_view(lexeme.text).substr(image.code.size());
  if (digits.empty()) return -1;
  long long number = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return -1;
    number = number * 10 + (c - '0');
    if (number > image.last) return -1;  // also keeps a long digit run from overflowing
  }
  return number >= image.first ? static_cast<int>(number) : -1;
}

void StoreCommand(T_Command& scratch, T_Command_DEVICE& target) {
  const int row = scratch.GetIndex();
  const TParamImage& image = CommandTable[row];
  for (int p = 1; p <= 2; ++p) {
    const TParamInfo& info = image.Param(p);
    if (OutOfRange(info, scratch.GetValue(p))) scratch.SetValue(p, info.def);
  }
  if (row == R_dn && scratch.GetValue(1) == 0) scratch.SetText(2, {});
  if (row == R_ua && !scratch.GetText(2).empty()) scratch.SetText(2, kKeyCodeMask);
  if (row == R_gs) {
    std::string address = scratch.GetText(1);
    FormatDigitGroups(address, DecimalDigits, '.', -12, 3, '0', true);
    scratch.SetText(1, std::move(address));
  }
  target.At(row, scratch.GetNumber()) = std::move(scratch);
  scratch.SetDefault();
}

void ReadConfig(TLexPipe& lexer, T_Command_DEVICE& target, std::vector<ReadNote>* notes) {
  target.SetText(R_Zhelvin, 0, 1, {});
  HeaderCollector header;
  TLexema lexeme;
  T_Command scratch;
  CommandReader reader(lexer, scratch);
  ReadNoteTaker taker(notes, lexer.Text());
  StoredLines stored;
  for (;;) {
    lexer.NextLexeme(false, lexeme);
    const bool inHeader = !header.Done();
    if (inHeader) header.Take(lexeme);
    if (lexeme.kind == LK_EndOfText) break;
    if (lexeme.kind == LK_EndOfLine) continue;
    const std::size_t line = taker.Line(lexer.LexemeStart());
    const int row = lexeme.kind == LK_Word ? FindCommand(lexeme) : 0;
    if (IsMaskedRow(row)) taker.Secret(line);
    const int number = row == 0 ? -1 : GetInstanceNumber(lexeme, row);
    if (number < 0) {
      taker.Skipped(line, inHeader && row == 0);
      continue;
    }
    // The scratch command reset in place for the row.
    scratch.SetIndex(row);
    scratch.SetNumber(number);
    scratch.SetListCount(0);
    scratch.SetDefault();
    if (!reader.ReadParameters()) {
      if (HasParameters(row)) taker.Dropped(line, row, number);
      else taker.Stored(line, row, number, ReadNoteKind::Cut);
      continue;
    }
    if (notes != nullptr) {
      if (TakesDefault(scratch, reader)) taker.Note(line, ReadNoteKind::Default, row, number);
      if (const auto earlier = stored.Replace(row, number, line))
        taker.Note(*earlier, ReadNoteKind::Repeated, row, number);
    }
    taker.Stored(line, row, number, reader.ListFull() ? ReadNoteKind::LongList : ReadNoteKind::Cut);
    StoreCommand(scratch, target);
  }
  // Trimmed as the version line is, so that the version written from it reads back the same.
  std::string headerText(TrimBlanks(header.Text()));
  if (headerText.empty()) headerText = kNoHeader;
  const bool headerTaken = target.Text(R_Zhelvin, 0, 1).empty();
  if (headerTaken) target.SetText(R_Zhelvin, 0, 1, std::move(headerText));
  taker.Finish(headerTaken);
}

}  // namespace zhelvin
