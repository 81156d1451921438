/*
 * Converts names between UTF-8 and UTF-16 and maps Windows error codes to errno values. Each
 * conversion calls the system twice, first without a buffer to learn the length, then to fill a
 * string of exactly that length.
 */
#include "format/WindowsFiles.h"

#include <windows.h>

#include <array>
#include <cerrno>
#include <utility>

namespace zhelvin {

std::wstring WideName(std::string_view utf8) {
  // The system call treats a zero length as an error, so an empty name is answered before it.
  if (utf8.empty()) return {};
  // Passing the length means the view needs no terminating NUL, and none is counted into the
  // result.
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8Name(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string utf8(
      static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

int ErrnoOfWindowsError(unsigned long error) {
  static constexpr std::array<std::pair<DWORD, int>, 14> Errnos{{
      {ERROR_FILE_NOT_FOUND, ENOENT},
      {ERROR_PATH_NOT_FOUND, ENOENT},
      {ERROR_INVALID_DRIVE, ENOENT},
      {ERROR_BAD_NETPATH, ENOENT},
      {ERROR_ACCESS_DENIED, EACCES},
      {ERROR_WRITE_PROTECT, EACCES},
      {ERROR_SHARING_VIOLATION, EBUSY},
      {ERROR_LOCK_VIOLATION, EBUSY},
      {ERROR_DISK_FULL, ENOSPC},
      {ERROR_HANDLE_DISK_FULL, ENOSPC},
      {ERROR_FILE_EXISTS, EEXIST},
      {ERROR_ALREADY_EXISTS, EEXIST},
      {ERROR_INVALID_NAME, EINVAL},
      {ERROR_DIRECTORY, ENOTDIR},
  }};
  // Several codes may share one errno, as a missing file and a missing path both give ENOENT; a
  // code not in the table ends as EIO.
  for (const auto& [windows, posix] : Errnos)
    if (windows == error) return posix;
  return EIO;
}

}  // namespace zhelvin
