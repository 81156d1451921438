#include "format/FileRead.h"

#include "format/DiskFile.h"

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
// With FILE_FLAG_OPEN_REPARSE_POINT, a link or junction is opened itself,
// never what it names.
HANDLE OpenForReading(const std::string& path, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  return CreateFileW(WideName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, flags, nullptr);
}

// The refusal of a file the last call could not open or read, and why.
FileRead Unreadable() { return Refused(FileReadStatus::Unreadable, ErrnoOfWindowsError(GetLastError())); }

long long ReadSome(HANDLE file, char* into, std::size_t room) {
  DWORD got = 0;
  const DWORD part = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
  if (ReadFile(file, into, part, &got, nullptr)) return static_cast<long long>(got);
  errno = ErrnoOfWindowsError(GetLastError());
  return -1;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

constexpr DWORD NoFileOfTheDisk = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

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
                     [&](char* into, std::size_t room) { return ReadSome(file.Get(), into, room); });
}

DiskFile ReadDiskFile(const std::string& path, std::size_t maxBytes) {
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return DiskStatus(IsMissing(GetLastError()) ? DiskFile::Status::Missing : DiskFile::Status::Unreadable);
  if (attributes & NoFileOfTheDisk) return DiskStatus(DiskFile::Status::NotRegular);
  // The kind is asked again of the open handle, should the name have been
  // replaced meanwhile.
  const WindowsHandle file(OpenForReading(path, FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.Opened())
    return DiskStatus(IsMissing(GetLastError()) ? DiskFile::Status::Missing : DiskFile::Status::Unreadable);
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) return DiskStatus(DiskFile::Status::NotRegular);
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.Get(), &information)) return DiskStatus(DiskFile::Status::Unreadable);
  if (information.dwFileAttributes & NoFileOfTheDisk) return DiskStatus(DiskFile::Status::NotRegular);
  const ULONGLONG claimed = (static_cast<ULONGLONG>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  return ReadDiskFileInRooms(maxBytes, static_cast<std::size_t>(claimed),
                             [&](char* into, std::size_t room) { return ReadSome(file.Get(), into, room); });
}

}  // namespace zhelvin
