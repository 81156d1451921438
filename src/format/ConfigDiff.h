#pragma once
// What differs between two configurations as saving writes them, in the terms
// of the pages: the page, the item, the line before and the line after; and
// the lines of a text that its configuration does not carry as written.
#include <string>
#include <string_view>
#include <vector>

#include "format/ItemNames.h"
#include "format/ReadNotes.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Whether a comparison shows the values that the pages mask (IsMaskedRow).
enum class Secrets { Masked, Shown };

// One differing item, or one line not taken as written. Texts are
// Windows-1251; the values the pages mask show as eight asterisks on both
// sides (Secrets::Masked), so a changed secret shows as changed, never its value.
struct ConfigDifference {
  std::string_view page;  // the caption of the page that edits the item; "Текст" for a line of no command
  std::string item;       // as the rules name it: "lm 4 value 2", "oa text 1"; for a line, its command: "lm 3"
  std::string before;     // the written line of the first configuration
  std::string after;      // the written line of the second
  // A line not taken as written: which text holds it (1, the first; 2, the
  // second; 0 for a differing item), its number there and why. The line as it
  // stands is on its own text's side; on the other, the line the other
  // configuration writes for that instance, empty when the line sets none.
  int text = 0;
  int line = 0;
  ReadNoteKind kind = ReadNoteKind::Unknown;
  // A differing item as the pages name and show it: its address (param 0 for
  // an instance that differs only in its place, and for a line) and its
  // values in the form its edit shows them, masked as the lines are.
  ItemAddress address = {0, 0, 0};
  std::string shownBefore;
  std::string shownAfter;
};

// The items in which the two configurations, each put in its saved form
// (NormaliseAsSaved), differ: row by row in the command table's order, an
// instance's differing slots each on a line of their own (an instance that
// differs only in its place, as a moved dialling phone, on one line).
// Empty when saving both would write the same text.
std::vector<ConfigDifference> CompareAsSaved(T_Command_DEVICE before, T_Command_DEVICE after,
                                             Secrets secrets = Secrets::Masked);

// A text's lines not taken as written (its reader's notes) against the other
// configuration, put in its saved form; `text` is 1 when the notes are the
// first text's, 2 when the second's.
std::vector<ConfigDifference> LinesNotTaken(const std::vector<ReadNote>& notes, int text, T_Command_DEVICE other,
                                            Secrets secrets = Secrets::Masked);

// What replacing the text `old` (a file's bytes, as a panel's disk holds it)
// by the configuration `next` changes: first every line of old not taken as
// written, then every differing item. Empty only when writing next changes
// nothing of what old holds but its layout.
std::vector<ConfigDifference> CompareWithText(std::string_view old, const T_Command_DEVICE& next);

}  // namespace zhelvin
