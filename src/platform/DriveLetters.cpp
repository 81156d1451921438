/*
 * Turns Windows' bit mask of present drive letters into a list, asking for the kind of each letter
 * and dropping those without a root folder.
 */
#include "platform/DriveLetters.h"

#include <windows.h>

#include <array>
#include <utility>

namespace zhelvin::platform {

std::optional<DriveType> DriveTypeOfWindowsType(unsigned windowsType) {
  static constexpr std::array<std::pair<UINT, DriveType>, 5> Types{{
      {DRIVE_REMOVABLE, DriveType::Removable},
      {DRIVE_FIXED, DriveType::Fixed},
      {DRIVE_REMOTE, DriveType::Network},
      {DRIVE_CDROM, DriveType::Cd},
      {DRIVE_RAMDISK, DriveType::Ram},
  }};
  if (windowsType == DRIVE_NO_ROOT_DIR) return std::nullopt;
  for (const auto& [windows, type] : Types)
    if (windows == windowsType) return type;
  // DRIVE_UNKNOWN and values outside the table end here.
  return DriveType::Ram;
}

std::vector<DriveLetter> DriveLetters() {
  std::vector<DriveLetter> drives;
  const DWORD present = GetLogicalDrives();
  for (int index = 0; index < 26; ++index) {
    // Bit 0 stands for A, so a mask of 12 (binary 1100) yields C and D; a mask of 0 yields an
    // empty list.
    if ((present & (DWORD{1} << index)) == 0) continue;
    const char letter = static_cast<char>('A' + index);
    const wchar_t root[] = {static_cast<wchar_t>(L'A' + index), L':', L'\\', L'\0'};
    if (const auto type = DriveTypeOfWindowsType(GetDriveTypeW(root))) drives.push_back({letter, *type});
  }
  return drives;
}

}  // namespace zhelvin::platform
