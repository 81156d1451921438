// The drives at the top of the folder tree: the mount table read, the kernel's
// and the system's own file systems left out, each drive's type.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Drives.h"
#include "platform/MountTable.h"

using namespace zhelvin::platform;

namespace {

// A disk of the kernel's block devices with one partition, as /sys shows it.
void AddDisk(const QString& sys, const QString& devicePath, const QString& disk, const QString& partition,
             const char* removable) {
  // The bus is part of the folder's path, as in devices/pci0/usb2/2-1/block/sdc. The link made at
  // the end points into this path, so a disk on USB can be told from an internal one even when its
  // own flag says 0.
  const QString diskFolder = sys + "/devices/" + devicePath + "/block/" + disk;
  QVERIFY(QDir().mkpath(diskFolder + "/" + partition));
  // The flag belongs to the disk and not to the partition, so a reader that comes in through the
  // partition's link has to look one folder up.
  QFile flag(diskFolder + "/removable");
  QVERIFY(flag.open(QIODevice::WriteOnly));
  flag.write(removable);
  // Nothing is written into the mark: its presence alone tells a partition from a whole disk.
  QFile mark(diskFolder + "/" + partition + "/partition");
  QVERIFY(mark.open(QIODevice::WriteOnly));
  // mkpath also succeeds when the folder is already there, so several disks can be added under one
  // root.
  QVERIFY(QDir().mkpath(sys + "/class/block"));
  QVERIFY(QFile::link(diskFolder + "/" + partition, sys + "/class/block/" + partition));
}

}  // namespace

class DrivesTest : public QObject {
  Q_OBJECT

 private slots:
  void mount_table_lines() {
    // The number of optional fields before the lone dash varies: none in the first line, two in
    // the second. The type and the device therefore have to be found from the dash and not by a
    // fixed position. The kernel writes a space in a path as \040, which must come back as a
    // space. Lines that do not parse are dropped and do not end the reading.
    const QByteArray table =
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "61 28 8:17 / /media/ivan/My\\040Disk rw,nosuid shared:33 master:2 - vfat /dev/sdb1 rw\n"
        "broken line\n"
        "\n";
    const std::vector<TMount> expected = {{"/", "ext4", "/dev/vda"}, {"/media/ivan/My Disk", "vfat", "/dev/sdb1"}};
    QCOMPARE(ParseMountInfo(table), expected);
  }

  void drives_of_a_mount_table() {
    QTemporaryDir sys;
    AddDisk(sys.path(), "pci0/ata1", "sdb", "sdb1", "1\n");
    // This disk says it is not removable, yet its path runs through usb2, and that alone must make
    // it a removable drive. The disk sdb above is the opposite case: no USB in its path, but its
    // flag is 1.
    AddDisk(sys.path(), "pci0/usb2/2-1", "sdc", "sdc1", "0\n");
    AddDisk(sys.path(), "pci0/nvme", "nvme0n1", "nvme0n1p2", "0\n");
    const std::vector<TMount> mounts = {
        {"/", "ext4", "/dev/vda"},
        {"/proc", "proc", "proc"},
        {"/dev/shm", "tmpfs", "tmpfs"},
        {"/run/user/1000", "tmpfs", "tmpfs"},
        {"/run/media/ivan/USB", "vfat", "/dev/sdb1"},
        {"/media/ivan/DISK", "ext4", "/dev/sdc1"},
        {"/mnt/data", "ext4", "/dev/nvme0n1p2"},
        {"/mnt/share", "nfs4", "server:/share"},
        {"/media/cd", "iso9660", "/dev/sr0"},
        {"/tmp", "tmpfs", "tmpfs"},
        {"/boot/efi", "vfat", "/dev/nvme0n1"},
        {"/snap/core/1", "squashfs", "/dev/loop0"},
        {"/etc/hosts", "ext4", "/dev/vda"},
        {"/var/lib/docker/overlay2/x/merged", "overlay", "overlay"},
        {"/mnt/data", "ext4", "/dev/nvme0n1p2"},
    };
    // The result is sorted by folder, and /mnt/data, mounted twice, appears once. The home folder
    // has no mount of its own here, so it is added with the type of the mount that holds it, "/".
    // Of the tmpfs mounts only /tmp is kept.
    const std::vector<TDrive> expected = {
        {"/", "/", DriveType::Fixed},
        {"/home/ivan", "/home/ivan/", DriveType::Fixed},
        {"/media/cd", "/media/cd/", DriveType::Cd},
        {"/media/ivan/DISK", "/media/ivan/DISK/", DriveType::Removable},
        {"/mnt/data", "/mnt/data/", DriveType::Fixed},
        {"/mnt/share", "/mnt/share/", DriveType::Network},
        {"/run/media/ivan/USB", "/run/media/ivan/USB/", DriveType::Removable},
        {"/tmp", "/tmp/", DriveType::Ram},
    };
    QCOMPARE(DrivesOfMounts(mounts, "/home/ivan/", sys.path() + "/class/block"), expected);
  }

  void home_on_a_disk_of_its_own_takes_its_type() {
    // Both mounts contain the home folder, and the deeper one, /home, must decide its type. The
    // block folder given does not exist, and the network type has to come out without it.
    const std::vector<TMount> mounts = {{"/", "ext4", "/dev/vda"}, {"/home", "nfs", "server:/home"}};
    const std::vector<TDrive> drives = DrivesOfMounts(mounts, "/home/ivan", "/nowhere");
    QCOMPARE(drives.at(1), (TDrive{"/home", "/home/", DriveType::Network}));
    QCOMPARE(drives.at(2), (TDrive{"/home/ivan", "/home/ivan/", DriveType::Network}));
  }

  void this_computer_starts_with_its_root_and_holds_the_home_folder() {
    // This runs on whatever machine holds the tests, so it asks only for the root in first place
    // and the home folder somewhere in the list.
    const std::vector<TDrive> drives = Drives();
    QVERIFY(!drives.empty());
    QCOMPARE(drives.front().folder, QStringLiteral("/"));
    const QString home = QDir::homePath() + "/";
    QVERIFY(std::any_of(drives.begin(), drives.end(), [&](const TDrive& drive) { return drive.folder == home; }));
  }
};

QTEST_GUILESS_MAIN(DrivesTest)
#include "Drives.test.moc"
