#include "format/WriteHistory.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <system_error>

#include "format/ConfigDiff.h"
#include "format/FileWrite.h"
#include "format/FolderMove.h"
#include "format/PathText.h"
#include "format/PlainFile.h"
#include "format/ShownForms.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"

namespace zhelvin {

namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::path& folder) { return TextOfPath(folder.filename()).starts_with('.'); }

constexpr fs::perms PrivateFolder = fs::perms::owner_all;
constexpr fs::perms PrivateFile = fs::perms::owner_read | fs::perms::owner_write;
// A hidden folder of an entry being made: ".new-" and the entry's time.
constexpr std::string_view BuildingPrefix = ".new-";
// A hidden folder this far from now, either way, belongs to no write going on.
constexpr auto UnfinishedAge = std::chrono::hours(1);

// The bytes of an entry's file; none when it cannot be read.
std::string ReadEntryBytes(const fs::path& folder, std::string_view name) {
  FileRead read = ReadPlainFile(TextOfPath(folder / name));
  return read.status == FileReadStatus::Read ? std::move(read.bytes) : std::string();
}

// The identifier as the IP/UDP page shows it: 0000-0000-12AB.
std::string ShownIdentifierUpper(const T_Command_DEVICE& config) {
  return ShownIdentifier(SavedIdentifier(config.Text(R_gi, 0, 1)));
}

// The entry's number; 0 when it has none that can be read.
std::uint64_t EntryOrder(const fs::path& folder) {
  const FileRead read = ReadFileStart(TextOfPath(folder / HistoryOrder), 20);
  std::uint64_t order = 0;
  if (read.status == FileReadStatus::Read) std::from_chars(read.bytes.data(), read.bytes.data() + read.bytes.size(), order);
  return order;
}

struct EntryFolder {
  fs::path folder;
  std::uint64_t order = 0;
};

// The whole entries of a panel, oldest first.
std::vector<EntryFolder> EntryFolders(const fs::path& panelFolder) {
  std::vector<EntryFolder> entries;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(panelFolder, error))
    if (IsHistoryEntry(entry.path())) entries.push_back({entry.path(), EntryOrder(entry.path())});
  std::sort(entries.begin(), entries.end(), [](const EntryFolder& a, const EntryFolder& b) {
    return a.order != b.order ? a.order < b.order : a.folder.filename() < b.folder.filename();
  });
  return entries;
}

std::vector<fs::path> PanelFolders(const fs::path& root) {
  std::vector<fs::path> panels;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
    if (entry.is_directory(error) && !IsHidden(entry.path())) panels.push_back(entry.path());
  return panels;
}

// The number of a new entry: one more than any of the history's.
std::uint64_t NextOrder(const fs::path& root) {
  std::uint64_t highest = 0;
  for (const fs::path& panel : PanelFolders(root))
    for (const EntryFolder& entry : EntryFolders(panel)) highest = std::max(highest, entry.order);
  return highest + 1;
}

// The folder, made when missing, as the user's alone.
void MakePrivateFolder(const fs::path& folder, std::error_code& error) {
  fs::create_directory(folder, error);
  if (!error) fs::permissions(folder, PrivateFolder, error);
}

// The name of an entry of that time at the given attempt: the time, then
// the time with "-2", "-3", … when it is taken.
std::string AttemptName(const std::string& time, int attempt) {
  return attempt == 1 ? time : time + "-" + std::to_string(attempt);
}

// A new, empty hidden folder for an entry of that time.
fs::path MakeBuildingFolder(const fs::path& panelFolder, const std::string& time, std::error_code& error) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    const fs::path folder = panelFolder / (std::string(BuildingPrefix) + AttemptName(time, attempt));
    if (fs::create_directory(folder, error)) {
      fs::permissions(folder, PrivateFolder, error);
      if (!error) return folder;
      std::error_code ignored;
      fs::remove(folder, ignored);
      return {};
    }
    if (error) return {};
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

// The built entry under the time's name, or the time with "-2", "-3", … when taken.
fs::path MoveIntoPlace(const fs::path& building, const std::string& time, int& error) {
  for (int attempt = 1; attempt < 100; ++attempt) {
    const fs::path folder = building.parent_path() / AttemptName(time, attempt);
    const FolderMove move = MoveFolderIntoPlace(TextOfPath(building), TextOfPath(folder));
    if (move.status == FolderMove::Status::Moved) return folder;
    if (move.status == FolderMove::Status::NameTaken) continue;
    // An entry not known to be on the disk is no entry to count on.
    std::error_code ignored;
    if (move.status == FolderMove::Status::Unconfirmed) fs::remove_all(folder, ignored);
    error = move.error;
    return {};
  }
  error = EEXIST;
  return {};
}

// The hidden folders of entries whose writer ended before finishing them.
void RemoveUnfinished(const fs::path& panelFolder) {
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& entry : fs::directory_iterator(panelFolder, error)) {
    if (!TextOfPath(entry.path().filename()).starts_with(BuildingPrefix)) continue;
    std::error_code ignored;
    const auto made = entry.last_write_time(ignored);
    if (!ignored && (made < now - UnfinishedAge || made > now + UnfinishedAge)) fs::remove_all(entry.path(), ignored);
  }
}

// Only the panel's newest entries stay, and always the one just made.
void KeepNewest(const fs::path& panelFolder, const fs::path& made) {
  std::vector<EntryFolder> entries = EntryFolders(panelFolder);
  std::erase_if(entries, [&](const EntryFolder& entry) { return entry.folder == made; });
  if (entries.size() < HistoryEntriesKept) return;
  entries.resize(entries.size() - (HistoryEntriesKept - 1));
  std::error_code ignored;
  for (const EntryFolder& old : entries) fs::remove_all(old.folder, ignored);
}

}  // namespace

std::string HistoryPanelName(std::string_view configText) {
  return HistoryPanelOfIdentifier(SavedIdentifier(ReadConfigText(configText).Text(R_gi, 0, 1)));
}

std::string HistoryPanelOfIdentifier(const std::string& identifier) {
  // An empty identifier counts as none too.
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
  fs::create_directories(root, error);
  if (!error) fs::permissions(root, PrivateFolder, error);
  if (!error) MakePrivateFolder(panelFolder, error);
  if (!error) RemoveUnfinished(panelFolder);
  const fs::path building = error ? fs::path() : MakeBuildingFolder(panelFolder, time, error);
  if (error) {
    keep.error = error.value();
    return keep;
  }
  const std::string order = std::to_string(NextOrder(root));
  std::vector<std::pair<std::string_view, std::string_view>> files;
  for (const OldDiskFile& old : oldFiles) files.emplace_back(old.name, old.bytes);
  files.emplace_back(HistoryWritten, written);
  files.emplace_back(HistoryOrder, order);
  for (const auto& [name, bytes] : files) {
    const fs::path file = building / name;
    const FileWrite write = WriteFileSafely(TextOfPath(file), bytes);
    if (write.status == FileWriteStatus::Written) fs::permissions(file, PrivateFile, error);
    if (write.status == FileWriteStatus::Written && !error) continue;
    keep.error = error ? error.value() : write.error != 0 ? write.error : EIO;
    fs::remove_all(building, error);
    return keep;
  }
  keep.folder = MoveIntoPlace(building, time, keep.error);
  if (keep.folder.empty()) {
    fs::remove_all(building, error);
    return keep;
  }
  keep.kept = true;
  KeepNewest(panelFolder, keep.folder);
  return keep;
}

std::vector<HistoryEntry> ListHistory(const fs::path& root, std::string_view panel) {
  // A panel is a folder of the history itself, never a way out of it.
  if (panel.find('/') != std::string_view::npos || panel == "." || panel == "..") return {};
  const std::vector<fs::path> panels = panel.empty() ? PanelFolders(root) : std::vector<fs::path>{root / panel};
  std::vector<HistoryEntry> entries;
  for (const fs::path& panelFolder : panels)
    for (const EntryFolder& entry : EntryFolders(panelFolder)) {
      const std::string oldText = ReadEntryBytes(entry.folder, HistoryOldConfig);
      const T_Command_DEVICE old = ReadConfigText(oldText);
      const T_Command_DEVICE written = ReadConfigText(ReadEntryBytes(entry.folder, HistoryWritten));
      // The write changed the lines of the old text it did not carry too.
      entries.push_back({TextOfPath(panelFolder.filename()), TextOfPath(entry.folder.filename()), entry.folder,
                         old.Text(R_oa, 0, 1), ShownIdentifierUpper(old), written.Text(R_oa, 0, 1),
                         ShownIdentifierUpper(written), CompareWithText(oldText, written).size(), entry.order});
    }
  std::stable_sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    if (a.order != b.order) return a.order > b.order;
    return a.time != b.time ? a.time > b.time : a.panel < b.panel;
  });
  return entries;
}

bool IsHistoryEntry(const fs::path& folder) {
  std::error_code error;
  return !IsHidden(folder) && fs::is_regular_file(folder / HistoryOldConfig, error) &&
         fs::is_regular_file(folder / HistoryWritten, error);
}

}  // namespace zhelvin
