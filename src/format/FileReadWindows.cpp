#include "format/FileRead.h"

#include <windows.h>

#include <algorithm>

#include "format/ReadInRooms.h"
#include "format/WindowsFiles.h"

namespace zhelvin {

namespace {

class OpenFile {
 public:
  // Others may go on reading, writing and renaming the file meanwhile, as on
  // every other system.
  explicit OpenFile(const std::string& path)
      : handle_(CreateFileW(WideName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OpenFile() {
    if (Opened()) CloseHandle(handle_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool Opened() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

FileRead Refused(FileReadStatus status) { return {status, {}}; }

}  // namespace

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // A folder cannot be opened as a file; a device name (CON, NUL, COM1) or a
  // pipe opens but is no file on a disk, and may never end.
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Refused(FileReadStatus::NotRegularFile);
  const OpenFile file(path);
  if (!file.Opened()) return Refused(FileReadStatus::Unreadable);
  if (GetFileType(file.Handle()) != FILE_TYPE_DISK) return Refused(FileReadStatus::NotRegularFile);
  LARGE_INTEGER claimed{};
  if (!GetFileSizeEx(file.Handle(), &claimed)) return Refused(FileReadStatus::Unreadable);
  return ReadInRooms(maxBytes, static_cast<std::size_t>(std::max<LONGLONG>(claimed.QuadPart, 0)),
                     [&](char* into, std::size_t room) -> long long {
                       DWORD got = 0;
                       const DWORD part = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
                       return ReadFile(file.Handle(), into, part, &got, nullptr) ? static_cast<long long>(got) : -1;
                     });
}

}  // namespace zhelvin
