#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "cli/HistoryFolder.h"

namespace zhelvin::cli {

// The window keeps its data in the user's local application data folder
// (…\AppData\Local\zhelvincfg\history), where Qt puts the generic data
// location on Windows. Without that folder the history is empty.
std::filesystem::path WriteHistoryRoot() {
  wchar_t* folder = nullptr;
  std::filesystem::path root;
  if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK)
    root = std::filesystem::path(folder) / L"zhelvincfg" / L"history";
  CoTaskMemFree(folder);
  return root;
}

}  // namespace zhelvin::cli
