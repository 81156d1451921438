#pragma once
// The tool speaks the user's language: the locale from the environment, and
// the message catalogue found beside the program, in the build tree and in
// an installed tree alike.

namespace zhelvin::cli {

// Takes the locale from the environment (LANG, LC_ALL, LC_MESSAGES) and binds
// the tool's text domain to the catalogue folder, its messages in UTF-8 like
// everything else the tool prints. Call once, before the first message.
void UseUserLanguage();

}  // namespace zhelvin::cli
