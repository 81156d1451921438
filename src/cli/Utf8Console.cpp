/*
 * Switches the console's output code page and remembers the old one only if the switch succeeded.
 */
#include "cli/Utf8Console.h"

#include <windows.h>

namespace zhelvin::cli {

Utf8Console::Utf8Console() {
  const UINT own = GetConsoleOutputCP();  // 0 without a console
  if (own != 0 && own != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) previous_ = own;
}

Utf8Console::~Utf8Console() {
  if (previous_ != 0) SetConsoleOutputCP(previous_);
}

}  // namespace zhelvin::cli
