/*
 * Turns the text of the kernel's mount table into the drives shown to the user. ParseMountInfo
 * makes a TMount of each usable line; DrivesOfMounts filters these, gives each a type and drops
 * repeated folders. The type follows from the file system's name where that is telling, and
 * otherwise, for a device under /dev/, from the block device tree below blockRoot. Anything still
 * undecided counts as Fixed.
 */
#include "platform/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace zhelvin::platform {

namespace {

// File systems of the kernel and of the system's own plumbing: never a drive.
const QStringList HiddenFileSystems = {
    "autofs",    "binfmt_misc", "bpf",     "cgroup",   "cgroup2",     "configfs",    "debugfs", "devpts",
    "devtmpfs",  "efivarfs",    "fusectl", "hugetlbfs", "mqueue",     "nsfs",        "overlay", "proc",
    "pstore",    "rpc_pipefs",  "securityfs", "selinuxfs", "squashfs", "sysfs",      "tracefs", "fuse.snapfuse",
    "fuse.portal", "fuse.gvfsd-fuse", "nfsd",
};

// Folders of the system; a mount in them is no drive. Removable disks that
// the desktop mounts under /run/media stay.
const QStringList SystemFolders = {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/etc"};
const QString DesktopMounts = QStringLiteral("/run/media/");

const QStringList NetworkFileSystems = {"nfs",  "nfs4",      "cifs",  "smb3",       "smbfs",      "ncpfs",
                                        "afs",  "ceph",      "9p",    "glusterfs",  "davfs",      "fuse.sshfs",
                                        "fuse.rclone"};
const QStringList CdFileSystems = {"iso9660", "udf"};
const QStringList RamFileSystems = {"tmpfs", "ramfs"};

// The added slash keeps /devices from counting as inside /dev. A parent of "/" matches only
// itself, so MountHolding tests for it separately.
bool Inside(const QString& folder, const QString& parent) {
  return folder == parent || folder.startsWith(parent + QLatin1Char('/'));
}

bool Shown(const TMount& mount) {
  if (HiddenFileSystems.contains(mount.fileSystem)) return false;
  // Must come before the system folders, where /run would hide these mounts.
  if (mount.folder.startsWith(DesktopMounts)) return true;
  return std::none_of(SystemFolders.begin(), SystemFolders.end(),
                      [&](const QString& system) { return Inside(mount.folder, system); });
}

// "\040" and the like stand for a blank, a tab, a line feed and a backslash.
QString Unescape(const QByteArray& field) {
  QByteArray text;
  for (qsizetype i = 0; i < field.size(); ++i) {
    bool ok = false;
    // Takes three octal digits after a backslash: \040 is 32, so My\040Disk becomes "My Disk".
    const int code = field[i] == '\\' ? field.mid(i + 1, 3).toInt(&ok, 8) : 0;
    // An escape cut short by the end of the field is kept as written.
    if (ok && i + 3 < field.size()) {
      text += static_cast<char>(code);
      i += 3;
    } else {
      text += field[i];
    }
  }
  // Decoded only when all bytes are joined, as one letter may span several.
  return QString::fromUtf8(text);
}

// Trimming drops the line feed, so a flag file holding "1" and a line end compares equal to "1". A
// file that cannot be opened gives an empty text, which DiskType takes as not removable.
QByteArray ReadSmallFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
}

DriveType DiskType(const QString& device, const QString& blockRoot) {
  const QString name = device.mid(QStringLiteral("/dev/").size());
  if (name.startsWith(QStringLiteral("sr"))) return DriveType::Cd;
  // The entry under blockRoot is a link; its target path shows the buses the disk hangs on, which
  // the USB test below needs.
  QString disk = QFileInfo(blockRoot + QLatin1Char('/') + name).canonicalFilePath();
  if (disk.isEmpty()) return DriveType::Fixed;
  // The "removable" flag belongs to the whole disk, so a partition steps up one folder:
  // .../sdb/sdb1 becomes .../sdb.
  if (QFileInfo::exists(disk + QStringLiteral("/partition"))) disk = QFileInfo(disk).path();
  const bool removable = ReadSmallFile(disk + QStringLiteral("/removable")) == "1";
  return removable || disk.contains(QStringLiteral("/usb")) ? DriveType::Removable : DriveType::Fixed;
}

// The file system is asked before the device, so an iso9660 image on a USB stick counts as Cd.
DriveType TypeOf(const TMount& mount, const QString& blockRoot) {
  if (NetworkFileSystems.contains(mount.fileSystem)) return DriveType::Network;
  if (CdFileSystems.contains(mount.fileSystem)) return DriveType::Cd;
  if (RamFileSystems.contains(mount.fileSystem)) return DriveType::Ram;
  if (mount.device.startsWith(QStringLiteral("/dev/"))) return DiskType(mount.device, blockRoot);
  return DriveType::Fixed;
}

// The mount that holds the folder: the last of the deepest, as later mounts cover earlier ones.
const TMount* MountHolding(const std::vector<TMount>& mounts, const QString& folder) {
  const TMount* holding = nullptr;
  // For /home/ann with mounts on /, /home and /home/ann2, the one on /home wins. The result is
  // null when no mount holds the folder.
  for (const TMount& mount : mounts)
    if ((mount.folder == QStringLiteral("/") || Inside(folder, mount.folder)) &&
        (holding == nullptr || mount.folder.size() >= holding->folder.size()))
      holding = &mount;
  return holding;
}

}  // namespace

std::vector<TMount> ParseMountInfo(const QByteArray& text) {
  std::vector<TMount> mounts;
  for (const QByteArray& line : text.split('\n')) {
    // id parent major:minor root mount-point options [optional fields] - type source super-options
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-");
    // The number of optional fields varies, so type and source are found from the dash. Six fixed
    // fields precede it, hence an index of at least 6; a missing dash gives -1 and the line is
    // skipped.
    if (separator < 6 || separator + 2 >= fields.size()) continue;
    mounts.push_back({Unescape(fields[4]), Unescape(fields[separator + 1]), Unescape(fields[separator + 2])});
  }
  return mounts;
}

std::vector<TDrive> DrivesOfMounts(const std::vector<TMount>& mounts, const QString& home, const QString& blockRoot) {
  std::vector<TDrive> drives;
  const auto add = [&](const QString& folder, DriveType type) {
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // The first entry for a folder wins, so a later mount on the same folder changes nothing.
    if (std::any_of(drives.begin(), drives.end(), [&](const TDrive& drive) { return drive.folder == root; })) return;
    drives.push_back({folder, root, type});
  };
  const auto typeHolding = [&](const QString& folder) {
    const TMount* mount = MountHolding(mounts, folder);
    return mount != nullptr ? TypeOf(*mount, blockRoot) : DriveType::Fixed;
  };
  // The root and home folders do not pass through Shown, so a root on a hidden file system such as
  // overlay is still listed.
  add(QStringLiteral("/"), typeHolding(QStringLiteral("/")));
  if (!home.isEmpty()) add(QDir::cleanPath(home), typeHolding(home));
  for (const TMount& mount : mounts)
    if (Shown(mount)) add(mount.folder, TypeOf(mount, blockRoot));
  // Sorting comes last, since the order of adding decides which duplicate stays.
  std::sort(drives.begin(), drives.end(), [](const TDrive& a, const TDrive& b) { return a.folder < b.folder; });
  return drives;
}

}  // namespace zhelvin::platform
