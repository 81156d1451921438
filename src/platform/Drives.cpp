/*
 * Builds the drive list from the drive letters on Windows and from the kernel's mount table
 * elsewhere.
 */
#include "platform/Drives.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "platform/DriveLetters.h"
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
  for (const DriveLetter& drive : DriveLetters()) {
    const QString name = QString(QLatin1Char(drive.letter)) + QLatin1Char(':');
    drives.push_back({name, name + QLatin1Char('/'), drive.type});
  }
  return drives;
}

#else

std::vector<TDrive> Drives() {
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  std::vector<TMount> mounts;
  // When the table cannot be opened the list stays empty, and the root and home folders still come
  // back, typed Fixed.
  if (table.open(QIODevice::ReadOnly)) mounts = ParseMountInfo(table.readAll());
  // A device named by a link (/dev/mapper/..., /dev/disk/by-...) as the kernel names it.
  for (TMount& mount : mounts) {
    if (!mount.device.startsWith(QStringLiteral("/dev/"))) continue;
    // DiskType looks the device up by its kernel name. A link that leads nowhere gives an empty
    // path, and the table's name is kept.
    const QString canonical = QFileInfo(mount.device).canonicalFilePath();
    if (!canonical.isEmpty()) mount.device = canonical;
  }
  return DrivesOfMounts(mounts, QDir::homePath(), QStringLiteral("/sys/class/block"));
}

#endif

}  // namespace zhelvin::platform
