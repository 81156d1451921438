#include "format/FolderMove.h"

#include <windows.h>

#include "format/WindowsFiles.h"

namespace zhelvin {

FolderMove MoveFolderIntoPlace(const std::string& from, const std::string& to) {
  const std::wstring target = WideName(to);
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return {FolderMove::Status::NameTaken, 0};
  // Without MOVEFILE_REPLACE_EXISTING nothing of that name is replaced.
  if (MoveFileExW(WideName(from).c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return {FolderMove::Status::Moved, 0};
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return {FolderMove::Status::NameTaken, 0};
  return {FolderMove::Status::Failed, ErrnoOfWindowsError(error)};
}

}  // namespace zhelvin
