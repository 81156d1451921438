#include "format/FileRead.h"

#include <windows.h>

#include <algorithm>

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

}  // namespace

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // A folder cannot be opened as a file; a device name (CON, NUL, COM1) or a
  // pipe opens but is no file on a disk, and may never end.
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Refused(FileReadStatus::NotRegularFile);
  const WindowsHandle file(OpenForReading(path));
  if (!file.Opened()) return Refused(FileReadStatus::Unreadable);
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return Refused(FileReadStatus::NotRegularFile);
  LARGE_INTEGER claimed{};
  if (!GetFileSizeEx(file.Get(), &claimed)) return Refused(FileReadStatus::Unreadable);
  return ReadInRooms(maxBytes, static_cast<std::size_t>(std::max<LONGLONG>(claimed.QuadPart, 0)),
                     [&](char* into, std::size_t room) -> long long {
                       DWORD got = 0;
                       const DWORD part = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
                       return ReadFile(file.Get(), into, part, &got, nullptr) ? static_cast<long long>(got) : -1;
                     });
}

}  // namespace zhelvin
