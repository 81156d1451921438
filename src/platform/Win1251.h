#pragma once
// The one crossing between the program's Windows-1251 texts and the strings
// Qt shows and types: every text on screen passes through here.
#include <QString>
#include <string>
#include <string_view>

namespace zhelvin::platform {

// Windows-1251 bytes as shown on screen.
QString FromWin1251(std::string_view bytes);

// Screen text as Windows-1251 bytes; a character without a code becomes "?".
std::string ToWin1251(const QString& text);

// The Windows-1251 code (0..255) of one character, or -1 when it has none.
int Win1251Code(char32_t character);

}  // namespace zhelvin::platform
