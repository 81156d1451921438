#pragma once
// What the reader did not take as the text has it. The reader is tolerant:
// a number out of range becomes the default, a word that is no command is
// skipped, the rest of a line after a command is not read. Whoever replaces
// the text on a panel's disk must show these lines first; the report only
// tells of them and changes nothing the reader stores.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin {

enum class ReadNoteKind : std::uint8_t {
  Default,   // a number out of its range, read as the row's default
  Unknown,   // no command the program knows: skipped
  Cut,       // the rest of the line after a command's parameters: not read
  Dropped,   // a command whose parameters do not fit: not read at all
  Repeated,  // a later line sets the same instance and wins
  LongList,  // a list of more than 16 numbers: the first 16 read
};

// One line not taken as written.
struct ReadNote {
  int line = 0;          // counted from 1
  std::string text;      // the line as it stands, without its line end and trailing blanks
  ReadNoteKind kind = ReadNoteKind::Unknown;
  int row = 0;           // the command the line sets, 0 for none
  int number = 0;        // its instance number
  bool secret = false;   // the line names a command whose value the pages mask
};

// Why, in the window's words (Windows-1251).
std::string_view ReadNoteReason(ReadNoteKind kind);
// Why, as one machine-readable word: default, unknown, cut, dropped, repeated, list.
std::string_view ReadNoteWord(ReadNoteKind kind);

// Collects the notes of one reading. A line is named by the offset in the
// text at which it starts (Line); the notes become lines of text at the end.
// Without a list to fill it does nothing.
class ReadNoteTaker {
 public:
  ReadNoteTaker(std::vector<ReadNote>* notes, std::string_view text) : notes_(notes), text_(text) {}

  // The line of the lexeme at `start`; the starts asked must not decrease.
  std::size_t Line(std::size_t start);
  // A command on the line was stored; `leftover` names anything after it on the line.
  void Stored(std::size_t line, int row, int number, ReadNoteKind leftover);
  // A command on the line whose parameters did not fit.
  void Dropped(std::size_t line, int row, int number);
  // A lexeme on the line that belongs to no command; `header` while the free
  // text before the first command is collected.
  void Skipped(std::size_t line, bool header);
  // A note of its own for the command on the line.
  void Note(std::size_t line, ReadNoteKind kind, int row, int number);
  // The line names a command whose value the pages mask.
  void Secret(std::size_t line);
  // The notes as lines of text, in the order of the lines, one a line for
  // each reason; the header's are left out when the header became the
  // version text.
  void Finish(bool headerTaken);

 private:
  struct Pending {
    std::size_t line;
    ReadNoteKind kind;
    int row;
    int number;
    bool header;
  };
  void Add(const Pending& note);

  std::vector<ReadNote>* notes_;
  std::string_view text_;
  std::size_t scanned_ = 0;    // how far Line has looked for line ends
  std::size_t lineStart_ = 0;  // the start of the line scanned_ is in
  std::vector<Pending> pending_;
  std::vector<std::size_t> secretLines_;
  // The last command on the line of the last one stored or dropped.
  bool anyCommand_ = false;
  std::size_t commandLine_ = 0;
  bool commandDropped_ = false;
  ReadNoteKind leftover_ = ReadNoteKind::Cut;
  int commandRow_ = 0;
  int commandNumber_ = 0;
};

}  // namespace zhelvin
