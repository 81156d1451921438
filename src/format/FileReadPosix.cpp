#include "format/FileRead.h"

#include "format/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "format/ReadInRooms.h"

namespace zhelvin {

namespace {

class OpenFile {
 public:
  // Through a link, or only the name itself.
  explicit OpenFile(const std::string& path, int noFollow = 0)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Descriptor() const { return fd_; }

 private:
  int fd_;
};

// One read(2) at a time, a signal's interruption read again.
long long ReadSome(int fd, char* into, std::size_t room) {
  for (;;) {
    const ssize_t got = ::read(fd, into, room);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // Opening a FIFO waits for a writer and a device may never end, so the
  // file's kind is asked before it is opened. The open does not wait either,
  // should such a file have replaced the regular one meanwhile, and the kind
  // of what was opened is asked again.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Refused(FileReadStatus::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) return Refused(FileReadStatus::NotRegularFile);
  const OpenFile file(path);
  if (file.Descriptor() < 0 || ::fstat(file.Descriptor(), &info) != 0) return Refused(FileReadStatus::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) return Refused(FileReadStatus::NotRegularFile);
  return ReadInRooms(maxBytes, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)),
                     [&](char* into, std::size_t room) { return ReadSome(file.Descriptor(), into, room); });
}

DiskFile ReadDiskFile(const std::string& path, std::size_t maxBytes) {
  // As above, the kind is asked before opening and again of what was opened;
  // a link put in the name's place meanwhile fails to open.
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0)
    return DiskStatus(errno == ENOENT || errno == ENOTDIR ? DiskFile::Status::Missing : DiskFile::Status::Unreadable);
  if (!S_ISREG(info.st_mode)) return DiskStatus(DiskFile::Status::NotRegular);
  const OpenFile file(path, O_NOFOLLOW);
  if (file.Descriptor() < 0)
    return DiskStatus(errno == ELOOP ? DiskFile::Status::NotRegular : DiskFile::Status::Unreadable);
  if (::fstat(file.Descriptor(), &info) != 0) return DiskStatus(DiskFile::Status::Unreadable);
  if (!S_ISREG(info.st_mode)) return DiskStatus(DiskFile::Status::NotRegular);
  return ReadDiskFileInRooms(maxBytes, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)),
                             [&](char* into, std::size_t room) { return ReadSome(file.Descriptor(), into, room); });
}

}  // namespace zhelvin
