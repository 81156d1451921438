#pragma once
// The tool's messages in the user's language, through gettext (text domain
// "zhelvincfg-cli"). The English text is the key; write every message the tool
// prints through Tr so that it can be translated.
#include <libintl.h>

namespace zhelvin::cli {

inline const char* Tr(const char* english) { return dgettext("zhelvincfg-cli", english); }

}  // namespace zhelvin::cli
