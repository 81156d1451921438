/*
 * Sets up real conditions under which a write fails, and undoes them when the object that made
 * them is destroyed. FaultyFolder prepares the folder for the chosen fault, using ProtectedFolder
 * for the read-only case and a small tmpfs for the full disk; after the attempted write, Changes()
 * compares the folder with the remembered old files. FileSizeLimit works on the whole process
 * instead, and UnderSizeLimit on a command run by the shell.
 */
#include "support/WriteFaults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zhelvin::test {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills the disk of the folder up to the last byte.
void FillDisk(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot fill " + file.string());
  const std::string block(4096, 'x');
  // A failed write halves the size, from 4096 through 2048 down to 1, so the last gaps are filled
  // as well; when even one byte fails, 1 / 2 gives 0 and the loop ends.
  for (std::size_t size = block.size(); size > 0;)
    if (::write(fd, block.data(), size) < 0) size /= 2;
  ::close(fd);
}

// Sets or clears the immutable flag of the folder; the error number when it cannot.
int SetImmutable(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  int flags = 0;
  // The present flags are read first so that the folder's other attributes survive the setting.
  // The error number is kept at once, because the close below may change errno.
  int error = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  if (error == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
  ::close(fd);
  return error;
}

}  // namespace

// The superuser is stopped only by the immutable flag; others by the permissions.
ProtectedFolder::ProtectedFolder(fs::path folder) : folder_(std::move(folder)) {
  if (::geteuid() != 0) {
    // Mode 0555 takes away writing only; the folder can still be listed and its files read, which
    // Changes() needs.
    if (::chmod(folder_.c_str(), 0555) != 0)
      throw std::runtime_error("cannot take the write permission of " + folder_.string() + ": " + std::strerror(errno));
    return;
  }
  if (const int error = SetImmutable(folder_, true); error != 0)
    throw std::runtime_error("the superuser cannot set the immutable flag of " + folder_.string() + " (" +
                             std::strerror(error) +
                             "): protecting a folder from the superuser needs a file system with the flag and the capability "
                             "CAP_LINUX_IMMUTABLE");
}

// The user decides the branch again, so the effective user must be the same as at construction.
ProtectedFolder::~ProtectedFolder() {
  if (::geteuid() != 0) ::chmod(folder_.c_str(), 0755);
  else SetImmutable(folder_, false);
}

FaultyFolder::FaultyFolder(WriteFault fault, fs::path folder, const std::vector<OldFile>& oldFiles,
                           const std::string& name)
    : fault_(fault), folder_(std::move(folder)), oldFiles_(oldFiles), name_(name) {
  fs::create_directories(folder_);
  if (fault_ == WriteFault::FullDisk) {
    // This return comes before the old files are written, so a caller must ask Unavailable()
    // before using the folder.
    if (::geteuid() != 0) {
      unavailable_ = "a full disk needs the superuser's tmpfs mount: run the tests as root to try it";
      return;
    }
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=16k") != 0)
      throw std::runtime_error("the superuser cannot mount a small tmpfs on " + folder_.string() + " (" +
                               std::strerror(errno) + "): the full-disk fault needs the capability CAP_SYS_ADMIN");
    mounted_ = true;
  }
  // The order matters: the old files go in after the mount, which would hide them, and before the
  // filling and the protection, which would keep them out. On the full disk they must fit into its
  // 16 KiB.
  for (const OldFile& old : oldFiles_) WriteFile(folder_ / old.name, old.bytes);
  if (fault_ == WriteFault::TargetIsFolder) fs::create_directory(folder_ / name_);
  if (fault_ == WriteFault::FullDisk) {
    FillDisk(folder_ / "filler");
    // The filler joins the old files, so Changes() expects it and notices when a write has altered
    // it.
    oldFiles_.push_back({"filler", ReadFile(folder_ / "filler")});
  }
  if (fault_ == WriteFault::ReadOnlyFolder) protection_.emplace(folder_);
}

FaultyFolder::~FaultyFolder() {
  protection_.reset();
  // MNT_DETACH takes the mount out of the tree even while something in it is still open.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::string FaultyFolder::Changes() const {
  std::string changes;
  std::vector<std::string> expected;
  for (const OldFile& old : oldFiles_) {
    expected.push_back(old.name);
    // A missing file reads as empty, so for an old file without bytes only the second test notices
    // that it is gone.
    if (ReadFile(folder_ / old.name) != old.bytes || !fs::is_regular_file(folder_ / old.name))
      changes += old.name + " changed; ";
  }
  if (fault_ == WriteFault::TargetIsFolder) {
    expected.push_back(name_);
    if (!fs::is_directory(folder_ / name_) || !fs::is_empty(folder_ / name_)) changes += name_ + " no empty folder; ";
  }
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path().filename());
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  // Both lists are sorted because the folder's order is unspecified. With "a" expected and "a" and
  // "a.tmp" found, the result is "the folder holds: a a.tmp".
  if (entries != expected) {
    changes += "the folder holds:";
    for (const std::string& entry : entries) changes += " " + entry;
  }
  return changes;
}

FileSizeLimit::FileSizeLimit() {
  // The signal is ignored before the limit is set, since its default action ends the process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &previous_);
  // Only the soft limit is lowered in the copy; with the hard limit kept, the destructor may raise
  // it again without privileges.
  struct rlimit limited = previous_;
  limited.rlim_cur = FaultSizeLimit;
  if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previousHandler_);
}

// The parentheses start a subshell, so the limit ends with the command; && keeps the command from
// running when the limit cannot be set.
std::string UnderSizeLimit(const std::string& command) {
  // Two blocks: 1024 or 2048 bytes, whichever block size the shell counts in.
  return "(ulimit -f 2 && " + command + ")";
}

}  // namespace zhelvin::test
