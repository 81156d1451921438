/*
 * Asks gettext, which hands back the English text when untranslated.
 */
#include <libintl.h>

#include "cli/Translate.h"

namespace zhelvin::cli {

const char* Translated(const char* english) { return dgettext(TextDomain, english); }

}  // namespace zhelvin::cli
