#include "format/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zhelvin {

namespace {

// The room the bytes get at least whenever they need more.
constexpr std::size_t ReadChunk = 64 * 1024;

class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Descriptor() const { return fd_; }

 private:
  int fd_;
};

FileRead Refused(FileReadStatus status) { return {status, {}}; }

// Reads up to maxBytes bytes; the size the file claimed only sizes the first
// room, since a file may grow, or hold more than it claims.
FileRead ReadUpTo(int fd, std::size_t maxBytes, std::size_t claimedSize) {
  std::string bytes(std::min(maxBytes, claimedSize + 1), '\0');  // one more byte meets the end
  std::size_t count = 0;
  while (count < maxBytes) {
    if (count == bytes.size()) bytes.resize(std::min(maxBytes, std::max(2 * count, ReadChunk)));
    const ssize_t got = ::read(fd, bytes.data() + count, bytes.size() - count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused(FileReadStatus::Unreadable);
    if (got == 0) break;
    count += static_cast<std::size_t>(got);
  }
  bytes.resize(count);
  return {FileReadStatus::Read, std::move(bytes)};
}

}  // namespace

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // Opening a FIFO waits for a writer and a device may never end, so the
  // file's kind is asked before it is opened. The open does not wait either,
  // should such a file have replaced the regular one meanwhile, and the kind
  // of what was opened is asked again.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Refused(FileReadStatus::Unreadable);
  if (!S_ISREG(info.st_mode)) return Refused(FileReadStatus::NotRegularFile);
  const OpenFile file(path);
  if (file.Descriptor() < 0 || ::fstat(file.Descriptor(), &info) != 0) return Refused(FileReadStatus::Unreadable);
  if (!S_ISREG(info.st_mode)) return Refused(FileReadStatus::NotRegularFile);
  return ReadUpTo(file.Descriptor(), maxBytes, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
}

}  // namespace zhelvin
