#pragma once
// The tolerant reader of the configuration text: it never fails; words that
// are no command are skipped, commands that do not fit are dropped, numbers
// out of range fall back to the row's default.
#include <vector>

#include "format/Lexems.h"
#include "format/ReadNotes.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Reads the text the lexer was given into target, which the caller has set to
// factory defaults. The header text (the free text before the first command,
// or "??????") becomes the version text when the file has no version line.
// Given a list, it also tells there of every line it did not take as written;
// what it stores is the same either way.
void ReadConfig(TLexPipe& lexer, T_Command_DEVICE& target, std::vector<ReadNote>* notes = nullptr);

// Row index 1..51 of the command the word starts with, in any case of its
// Latin letters, or 0.
int FindCommand(const TLexema& lexeme);

// Instance number written after the code, 0 for single-instance rows, or -1
// when it is missing, not a number or out of the row's range.
int GetInstanceNumber(const TLexema& lexeme, int row);

// Range check and normalisation of a read command, then storage into target;
// the scratch command is reset afterwards.
void StoreCommand(T_Command& scratch, T_Command_DEVICE& target);

}  // namespace zhelvin
