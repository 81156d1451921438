#pragma once
// The disks the panel can be written to: the removable drives of the
// computer, and the folders the environment variable ZHELVINCFG_DISKS names
// (separated by ":" on Linux, ";" on Windows), so that a plain folder can
// stand in for the panel's disk.
#include <QString>
#include <vector>

namespace zhelvin::platform {

struct TRemovableDisk {
  QString name;    // as the device-disk dialog shows it: "E:", or the mount folder
  QString folder;  // the disk's root folder with its trailing separator
  bool operator==(const TRemovableDisk&) const = default;
};

// The removable drives in the drives' order, then the named folders that
// exist, each disk once.
std::vector<TRemovableDisk> RemovableDisks();

}  // namespace zhelvin::platform
