#pragma once
// The mounted file systems of a Linux system and which of them the user sees
// as drives: disks, network shares, CDs and RAM disks, without the kernel's
// own file systems and the system's folders.
#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/Drives.h"

namespace zhelvin::platform {

struct TMount {
  QString folder;      // where it is mounted
  QString fileSystem;  // "ext4", "vfat", "nfs4", "tmpfs"...
  QString device;      // "/dev/sdb1", "server:/share", "tmpfs"...
  bool operator==(const TMount&) const = default;
};

// The lines of /proc/self/mountinfo; lines that do not parse are left out.
std::vector<TMount> ParseMountInfo(const QByteArray& text);

// The drives of a mount table: the root folder, the home folder, then every
// mount a user keeps files on, each once, in name order. The type of a disk
// comes from the kernel's block devices under blockRoot (/sys/class/block):
// removable when its "removable" flag is 1 or it hangs on a USB bus.
std::vector<TDrive> DrivesOfMounts(const std::vector<TMount>& mounts, const QString& home, const QString& blockRoot);

}  // namespace zhelvin::platform
