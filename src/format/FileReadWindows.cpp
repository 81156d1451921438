#include "format/FileRead.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "format/ReadInRooms.h"
#include "format/WindowsFiles.h"
#include "format/WindowsHandle.h"

namespace zhelvin {

namespace {

// Others may go on reading, writing and renaming the file meanwhile, as on
// every other system.
HANDLE OpenForReading(const std::string& path) {
  return CreateFileW(WideName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The refusal of a file the last call could not open or read, and why.
FileRead Unreadable() { return Refused(FileReadStatus::Unreadable, ErrnoOfWindowsError(GetLastError())); }

}  // namespace

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // A folder cannot be opened as a file; a device name (CON, NUL, COM1) or a
  // pipe opens but is no file on a disk, and may never end.
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Refused(FileReadStatus::NotRegularFile);
  const WindowsHandle file(OpenForReading(path));
  if (!file.Opened()) return Unreadable();
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return Refused(FileReadStatus::NotRegularFile);
  LARGE_INTEGER claimed{};
  if (!GetFileSizeEx(file.Get(), &claimed)) return Unreadable();
  return ReadInRooms(maxBytes, static_cast<std::size_t>(std::max<LONGLONG>(claimed.QuadPart, 0)),
                     [&](char* into, std::size_t room) -> long long {
                       DWORD got = 0;
                       const DWORD part = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
                       if (ReadFile(file.Get(), into, part, &got, nullptr)) return static_cast<long long>(got);
                       errno = ErrnoOfWindowsError(GetLastError());
                       return -1;
                     });
}

}  // namespace zhelvin
