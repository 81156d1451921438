#pragma once
// Writes that fail for real, as installers meet them: a file-size limit, a
// full disk, a folder that cannot be written, a target that is a folder.
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::test {

enum class WriteFault { SizeLimit, FullDisk, ReadOnlyFolder, TargetIsFolder };

struct WriteFaultCase {
  WriteFault fault;
  const char* name;
};

inline constexpr WriteFaultCase WriteFaults[] = {
    {WriteFault::SizeLimit, "file-size limit"},
    {WriteFault::FullDisk, "full disk"},
    {WriteFault::ReadOnlyFolder, "read-only folder"},
    {WriteFault::TargetIsFolder, "target is a folder"},
};

// The limit the size-limit fault puts on files; the texts written in the
// tests are longer, the old files shorter.
inline constexpr rlim_t FaultSizeLimit = 1024;

// While it lives, creating, replacing and deleting files in the folder is
// forbidden: for the superuser with the immutable flag, for others with the
// permissions. A folder that cannot be protected throws std::runtime_error
// saying why: the superuser must be able to set the flag (a file system that
// has one, and the capability to set it), so the test fails rather than
// passing untried. A regular file is protected alike: it cannot be
// replaced, written or deleted.
class ProtectedFolder {
 public:
  explicit ProtectedFolder(std::filesystem::path folder);
  ~ProtectedFolder();
  ProtectedFolder(const ProtectedFolder&) = delete;
  ProtectedFolder& operator=(const ProtectedFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

// A folder in which writing the file `name` fails the given way; it holds
// the old files given, and, unless the target is a folder, `name` among
// them. The folder is made (a small full disk mounted on it, or its
// protection set) here and given back as it was on destruction. A size
// limit is not the folder's: the writer runs under FileSizeLimit.
class FaultyFolder {
 public:
  struct OldFile {
    std::string name;
    std::string bytes;
  };
  FaultyFolder(WriteFault fault, std::filesystem::path folder, const std::vector<OldFile>& oldFiles,
               const std::string& name);
  ~FaultyFolder();
  FaultyFolder(const FaultyFolder&) = delete;
  FaultyFolder& operator=(const FaultyFolder&) = delete;

  // Why this user cannot fail a write this way (a full disk needs the
  // superuser's tmpfs mount); empty when it can. Where the superuser cannot,
  // the constructor throws std::runtime_error saying why.
  const std::string& Unavailable() const { return unavailable_; }
  std::string Target() const { return (folder_ / name_).string(); }
  // What differs from before the write: an old file changed or gone, a file
  // left over (a temporary one), the target folder not empty; empty when
  // nothing does.
  std::string Changes() const;

 private:
  WriteFault fault_;
  std::filesystem::path folder_;
  std::vector<OldFile> oldFiles_;
  std::string name_;
  std::string unavailable_;
  bool mounted_ = false;
  std::optional<ProtectedFolder> protection_;
};

// While it lives, writes past FaultSizeLimit bytes into a file fail with
// EFBIG: SIGXFSZ is ignored, as the programs ignore it. The hard limit stays.
class FileSizeLimit {
 public:
  FileSizeLimit();
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit previous_ {};
  void (*previousHandler_)(int) = nullptr;
};

// The shell's line that runs a command under the size limit, in 512-byte blocks.
std::string UnderSizeLimit(const std::string& command);

}  // namespace zhelvin::test
