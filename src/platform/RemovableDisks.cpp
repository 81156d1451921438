/*
 * Collects removable drives first and then the existing folders listed in the environment
 * variable, passing both through one helper that drops repeats. The list is built afresh on each
 * call, so a changed drive or variable shows at the next one.
 */
#include "platform/RemovableDisks.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/Drives.h"

namespace zhelvin::platform {

namespace {

QString WithSeparator(const QString& folder) { return folder.endsWith(QLatin1Char('/')) ? folder : folder + '/'; }

}  // namespace

std::vector<TRemovableDisk> RemovableDisks() {
  std::vector<TRemovableDisk> disks;
  const auto add = [&disks](const QString& name, const QString& folder) {
    // Only the folder decides; for a repeat, the name added first stays.
    const auto same = [&folder](const TRemovableDisk& disk) { return disk.folder == folder; };
    if (std::none_of(disks.begin(), disks.end(), same)) disks.push_back({name, folder});
  };
  for (const TDrive& drive : Drives())
    if (drive.type == DriveType::Removable) add(drive.name, drive.folder);
  const QString named = qEnvironmentVariable("ZHELVINCFG_DISKS");
  for (const QString& entry : named.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
    const QFileInfo folder(entry);
    if (!folder.isDir()) continue;
    const QString path = QDir::fromNativeSeparators(folder.absoluteFilePath());
    // The separator is tested as "/", so it is added before the conversion to native form:
    // "/tmp/panel" gives the folder "/tmp/panel/".
    add(QDir::toNativeSeparators(path), QDir::toNativeSeparators(WithSeparator(path)));
  }
  return disks;
}

}  // namespace zhelvin::platform
