#pragma once
// What the fuzzer types into an item's edit, and what the edit must then
// hold, both from the core's item table alone: the characters the item's
// input takes, its length and its form. The window's own code is never asked.
#include <QString>
#include <random>

#include "format/ItemNames.h"

namespace zhelvin::test::fuzz {

// A value for the item's edit: valid, at its length, one longer, with a
// refused character, or empty; a number in its range, at its ends or just outside.
QString MakeValue(const ItemAddress& item, const ItemInput& input, std::mt19937& random);

// The ways text enters an edit.
enum class EntryWay { Typing, ShiftInsert, MenuPaste, Drop, InputMethod };

// Whether the edit shows the item in a mask of fixed width (addresses, the identifier, the key parts).
bool IsMasked(ValueForm form);
// The characters such an edit holds: 12 for an address or the identifier, 16 for a key part.
int MaskWidth(ValueForm form);

// The edit's text after the value entered by the way into an edit holding
// `before` at its cursor: typing drops each refused character and stops at
// the limit; any other way cuts the text at the limit and then takes it
// whole or, with a refused character or nothing to bring, not at all; a mask
// keeps the characters it takes, up to its width, by every way. For a masked
// edit the text is its characters without the separators.
QString TextAfterEntry(EntryWay way, const QString& before, const QString& value, const ItemInput& input, int limit);

// The value (UTF-8) that the edit's text stands for, as the tool's set takes it.
std::string ValueOfText(const QString& text, ValueForm form);

// The edit's text without the mask's separators and blanks.
QString MaskCharacters(const QString& text);

}  // namespace zhelvin::test::fuzz
