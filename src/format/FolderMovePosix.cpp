#include "format/FolderMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zhelvin {

namespace {

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FolderMove Failed(int error) { return {FolderMove::Status::Failed, error}; }
FolderMove Unconfirmed(int error) { return {FolderMove::Status::Unconfirmed, error}; }

}  // namespace

FolderMove MoveFolderIntoPlace(const std::string& from, const std::string& to) {
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return {FolderMove::Status::NameTaken, 0};
  // A folder is renamed over an empty folder only, and none is there: one
  // made meanwhile is taken to have the name.
  if (::rename(from.c_str(), to.c_str()) != 0)
    return errno == EEXIST || errno == ENOTEMPTY ? FolderMove{FolderMove::Status::NameTaken, 0} : Failed(errno);
  const int parent = ::open(ParentOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return Unconfirmed(errno);
  // A file system that cannot sync a folder answers EINVAL, and has then nothing to sync.
  const bool synced = ::fsync(parent) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(parent);
  return synced ? FolderMove{FolderMove::Status::Moved, 0} : Unconfirmed(error);
}

}  // namespace zhelvin
