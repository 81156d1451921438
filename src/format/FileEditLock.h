#pragma once
// A file edited in place is read, changed and written whole again; two such
// edits at once would each write over the other's change. While a lock on the
// file lives, another process that asks for one waits.
#include <string>

namespace zhelvin {

enum class FileEditLockStatus {
  Locked,      // the file is this process's to edit until the lock goes
  NoFile,      // no regular file to lock (missing, unreadable, a FIFO...): the read says why
  Unlockable,  // the file system cannot lock it
};

class FileEditLock {
 public:
  // Waits until no other process holds the file's lock, then holds it. The
  // lock follows the name: a file that replaced the one waited for (as the
  // safe write replaces it) is locked in its stead.
  explicit FileEditLock(const std::string& path);
  ~FileEditLock();
  FileEditLock(const FileEditLock&) = delete;
  FileEditLock& operator=(const FileEditLock&) = delete;

  FileEditLockStatus Status() const { return status_; }
  int Error() const { return error_; }  // the errno when Unlockable

 private:
  FileEditLockStatus status_ = FileEditLockStatus::NoFile;
  int error_ = 0;
#ifdef _WIN32
  void* mutex_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace zhelvin
