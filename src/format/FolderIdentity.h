#pragma once
// The folder a path names, taken when files begin to be written into it one
// after another, so that the writer notices when the path has come to name
// another folder: the disk it was on unmounted (its mount point left, empty),
// another disk mounted there, the folder removed or moved away.
#include <string>

namespace zhelvin {

class FolderIdentity {
 public:
  // The folder the path names now; Known() is false when it names none.
  explicit FolderIdentity(const std::string& path);
  ~FolderIdentity();
  FolderIdentity(const FolderIdentity&) = delete;
  FolderIdentity& operator=(const FolderIdentity&) = delete;

  bool Known() const;
  // Whether the path still names that folder (the same file system, the same
  // folder on it).
  bool StillNamed() const;

 private:
  std::string path_;
#ifdef _WIN32
  // The volume's serial number and the folder's index on it.
  bool known_ = false;
  unsigned long volume_ = 0;
  unsigned long long index_ = 0;
#else
  // Held open, so that the folder's number cannot pass to another while it lives.
  int fd_;
#endif
};

}  // namespace zhelvin
