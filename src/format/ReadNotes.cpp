#include "format/ReadNotes.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

struct KindTexts {
  ReadNoteKind kind;
  std::string_view word;
  std::string_view reason;
};

const std::array<KindTexts, 6> kKindTexts = {{
    {ReadNoteKind::Default, "default", "число вне допустимого диапазона, прочитано значение по умолчанию"_w},
    {ReadNoteKind::Unknown, "unknown", "строка не известна программе и не прочитана"_w},
    {ReadNoteKind::Cut, "cut", "конец строки после значения не прочитан"_w},
    {ReadNoteKind::Dropped, "dropped", "параметры команды не прочитаны"_w},
    {ReadNoteKind::Repeated, "repeated", "ниже та же команда задана ещё раз, прочитана последняя"_w},
    {ReadNoteKind::LongList, "list", "в списке больше 16 чисел, прочитаны первые 16"_w},
}};

const KindTexts& TextsOf(ReadNoteKind kind) {
  return *std::find_if(kKindTexts.begin(), kKindTexts.end(), [kind](const KindTexts& t) { return t.kind == kind; });
}

bool EndsLine(std::string_view text, std::size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

// The line from its start up to its line end (or a NUL byte), without trailing blanks.
std::string LineText(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n' && text[end] != 0) ++end;
  while (end > start && text[end - 1] == ' ') --end;
  return std::string(text.substr(start, end - start));
}

}  // namespace

std::string_view ReadNoteReason(ReadNoteKind kind) { return TextsOf(kind).reason; }

std::string_view ReadNoteWord(ReadNoteKind kind) { return TextsOf(kind).word; }

std::size_t ReadNoteTaker::Line(std::size_t start) {
  if (notes_ == nullptr) return 0;
  for (start = std::min(start, text_.size()); scanned_ < start; ++scanned_)
    if (EndsLine(text_, scanned_)) lineStart_ = scanned_ + 1;
  return lineStart_;
}

void ReadNoteTaker::Stored(std::size_t line, int row, int number, ReadNoteKind leftover) {
  anyCommand_ = true;
  commandLine_ = line;
  commandDropped_ = false;
  leftover_ = leftover;
  commandRow_ = row;
  commandNumber_ = number;
}

void ReadNoteTaker::Dropped(std::size_t line, int row, int number) {
  if (notes_ == nullptr) return;
  Stored(line, row, number, ReadNoteKind::Dropped);
  commandDropped_ = true;
  Add({line, ReadNoteKind::Dropped, row, number, false});
}

void ReadNoteTaker::Skipped(std::size_t line, bool header) {
  if (notes_ == nullptr) return;
  if (!anyCommand_ || line != commandLine_) Add({line, ReadNoteKind::Unknown, 0, 0, header});
  // What follows a dropped command on its line is told by the command's note.
  else if (!commandDropped_) Add({line, leftover_, commandRow_, commandNumber_, false});
}

void ReadNoteTaker::Note(std::size_t line, ReadNoteKind kind, int row, int number) {
  if (notes_ != nullptr) Add({line, kind, row, number, false});
}

void ReadNoteTaker::Secret(std::size_t line) {
  if (notes_ != nullptr && (secretLines_.empty() || secretLines_.back() != line)) secretLines_.push_back(line);
}

void ReadNoteTaker::Add(const Pending& note) {
  if (pending_.empty() || pending_.back().line != note.line || pending_.back().kind != note.kind)
    pending_.push_back(note);
}

void ReadNoteTaker::Finish(bool headerTaken) {
  if (notes_ == nullptr) return;
  // A repeated instance is told at its earlier line, once the later one is
  // read. A line is told once for each reason, by its first instance: the
  // line shows the rest, and however many commands a line of a stranger's
  // file holds, the notes stay a few a line.
  const auto lineAndKind = [](const Pending& p) { return std::tie(p.line, p.kind); };
  std::stable_sort(pending_.begin(), pending_.end(),
                   [&](const Pending& a, const Pending& b) { return lineAndKind(a) < lineAndKind(b); });
  pending_.erase(std::unique(pending_.begin(), pending_.end(),
                             [&](const Pending& a, const Pending& b) { return lineAndKind(a) == lineAndKind(b); }),
                 pending_.end());
  int number = 1;
  std::size_t counted = 0;
  for (const Pending& note : pending_) {
    if (note.header && headerTaken) continue;
    for (; counted < note.line; ++counted)
      if (EndsLine(text_, counted)) ++number;
    notes_->push_back({number, LineText(text_, note.line), note.kind, note.row, note.number,
                       std::binary_search(secretLines_.begin(), secretLines_.end(), note.line)});
  }
}

}  // namespace zhelvin
