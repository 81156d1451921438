#pragma once
// A small FAT disk such as the panel presents and USB sticks are: an image
// made with mkfs.vfat, mounted by the kernel where it can (the superuser, a
// loop device, vfat), else through FUSE with fusefat. Such a disk holds no
// file modes or owners.
#include <filesystem>
#include <string>

namespace zhelvin::test {

class FatDisk {
 public:
  // Makes the image in the folder and mounts it on the folder's "disk".
  explicit FatDisk(const std::filesystem::path& folder);
  ~FatDisk();
  FatDisk(const FatDisk&) = delete;
  FatDisk& operator=(const FatDisk&) = delete;

  // Why no FAT disk could be mounted here; empty when one is.
  const std::string& Unavailable() const { return unavailable_; }
  // Who mounted it: "the kernel's vfat" or "fusefat".
  const std::string& MountedBy() const { return mountedBy_; }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path log_;  // what the tools said
  std::string unavailable_;
  std::string mountedBy_;
};

}  // namespace zhelvin::test
