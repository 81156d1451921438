#include "format/WriteHistory.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "format/ConfigDiff.h"
#include "format/FileWrite.h"
#include "format/PathText.h"
#include "format/PlainFile.h"
#include "format/ShownForms.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"

namespace zhelvin {

namespace fs = std::filesystem;

namespace {

// The bytes of an entry's file; none when it cannot be read.
std::string ReadEntryBytes(const fs::path& folder, std::string_view name) {
  FileRead read = ReadPlainFile(TextOfPath(folder / name));
  return read.status == FileReadStatus::Read ? std::move(read.bytes) : std::string();
}

// The identifier as the IP/UDP page shows it: 0000-0000-12AB.
std::string ShownIdentifierUpper(const T_Command_DEVICE& config) {
  return ShownIdentifier(SavedIdentifier(config.Text(R_gi, 0, 1)));
}

// The entry folders of a panel, oldest first.
std::vector<fs::path> EntryFolders(const fs::path& panelFolder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(panelFolder, error))
    if (IsHistoryEntry(entry.path())) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A new, empty entry folder: the time, or the time with "-2", "-3", … when taken.
fs::path MakeEntryFolder(const fs::path& panelFolder, const std::string& time, std::error_code& error) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    const fs::path folder = panelFolder / (attempt == 1 ? time : time + "-" + std::to_string(attempt));
    if (fs::create_directory(folder, error)) return folder;
    if (error) return {};
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

void KeepNewest(const fs::path& panelFolder) {
  std::vector<fs::path> entries = EntryFolders(panelFolder);
  if (entries.size() <= HistoryEntriesKept) return;
  entries.resize(entries.size() - HistoryEntriesKept);
  std::error_code ignored;
  for (const fs::path& old : entries) fs::remove_all(old, ignored);
}

}  // namespace

std::string HistoryPanelName(std::string_view configText) {
  return HistoryPanelOfIdentifier(SavedIdentifier(ReadConfigText(configText).Text(R_gi, 0, 1)));
}

std::string HistoryPanelOfIdentifier(const std::string& identifier) {
  const bool none = identifier.find_first_not_of('0') == std::string::npos;
  return none ? std::string(UnknownPanel) : identifier;
}

std::string HistoryTimeName(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S", &local);
  return name;
}

HistoryKeep KeepInHistory(const fs::path& root, const std::string& panel, const std::string& time,
                          const std::vector<OldDiskFile>& oldFiles, std::string_view written) {
  HistoryKeep keep;
  std::error_code error;
  const fs::path panelFolder = root / panel;
  fs::create_directories(panelFolder, error);
  if (!error) keep.folder = MakeEntryFolder(panelFolder, time, error);
  if (error) {
    keep.error = error.value();
    return keep;
  }
  std::vector<std::pair<std::string_view, std::string_view>> files;
  for (const OldDiskFile& old : oldFiles) files.emplace_back(old.name, old.bytes);
  files.emplace_back(HistoryWritten, written);
  for (const auto& [name, bytes] : files) {
    const FileWrite write = WriteFileSafely(TextOfPath(keep.folder / name), bytes);
    if (write.status == FileWriteStatus::Written) continue;
    keep.error = write.error != 0 ? write.error : EIO;
    fs::remove_all(keep.folder, error);
    keep.folder.clear();
    return keep;
  }
  keep.kept = true;
  KeepNewest(panelFolder);
  return keep;
}

std::vector<HistoryEntry> ListHistory(const fs::path& root, std::string_view panel) {
  std::vector<fs::path> panels;
  std::error_code error;
  // A panel is a folder of the history itself, never a way out of it.
  if (panel.find('/') != std::string_view::npos || panel == "." || panel == "..") return {};
  if (!panel.empty())
    panels.push_back(root / panel);
  else
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
      if (entry.is_directory(error)) panels.push_back(entry.path());
  std::vector<HistoryEntry> entries;
  for (const fs::path& panelFolder : panels)
    for (const fs::path& folder : EntryFolders(panelFolder)) {
      const std::string oldText = ReadEntryBytes(folder, HistoryOldConfig);
      const T_Command_DEVICE old = ReadConfigText(oldText);
      const T_Command_DEVICE written = ReadConfigText(ReadEntryBytes(folder, HistoryWritten));
      // The write changed the lines of the old text it did not carry too.
      entries.push_back({TextOfPath(panelFolder.filename()), TextOfPath(folder.filename()), folder, old.Text(R_oa, 0, 1),
                         ShownIdentifierUpper(old), written.Text(R_oa, 0, 1),
                         ShownIdentifierUpper(written), CompareWithText(oldText, written).size()});
    }
  std::stable_sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    return a.time != b.time ? a.time > b.time : a.panel < b.panel;
  });
  return entries;
}

bool IsHistoryEntry(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / HistoryOldConfig, error);
}

}  // namespace zhelvin
