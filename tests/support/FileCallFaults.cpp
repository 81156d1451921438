/*
 * Stands between the program and six system calls: the linker sends each call to its __wrap_
 * function, which goes on to __real_ unless a step is to fail. A living FileCallFaults publishes
 * one Watch through a global pointer, and the wrappers read and update it under watchLock. Opening
 * sorts a path by its place and records the descriptor; write, fsync and fchmod then recognise
 * files by descriptor alone, until close forgets it.
 */
#include "support/FileCallFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <map>
#include <mutex>
#include <set>
#include <string>

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_fchmod(int fd, mode_t mode);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
}

namespace zhelvin::test {

namespace {

namespace fs = std::filesystem;

// The name without "." and ".." steps and without a trailing separator.
std::string Normal(const fs::path& path) {
  // The work is on the text alone: symbolic links are not resolved and relative names stay
  // relative, so the watched folder and the opened paths must be spelt from the same base. "/t/d/"
  // becomes "/t/d", while "/" keeps its one character.
  std::string name = path.lexically_normal().string();
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

struct Watch {
  std::string folder;
  std::optional<FileStepCase> failing;
  bool reached = false;
  int folderSyncs = 0;
  std::map<int, int> files;  // a file of the folder open for writing -> its writes so far
  std::set<int> folders;     // the folder itself, open
};

std::mutex watchLock;
// Null while nothing is watched. There is room for one Watch, so two FileCallFaults must not be
// alive together.
Watch* watch = nullptr;

enum class Place { Elsewhere, InFolder, Folder };

// Needs a Watch and the lock held. Only direct children count: with the folder "/t/d", "/t/d/a" is
// InFolder and "/t/d/s/a" is Elsewhere.
Place PlaceOf(const char* path) {
  const std::string name = Normal(path);
  if (name == watch->folder) return Place::Folder;
  return Normal(fs::path(name).parent_path()) == watch->folder ? Place::InFolder : Place::Elsewhere;
}

// Whether the step fails now: the first time it is reached.
bool Fails(FileStep step) {
  if (!watch->failing || watch->failing->step != step || watch->reached) return false;
  watch->reached = true;
  errno = watch->failing->error;
  return true;
}

bool IsFile(int fd) { return watch->files.count(fd) != 0; }

}  // namespace

FileCallFaults::FileCallFaults(const fs::path& folder, std::optional<FileStepCase> failing) {
  const std::lock_guard lock(watchLock);
  watch = new Watch;
  watch->folder = Normal(folder);
  watch->failing = failing;
}

FileCallFaults::~FileCallFaults() {
  const std::lock_guard lock(watchLock);
  delete watch;
  watch = nullptr;
}

bool FileCallFaults::Reached() const {
  const std::lock_guard lock(watchLock);
  return watch->reached;
}

int FileCallFaults::FolderSyncs() const {
  const std::lock_guard lock(watchLock);
  return watch->folderSyncs;
}

}  // namespace zhelvin::test

using namespace zhelvin::test;

extern "C" {

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The third argument may be read only when the caller passed one, which these flags tell.
  // O_TMPFILE shares bits with O_DIRECTORY, so the whole mask is compared; a test for non-zero
  // would also match a plain opening of a folder.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  const std::lock_guard lock(watchLock);
  const Place place = watch != nullptr ? PlaceOf(path) : Place::Elsewhere;
  // An unnamed temporary file is opened on its folder, and is a file of it.
  const bool unnamed = place == Place::Folder && (flags & O_TMPFILE) == O_TMPFILE;
  const bool creates = unnamed || (place == Place::InFolder && (flags & O_CREAT) != 0);
  if (creates && Fails(FileStep::CreateTemporary)) return -1;
  const int fd = __real_open(path, flags, mode);
  // Setting 0 starts the count of writes afresh when the system reuses a descriptor number. Files
  // opened only for reading are not recorded.
  if (fd >= 0 && (unnamed || (place == Place::InFolder && (flags & O_ACCMODE) != O_RDONLY))) watch->files[fd] = 0;
  else if (fd >= 0 && place == Place::Folder) watch->folders.insert(fd);
  return fd;
}

ssize_t __wrap_write(int fd, const void* data, size_t size) {
  {
    const std::lock_guard lock(watchLock);
    if (watch != nullptr && IsFile(fd)) {
      // The count before this call picks the step: 0 is the first write, anything above a later
      // one. The cut to WritePiece makes short writes, so a caller with 600 bytes must loop and
      // gets 256, 256 and 88.
      const int writes = watch->files[fd]++;
      if (Fails(writes == 0 ? FileStep::FirstWrite : FileStep::LaterWrite)) return -1;
      size = std::min(size, FileCallFaults::WritePiece);
    }
  }
  return __real_write(fd, data, size);
}

int __wrap_fsync(int fd) {
  {
    const std::lock_guard lock(watchLock);
    if (watch != nullptr && IsFile(fd) && Fails(FileStep::FileSync)) return -1;
    if (watch != nullptr && watch->folders.count(fd) != 0) {
      // Counted before the failure, so a sync that fails is counted too.
      ++watch->folderSyncs;
      if (Fails(FileStep::FolderSync)) return -1;
    }
  }
  return __real_fsync(fd);
}

int __wrap_fchmod(int fd, mode_t mode) {
  {
    const std::lock_guard lock(watchLock);
    if (watch != nullptr && IsFile(fd) && Fails(FileStep::Mode)) return -1;
  }
  return __real_fchmod(fd, mode);
}

// A failing close has closed the descriptor all the same, as on the system.
int __wrap_close(int fd) {
  // The lock is held over the real close: otherwise another thread could be given the same number
  // by open and have its new record erased here. Whether it was a watched file is asked before the
  // erasing.
  const std::lock_guard lock(watchLock);
  const bool file = watch != nullptr && IsFile(fd);
  if (watch != nullptr) {
    watch->files.erase(fd);
    watch->folders.erase(fd);
  }
  const int closed = __real_close(fd);
  if (file && closed == 0 && Fails(FileStep::Close)) return -1;
  return closed;
}

int __wrap_rename(const char* from, const char* to) {
  {
    const std::lock_guard lock(watchLock);
    // The new name decides, wherever the old one lies. A failure returns before the real call, so
    // both names stay as they were.
    if (watch != nullptr && PlaceOf(to) == Place::InFolder && Fails(FileStep::Rename)) return -1;
  }
  return __real_rename(from, to);
}

}  // extern "C"
