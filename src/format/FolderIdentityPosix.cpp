#include "format/FolderIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zhelvin {

FolderIdentity::FolderIdentity(const std::string& path)
    : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderIdentity::~FolderIdentity() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderIdentity::Known() const { return fd_ >= 0; }

bool FolderIdentity::StillNamed() const {
  struct stat held {};
  struct stat named {};
  return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace zhelvin
