#include "format/FileRead.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "format/WindowsFiles.h"

namespace zhelvin {

namespace {

constexpr std::size_t ReadChunk = 64 * 1024;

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
  std::string bytes(std::min(maxBytes, static_cast<std::size_t>(std::max<LONGLONG>(claimed.QuadPart, 0)) + 1), '\0');
  std::size_t count = 0;
  while (count < maxBytes) {
    if (count == bytes.size()) bytes.resize(std::min(maxBytes, std::max(2 * count, ReadChunk)));
    DWORD got = 0;
    const DWORD room = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - count, 1u << 30));
    if (!ReadFile(file.Handle(), bytes.data() + count, room, &got, nullptr)) return Refused(FileReadStatus::Unreadable);
    if (got == 0) break;
    count += got;
  }
  bytes.resize(count);
  return {FileReadStatus::Read, std::move(bytes)};
}

}  // namespace zhelvin
