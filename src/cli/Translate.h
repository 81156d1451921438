#pragma once
// The tool's messages in the user's language, from its message catalogue
// (text domain "zhelvincfg-cli"). The English text is the key; write every
// message the tool prints through Tr so that it can be translated.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zhelvin::cli {

inline constexpr const char* TextDomain = "zhelvincfg-cli";

// The translation of the English text in the catalogue in use, or the text
// itself when there is none.
const char* Translated(const char* english);

inline const char* Tr(const char* english) { return Translated(english); }

// A text kept in a table (a command's help, say) and translated where it is
// shown.
inline std::string Tr(std::string_view english) {
  const std::string key(english);
  return Translated(key.c_str());
}

// The translated pattern with %1, %2, ... replaced by the arguments, in one
// pass, so that an argument holding "%2" stays as it is. A message with a
// value inside is one pattern, so that a translation may put the value where
// its language wants it.
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t n = at + 1 < pattern.size() ? static_cast<std::size_t>(pattern[at + 1] - '1') : arguments.size();
    if (pattern[at] != '%' || n >= arguments.size()) {
      text += pattern[at];
      continue;
    }
    text += *(arguments.begin() + n);
    ++at;
  }
  return text;
}

// Marks a text for the catalogue where it is defined; Tr translates it where it is used.
constexpr const char* TrLater(const char* english) { return english; }

}  // namespace zhelvin::cli
