#include "format/DeviceWrite.h"

#include <system_error>
#include <utility>

#include "format/ConfigDocument.h"
#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "format/PathText.h"
#include "format/PlainFile.h"

namespace zhelvin {

namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOfText(path), ignored);
}

bool Written(const std::string& path, std::string_view bytes) {
  return WriteFileSafely(path, bytes).status == FileWriteStatus::Written;
}

}  // namespace

PanelDisk ReadPanelDisk(const std::string& disk) {
  PanelDisk files;
  const std::string config = disk + std::string(HistoryOldConfig);
  if (!IsRegularFile(config)) return files;
  FileRead read = ReadPlainFile(config);
  if (read.status != FileReadStatus::Read) {
    files.configUnreadable = true;
    return files;
  }
  files.kept.push_back({HistoryOldConfig, std::move(read.bytes)});
  const std::string clock = disk + std::string(HistoryOldClock);
  if (!IsRegularFile(clock)) return files;
  read = ReadPlainFile(clock);
  if (read.status == FileReadStatus::Read) files.kept.push_back({HistoryOldClock, std::move(read.bytes)});
  return files;
}

DeviceWrite ConfigDocument::WriteToDevice(const std::string& disk, const PanelDisk& before,
                                          const std::filesystem::path& historyRoot, std::time_t now) const {
  const std::string text = TextToSave();
  DeviceWrite result;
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
  const FileWriteStatus configWrite = WriteFileSafely(config, text).status;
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
