#include "format/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zhelvin {

namespace {

FileWrite Failed(int error) { return {FileWriteStatus::Unwritable, error}; }
FileWrite NotRegular() { return {FileWriteStatus::NotRegularFile, 0}; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write of the name replaces: the name itself, or the file a link
// names; whether it exists, and its status when it does.
struct Target {
  FileWrite check{FileWriteStatus::Written, 0};
  std::string path;
  bool exists = false;
  struct stat info {};
};

Target FindTarget(const std::string& path, Links links) {
  Target target;
  target.path = path;
  if (::lstat(path.c_str(), &target.info) != 0) {
    if (errno != ENOENT) target.check = Failed(errno);
    return target;
  }
  if (S_ISLNK(target.info.st_mode) && links == Links::Refused) {
    target.check = NotRegular();
  } else if (S_ISLNK(target.info.st_mode)) {
    char resolved[PATH_MAX];
    if (::stat(path.c_str(), &target.info) != 0)
      target.check = errno == ENOENT ? NotRegular() : Failed(errno);
    else if (::realpath(path.c_str(), resolved) == nullptr)
      target.check = Failed(errno);
    else
      target.path = resolved;
  }
  if (target.check.status != FileWriteStatus::Written) return target;
  target.exists = true;
  if (!S_ISREG(target.info.st_mode)) target.check = NotRegular();
  // A file its owner has protected from writing stays protected: renaming
  // over it would get round that.
  else if (::access(target.path.c_str(), W_OK) != 0)
    target.check = Failed(errno);
  return target;
}

// The folder must let a file be created in it and renamed.
FileWrite CheckFolder(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return Failed(errno);
  if (!S_ISDIR(info.st_mode)) return Failed(ENOTDIR);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return Failed(errno);
  return {FileWriteStatus::Written, 0};
}

Target FindWritableTarget(const std::string& path, Links links = Links::Followed) {
  Target target = FindTarget(path, links);
  if (target.check.status == FileWriteStatus::Written) target.check = CheckFolder(FolderOf(target.path));
  return target;
}

// Short hidden names beside the target, one after another, until `give`
// takes one: it answers -1 with errno EEXIST for a name another file has, and
// its answer otherwise. A name built from the target's own would pass the
// file system's limit on a name's length for a long one.
template <typename Give>
int WithTemporaryName(const std::string& target, std::string& name, Give give) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = FolderOf(target);
  const std::string prefix = (folder == "/" ? "" : folder) + "/.zhelvincfg-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%x-%x-%lx", static_cast<unsigned>(::getpid()), counter++,
                  static_cast<unsigned long>(std::time(nullptr)));
    name = prefix + suffix + ".tmp";
    const int result = give(name);
    if (result >= 0 || errno != EEXIST) return result;
  }
  return -1;
}

// A new file takes the permissions the umask gives; a replacing one starts
// private and is given the old file's below.
mode_t TemporaryMode(bool keepsOldMode) { return keepsOldMode ? 0600 : 0666; }

// The temporary file, open for writing: an unnamed one in the target's
// folder where the file system makes them (nothing of a write cut short is
// left), else under a hidden name beside the target. The descriptor is
// negative with errno set when neither can be made.
int CreateTemporary(const std::string& target, bool keepsOldMode, std::string& name) {
  name.clear();
  // An unnamed file is given a name through /proc, which must be there.
  if (::access("/proc/self/fd", X_OK) == 0) {
    const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, TemporaryMode(keepsOldMode));
    // A file system or kernel without unnamed files answers one of these.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  }
  return WithTemporaryName(target, name, [keepsOldMode](const std::string& temporary) {
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, TemporaryMode(keepsOldMode));
  });
}

// The unnamed temporary file, written whole, gets its hidden name to be
// renamed from.
bool NameUnnamed(int fd, const std::string& target, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (WithTemporaryName(target, name, [&self](const std::string& temporary) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
      }) == 0)
    return true;
  name.clear();  // the last name tried is another's, or none
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The old file's permissions, and its owner where the process may give it: a
// courtesy, never a condition. A file system without them (the panel's FAT
// disk, through FUSE or the kernel's own) refuses (ENOSYS, EPERM,
// EOPNOTSUPP), and the file then has what that file system gives every file;
// the temporary file's own permissions are never wider than the old file's.
void TakeOverMode(int fd, const struct stat& old) {
  [[maybe_unused]] const int moded = ::fchmod(fd, old.st_mode & 07777);
  // Only the superuser can hand a file to another owner.
  if (::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0)) {
    [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
  }
}

// The renaming reaches the disk only with the folder; a file system that
// cannot sync a folder answers EINVAL, and has then nothing to sync.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

}  // namespace

FileWrite CheckWritableFile(const std::string& path) { return FindWritableTarget(path).check; }

FileWrite WriteFileSafely(const std::string& path, std::string_view bytes, Links links) {
  const Target target = FindWritableTarget(path, links);
  if (target.check.status != FileWriteStatus::Written) return target.check;
  std::string temporary;
  const int fd = CreateTemporary(target.path, target.exists, temporary);
  if (fd < 0) return Failed(errno);
  const bool unnamed = temporary.empty();
  if (target.exists) TakeOverMode(fd, target.info);
  const bool written =
      WriteAll(fd, bytes) && ::fsync(fd) == 0 && (!unnamed || NameUnnamed(fd, target.path, temporary));
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : writeError;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return Failed(error);
  }
  if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failed(error);
  }
  // The content is in place and the old one gone: not knowing it on the disk
  // is no failure to write, but an outcome of its own.
  if (!SyncFolder(FolderOf(target.path))) return {FileWriteStatus::Unconfirmed, errno};
  return {FileWriteStatus::Written, 0};
}

}  // namespace zhelvin
