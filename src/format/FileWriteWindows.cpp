#include "format/FileWrite.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "format/WindowsFiles.h"
#include "format/WindowsHandle.h"

namespace zhelvin {

namespace {

FileWrite Failed(DWORD error) { return {FileWriteStatus::Unwritable, ErrnoOfWindowsError(error)}; }
FileWrite NotRegular() { return {FileWriteStatus::NotRegularFile, 0}; }
FileWrite Fine() { return {FileWriteStatus::Written, 0}; }

// Both separators count, and a drive's own folder ("C:name") too.
std::size_t NameStart(const std::wstring& path) {
  // The name starts at 5 in "C:\a\b.ini" and at 2 in "C:b.ini"; a bare "b.ini" gives 0.
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator != std::wstring::npos) return separator + 1;
  return path.size() >= 2 && path[1] == L':' ? 2 : 0;
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t start = NameStart(path);
  if (start == 0) return L".";
  // The separator stays on: "C:\b.ini" gives "C:\", while "C:" alone would mean the drive's
  // current folder.
  return path.substr(0, start);
}

// Whether the name may be replaced: missing, or a file on a disk that is
// neither a folder nor read-only. Device names (NUL, CON) are no such file.
struct Target {
  FileWrite check = Fine();
  bool exists = false;
};

Target FindTarget(const std::wstring& path, Links links) {
  Target target;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) target.check = Failed(error);
    return target;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && links == Links::Refused)) {
    target.check = NotRegular();
    return target;
  }
  const WindowsHandle probe(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!probe.Opened())
    target.check = Failed(GetLastError());
  else if (GetFileType(probe.Get()) != FILE_TYPE_DISK)
    target.check = NotRegular();
  else if (attributes & FILE_ATTRIBUTE_READONLY)
    target.check = Failed(ERROR_ACCESS_DENIED);
  target.exists = target.check.status == FileWriteStatus::Written;
  return target;
}

Target FindWritableTarget(const std::wstring& path, Links links = Links::Followed) {
  Target target = FindTarget(path, links);
  if (target.check.status != FileWriteStatus::Written) return target;
  const DWORD folder = GetFileAttributesW(FolderOf(path).c_str());
  if (folder == INVALID_FILE_ATTRIBUTES)
    target.check = Failed(GetLastError());
  else if (!(folder & FILE_ATTRIBUTE_DIRECTORY))
    target.check = Failed(ERROR_DIRECTORY);
  return target;
}

// A short hidden name beside the target that no other file has: a name built
// from the target's own would pass the limit on a name's length for a long one.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
  static std::atomic<unsigned> counter{0};
  const std::wstring prefix = target.substr(0, NameStart(target)) + L".zhelvincfg-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t suffix[40];
    std::swprintf(suffix, sizeof suffix / sizeof *suffix, L"%lx-%x-%llx", GetCurrentProcessId(), counter++,
                  static_cast<unsigned long long>(GetTickCount64()));
    name = prefix + suffix + L".tmp";
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit size, so larger content goes in pieces of at most 1 GiB: 2.5 GiB
    // needs at least three calls.
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(handle, bytes.data(), size, &written, nullptr)) return false;
    // A write that succeeds without progress would repeat forever, and it leaves no error of its
    // own for the caller to read.
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// The written file takes the old one's place: a replaced file keeps its
// attributes and permissions (less the temporary file's hidden mark), a new
// one is an ordinary file. The data goes to the disk before the call returns.
bool PutInPlace(const std::wstring& temporary, const std::wstring& target, bool replacing) {
  if (!SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL)) return false;
  // ReplaceFileW needs an existing target. MoveFileExW is not told to replace, so it fails if a
  // file has appeared under the name since the check.
  if (replacing)
    return ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
}

}  // namespace

FileWrite CheckWritableFile(const std::string& path) { return FindWritableTarget(WideName(path)).check; }

FileWrite WriteFileSafely(const std::string& path, std::string_view bytes, Links links) {
  const std::wstring target = WideName(path);
  const Target found = FindWritableTarget(target, links);
  if (found.check.status != FileWriteStatus::Written) return found.check;
  std::wstring temporary;
  WindowsHandle file(CreateTemporary(target, temporary));
  if (!file.Opened()) return Failed(GetLastError());
  const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
  const DWORD writeError = GetLastError();
  const bool placed = file.Close() && written && PutInPlace(temporary, target, found.exists);
  if (placed) return Fine();
  const DWORD error = written ? GetLastError() : writeError;
  DeleteFileW(temporary.c_str());
  return Failed(error);
}

}  // namespace zhelvin
