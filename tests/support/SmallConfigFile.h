#pragma once
// A small configuration as an installer's file holds it, and the file that
// saving it writes, byte for byte, written out by hand: the saved text is not
// taken from the writer it checks.
#include <string>

namespace zhelvin::test {

// The configuration file (Windows-1251, CR LF): a comment, a name, keys, a
// loop, a relay, phones, a station, an identifier and a balance check. It
// breaks no rule, so the window saves it without a question.
std::string SmallConfigText();

// What saving it writes: the 174 lines of the whole configuration, each
// padded with blanks to 45 characters and ended by CR LF.
std::string SmallConfigSaved();

}  // namespace zhelvin::test
