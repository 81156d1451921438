// The sheet of a build without Qt (the Windows build): it says so.
#include <ostream>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Translate.h"

namespace zhelvin::cli {

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunSheet;

int RunSheet(const Invocation&, const Console& console, std::ostream&) {
  console.err << "zhelvincfg-cli: "
              << Tr("sheet: this build has no sheet (it is drawn with Qt, which the Windows build of the tool "
                    "leaves out); make the sheet with the window or on Linux")
              << '\n';
  return ExitUsage;
}

}  // namespace zhelvin::cli
