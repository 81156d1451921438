/*
 * Runs shell tools in turn to make a FAT image and mount it, and keeps the outcome in two strings.
 * A tool that fails is reported through unavailable_ rather than thrown, and mountedBy_ is set
 * only after a successful mount. The destructor chooses its unmount command from mountedBy_.
 */
#include "support/FatDisk.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zhelvin::test {

namespace fs = std::filesystem;

namespace {

// The quotes keep blanks in a path from splitting it in the shell; the path itself must hold no
// single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Whether the command succeeded; what it said goes through a file, since a
// daemon it starts (fusefat's) may keep its standard streams.
bool Run(const std::string& command, const fs::path& log, std::string& said) {
  const bool succeeded = std::system((command + " >" + Quoted(log) + " 2>&1").c_str()) == 0;
  std::ifstream in(log);
  said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return succeeded;
}

}  // namespace

FatDisk::FatDisk(const fs::path& folder) : root_(folder / "disk"), log_(folder / "mount.log") {
  const fs::path image = folder / "fat.img";
  fs::create_directories(root_);
  std::string said;
  // The size counts blocks of 1024 bytes, so 2048 makes a disk of 2 MiB.
  if (!Run("mkfs.vfat -C " + Quoted(image) + " 2048", log_, said)) {
    unavailable_ = "mkfs.vfat (dosfstools) cannot make a FAT image: " + said;
    return;
  }
  if (Run("mount -t vfat -o loop " + Quoted(image) + " " + Quoted(root_), log_, said)) {
    mountedBy_ = "the kernel's vfat";
    return;
  }
  // The next Run overwrites said, and the final message quotes both refusals.
  const std::string kernelSaid = said;
  if (Run("fusefat -o rw+ " + Quoted(image) + " " + Quoted(root_), log_, said)) {
    mountedBy_ = "fusefat";
    return;
  }
  unavailable_ = "neither the kernel (" + kernelSaid + ") nor fusefat (" + said +
                 ") mounts a FAT image here: the kernel needs the superuser, a loop device and vfat; fusefat "
                 "(Debian's package) needs /dev/fuse";
}

FatDisk::~FatDisk() {
  std::string said;
  if (mountedBy_ == "fusefat") Run("fusermount -u " + Quoted(root_), log_, said);
  else if (!mountedBy_.empty()) Run("umount " + Quoted(root_), log_, said);
}

}  // namespace zhelvin::test
