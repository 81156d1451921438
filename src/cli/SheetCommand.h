#pragma once
// zhelvincfg-cli sheet: the configuration sheet of a file as a PDF.
#include <iosfwd>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// Opens the file as the other commands do and writes its sheet, as the
// window prints it, into the output file as an A4 PDF. Draws offscreen
// unless QT_QPA_PLATFORM names another platform. Under "-o -" the PDF goes
// to out, and so to standard output.
int RunSheet(const Invocation& invocation, const Console& console, std::ostream& out);

}  // namespace zhelvin::cli
