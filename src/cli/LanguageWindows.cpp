#include "cli/Language.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/MoCatalogue.h"
#include "cli/Translate.h"
#include "format/FileRead.h"
#include "format/PathText.h"
#include "format/WindowsFiles.h"

namespace zhelvin::cli {

namespace {

// A catalogue is some hundred kilobytes at most.
constexpr std::size_t CatalogueLimit = 4 * 1024 * 1024;

// The language of the messages: as on other systems the first of LC_ALL,
// LC_MESSAGES and LANG that is set ("ru_RU.UTF-8", "C"), else the user's
// language in Windows ("ru-RU"); its leading letters name the catalogue.
std::string LanguageOf(std::string_view locale) { return std::string(locale.substr(0, locale.find_first_of("_.-@"))); }

std::string UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return LanguageOf(value);
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return {};
  return LanguageOf(Utf8Name(name));
}

// ZHELVIN_LOCALE_DIR_FROM_PROGRAM beside the running program, as the build
// tree and an installed tree lay it out.
std::filesystem::path CatalogueFolder() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (size == 0) return {};
    if (size < program.size()) {
      program.resize(size);
      break;
    }
    program.resize(2 * program.size());
  }
  return (std::filesystem::path(program).parent_path() / ZHELVIN_LOCALE_DIR_FROM_PROGRAM).lexically_normal();
}

}  // namespace

void UseUserLanguage() {
  const std::string language = UserLanguage();
  if (language.empty() || language == "C" || language == "en") return;
  const std::filesystem::path catalogue =
      CatalogueFolder() / PathOfText(language) / "LC_MESSAGES" / (std::string(TextDomain) + ".mo");
  if (const auto bytes = ReadFileBytes(TextOfPath(catalogue), CatalogueLimit)) UseMessages(ReadMoCatalogue(*bytes));
}

}  // namespace zhelvin::cli
