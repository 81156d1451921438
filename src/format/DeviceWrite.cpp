#include "format/DeviceWrite.h"

#include <system_error>
#include <utility>

#include "format/ConfigDocument.h"
#include "format/DiskFile.h"
#include "format/FileWrite.h"
#include "format/PathText.h"
#include "format/PlainFile.h"

namespace zhelvin {

namespace {

bool Written(const std::string& path, std::string_view bytes) {
  return WriteFileSafely(path, bytes, Links::Refused).status == FileWriteStatus::Written;
}

}  // namespace

PanelDisk ReadPanelDisk(const std::string& disk) {
  PanelDisk files;
  DiskFile config = ReadDiskFile(disk + std::string(HistoryOldConfig), PlainFileSizeLimit);
  if (config.status == DiskFile::Status::Read)
    files.kept.push_back({HistoryOldConfig, std::move(config.bytes)});
  else if (config.status == DiskFile::Status::Unreadable || config.status == DiskFile::Status::TooLarge)
    files.configUnreadable = true;
  else if (config.status == DiskFile::Status::NotRegular)
    files.notRegular.push_back(HistoryOldConfig);
  DiskFile clock = ReadDiskFile(disk + std::string(HistoryOldClock), PlainFileSizeLimit);
  if (clock.status == DiskFile::Status::Read && files.Config() != nullptr)
    files.kept.push_back({HistoryOldClock, std::move(clock.bytes)});
  else if (clock.status == DiskFile::Status::NotRegular)
    files.notRegular.push_back(HistoryOldClock);
  // Its content does not matter: only whether a file is there.
  const DiskFile lock = ReadDiskFile(disk + std::string(PanelLock), 0);
  if (lock.status == DiskFile::Status::NotRegular)
    files.notRegular.push_back(PanelLock);
  else
    files.locked = lock.status != DiskFile::Status::Missing;
  return files;
}

DeviceWrite ConfigDocument::WriteToDevice(const std::string& disk, const PanelDisk& before,
                                          const std::filesystem::path& historyRoot, std::time_t now) const {
  const std::string text = TextToSave();
  DeviceWrite result;
  // What the history keeps must be what the write replaces: the disk is read
  // again, right before anything changes.
  const PanelDisk onDisk = ReadPanelDisk(disk);
  if (!onDisk.notRegular.empty()) {
    result.status = DeviceWrite::Status::NotRegularOnDisk;
    result.notRegular = onDisk.notRegular;
    return result;
  }
  if (onDisk != before) {
    result.status = DeviceWrite::Status::DiskChanged;
    return result;
  }
  // A file the same byte for byte loses nothing; one the same only as saved
  // may hold lines the reader does not keep, so it is kept too.
  if (const std::string* oldConfig = before.Config(); oldConfig != nullptr && *oldConfig != text) {
    const HistoryKeep keep =
        KeepInHistory(historyRoot, HistoryPanelName(*oldConfig), HistoryTimeName(now), before.kept, text);
    if (!keep.kept) {
      result.status = DeviceWrite::Status::HistoryNotKept;
      result.historyError = keep.error;
      return result;
    }
    result.entry = keep.folder;
  }
  const std::string config = disk + std::string(HistoryOldConfig);
  std::error_code ignored;
  result.replacing = std::filesystem::exists(PathOfText(config), ignored);
  const FileWriteStatus configWrite = WriteFileSafely(config, text, Links::Refused).status;
  if (configWrite == FileWriteStatus::Unconfirmed) {
    // What config.ini held is gone from the disk: the entry is now its only copy.
    result.status = DeviceWrite::Status::Unconfirmed;
    return result;
  }
  if (configWrite != FileWriteStatus::Written) {
    // The disk holds what it held: the entry would tell of a write that never was.
    if (result.entry) std::filesystem::remove_all(*result.entry, ignored);
    result.entry.reset();
    return result;
  }
  result.status = DeviceWrite::Status::Written;
  // The clock file only once config.ini is wholly in place.
  result.clockWritten = Written(disk + std::string(HistoryOldClock), PanelClockText);
  return result;
}

}  // namespace zhelvin
