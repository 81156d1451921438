#include "format/FolderIdentity.h"

#include <windows.h>

#include "format/WindowsFiles.h"
#include "format/WindowsHandle.h"

namespace zhelvin {

namespace {

struct Identity {
  bool folder = false;
  unsigned long volume = 0;
  unsigned long long index = 0;
};

// Opened for its attributes only, and at once closed again: an open folder
// could neither be removed for good nor its disk be ejected.
Identity IdentityOf(const std::string& path) {
  const WindowsHandle handle(CreateFileW(WideName(path).c_str(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!handle.Opened() || !GetFileInformationByHandle(handle.Get(), &info) ||
      !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return {};
  return {true, info.dwVolumeSerialNumber,
          (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace

FolderIdentity::FolderIdentity(const std::string& path) : path_(path) {
  const Identity identity = IdentityOf(path);
  known_ = identity.folder;
  volume_ = identity.volume;
  index_ = identity.index;
}

FolderIdentity::~FolderIdentity() = default;

bool FolderIdentity::Known() const { return known_; }

bool FolderIdentity::StillNamed() const {
  const Identity now = IdentityOf(path_);
  return known_ && now.folder && now.volume == volume_ && now.index == index_;
}

}  // namespace zhelvin
