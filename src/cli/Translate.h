#pragma once
// The tool's messages in the user's language, through gettext (text domain
// "zhelvincfg-cli"). The English text is the key; write every message the tool
// prints through Tr so that it can be translated.
#include <libintl.h>

#include <string>
#include <string_view>

namespace zhelvin::cli {

inline constexpr const char* TextDomain = "zhelvincfg-cli";

inline const char* Tr(const char* english) { return dgettext(TextDomain, english); }

// A text kept in a table (a command's help, say) and translated where it is
// shown.
inline std::string Tr(std::string_view english) {
  const std::string key(english);
  return dgettext(TextDomain, key.c_str());
}

// Marks a text for the catalogue where it is defined; Tr translates it where it is used.
constexpr const char* TrLater(const char* english) { return english; }

}  // namespace zhelvin::cli
