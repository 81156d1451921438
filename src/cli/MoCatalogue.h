#pragma once
// A compiled message catalogue (.mo, as msgfmt writes it) read without the
// C library's gettext, which the Windows build has not: the English texts and
// their translations, nothing more (the tool's catalogues have no contexts
// and no plural forms).
#include <map>
#include <string>
#include <string_view>

namespace zhelvin::cli {

using Messages = std::map<std::string, std::string, std::less<>>;

// The translations in the catalogue's bytes; none when the bytes are no
// catalogue of either byte order, or an entry lies outside them. The
// catalogue's own header (the empty English text) is left out.
Messages ReadMoCatalogue(std::string_view bytes);

// From now on Tr answers from these translations (the Windows build's Tr).
void UseMessages(Messages messages);

}  // namespace zhelvin::cli
