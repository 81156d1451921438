#pragma once
// The computer's drives, as the folder dialog shows them at the top of its tree.
#include <QString>
#include <vector>

#include "platform/DriveType.h"

namespace zhelvin::platform {

struct TDrive {
  QString name;    // as the tree shows it: "C:", or a folder such as "/" or "/media/usb"
  QString folder;  // the drive's root folder with its trailing separator
  DriveType type = DriveType::Fixed;
  bool operator==(const TDrive&) const = default;
};

// The drives present now. On Windows each drive letter that has a root folder;
// elsewhere the root folder, the home folder and every mounted disk, system
// and pseudo file systems left out, in name order.
std::vector<TDrive> Drives();

}  // namespace zhelvin::platform
