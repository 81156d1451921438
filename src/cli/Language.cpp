#include "cli/Language.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "cli/Translate.h"

namespace zhelvin::cli {

namespace {

// The catalogue folder: ZHELVIN_LOCALE_DIR_FROM_PROGRAM beside the running
// program ("../share/locale" from bin/), which the build tree mirrors, or the
// installed folder when the program cannot find itself.
std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ZHELVIN_LOCALE_DIR;
  return (program.parent_path() / ZHELVIN_LOCALE_DIR_FROM_PROGRAM).lexically_normal();
}

}  // namespace

void UseUserLanguage() {
  std::setlocale(LC_ALL, "");
  bindtextdomain(TextDomain, CatalogueFolder().c_str());
  bind_textdomain_codeset(TextDomain, "UTF-8");
}

}  // namespace zhelvin::cli
