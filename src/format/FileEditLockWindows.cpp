#include "format/FileEditLock.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>

#include "format/WindowsFiles.h"
#include "format/WindowsHandle.h"

namespace zhelvin {

namespace {

// The final name of the folder that holds `path` (links, short names, "..",
// the letter case as its disk keeps it, all made one), followed by the file's
// own name, in small letters; empty when the folder cannot be opened. The
// folder is asked, not the file: while another editor's safe write replaces
// the file, there is a moment when no file has the name.
std::wstring LockName(const std::string& path) {
  const std::wstring wide = WideName(path);
  std::wstring full(MAX_PATH, L'\0');
  DWORD size = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (size >= full.size()) {
    full.resize(size);
    size = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (size == 0 || size >= full.size()) return {};
  full.resize(size);
  const std::size_t slash = full.find_last_of(L"\\/");
  if (slash == std::wstring::npos || slash + 1 == full.size()) return {};
  const std::wstring folderName = full.substr(0, slash + 1);
  const WindowsHandle folder(CreateFileW(folderName.c_str(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.Opened()) return {};
  std::wstring name(MAX_PATH, L'\0');
  size = GetFinalPathNameByHandleW(folder.Get(), name.data(), static_cast<DWORD>(name.size()), 0);
  if (size >= name.size()) {
    name.resize(size);
    size = GetFinalPathNameByHandleW(folder.Get(), name.data(), static_cast<DWORD>(name.size()), 0);
  }
  if (size == 0 || size >= name.size()) return {};
  name.resize(size);
  name += L'\\';
  name += full.substr(slash + 1);
  CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
  return name;
}

// Whether a regular file has the name.
bool IsRegularFile(const std::string& path) {
  const WindowsHandle file(CreateFileW(WideName(path).c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Opened() || GetFileType(file.Get()) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileInformationByHandle(file.Get(), &info) && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A mutex's name holds no "\" and has a length limit: the name's FNV-1a hash.
std::wstring MutexName(const std::wstring& file) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : file) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  wchar_t name[64];
  std::swprintf(name, sizeof name / sizeof *name, L"Local\\zhelvincfg-edit-%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

// Windows locks a byte range only through one open file, and the safe write
// replaces the file: the lock is a mutex of the session named after the file.
FileEditLock::FileEditLock(const std::string& path) {
  const std::wstring file = LockName(path);
  if (file.empty()) return;
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(file).c_str());
  if (mutex == nullptr) {
    status_ = FileEditLockStatus::Unlockable;
    error_ = ErrnoOfWindowsError(GetLastError());
    return;
  }
  // An abandoned mutex (its holder ended without letting go) is taken all the same.
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    status_ = FileEditLockStatus::Unlockable;
    error_ = ErrnoOfWindowsError(GetLastError());
    CloseHandle(mutex);
    return;
  }
  // Asked only once the lock is held: an editor holding it may be replacing the file.
  if (!IsRegularFile(path)) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    return;
  }
  mutex_ = mutex;
  status_ = FileEditLockStatus::Locked;
}

FileEditLock::~FileEditLock() {
  if (mutex_ == nullptr) return;
  ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

}  // namespace zhelvin
