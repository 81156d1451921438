#include "format/FileEditLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zhelvin {

namespace {

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

// The lock is the file's own (flock). A writer replaces the file by renaming
// a new one over it, so the file waited for may be gone from its name when
// the lock comes: then the file now under the name is locked instead.
FileEditLock::FileEditLock(const std::string& path) {
  for (;;) {
    // Not blocking: a FIFO without a writer would wait for one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat locked {};
    if (fd_ < 0 || ::fstat(fd_, &locked) != 0 || !S_ISREG(locked.st_mode)) break;
    int taken;
    do taken = ::flock(fd_, LOCK_EX);
    while (taken != 0 && errno == EINTR);  // a signal's interruption waits again
    if (taken != 0) {
      status_ = FileEditLockStatus::Unlockable;
      error_ = errno;
      break;
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) break;
    if (SameFile(locked, named)) {
      status_ = FileEditLockStatus::Locked;
      return;
    }
    ::close(fd_);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

FileEditLock::~FileEditLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zhelvin
