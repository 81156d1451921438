#pragma once
// The drive letters of Windows and the kind of each, through the Windows API
// (no Qt): the top of the folder dialog's tree and the removable disks the
// panel's configuration can be written to.
#include <optional>
#include <vector>

#include "platform/DriveType.h"

namespace zhelvin::platform {

struct DriveLetter {
  char letter;  // 'A' to 'Z'
  DriveType type;
  bool operator==(const DriveLetter&) const = default;
};

// The kind of drive GetDriveType answers (DRIVE_REMOVABLE, ...); nothing for
// a letter without a root folder. A drive the system cannot tell is taken
// for a RAM disk, as the folder dialog shows it.
std::optional<DriveType> DriveTypeOfWindowsType(unsigned windowsType);

// The letters present now that have a root folder, from A to Z.
std::vector<DriveLetter> DriveLetters();

}  // namespace zhelvin::platform
