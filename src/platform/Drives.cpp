#include "platform/Drives.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/MountTable.h"
#endif

namespace zhelvin::platform {

#ifdef Q_OS_WIN

std::vector<TDrive> Drives() {
  std::vector<TDrive> drives;
  const DWORD present = GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    if ((present & (DWORD{1} << letter)) == 0) continue;
    const QString name = QString(QChar(u'A' + letter)) + QLatin1Char(':');
    const std::wstring root = (name + QLatin1Char('\\')).toStdWString();
    DriveType type = DriveType::Ram;  // a RAM disk, or a drive the system cannot tell
    switch (GetDriveTypeW(root.c_str())) {
      case DRIVE_NO_ROOT_DIR:
        continue;
      case DRIVE_REMOVABLE:
        type = DriveType::Removable;
        break;
      case DRIVE_FIXED:
        type = DriveType::Fixed;
        break;
      case DRIVE_REMOTE:
        type = DriveType::Network;
        break;
      case DRIVE_CDROM:
        type = DriveType::Cd;
        break;
      default:
        break;
    }
    drives.push_back({name, name + QLatin1Char('/'), type});
  }
  return drives;
}

#else

std::vector<TDrive> Drives() {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  std::vector<TMount> mounts;
  if (table.open(QIODevice::ReadOnly)) mounts = ParseMountInfo(table.readAll());
  // A device named by a link (/dev/mapper/..., /dev/disk/by-...) as the kernel names it.
  for (TMount& mount : mounts) {
    if (!mount.device.startsWith(QStringLiteral("/dev/"))) continue;
    const QString canonical = QFileInfo(mount.device).canonicalFilePath();
    if (!canonical.isEmpty()) mount.device = canonical;
  }
  return DrivesOfMounts(mounts, QDir::homePath(), QStringLiteral("/sys/class/block"));
}

#endif

}  // namespace zhelvin::platform
