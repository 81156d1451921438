#pragma once
// The history of the device writes, kept per user: before a write replaces
// the configuration on a panel's disk, what stood there is kept, byte for
// byte, beside what replaced it. One folder per panel (named by the
// identifier of the configuration that was on the disk), one entry folder per
// write (named by its time):
//   <root>/<panel>/<time>/config.ini   the configuration that was on the disk
//   <root>/<panel>/<time>/clock.txt    the clock file that was there, if any
//   <root>/<panel>/<time>/written.ini  the configuration that replaced it
//   <root>/<panel>/<time>/order.txt    the entry's number: one more than any
//                                      entry of the history had when it was made
// The entries hold the deciphered texts of enciphered files, keys and
// passwords with them: the history's folders are the user's alone (0700),
// its files too (0600), whatever the umask. An entry is made under a hidden
// name and renamed into place whole; only whole entries are listed. Their
// order is that of their numbers, not of their names: a clock set back
// names a new entry before the old ones.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin {

// Each panel keeps this many of its newest entries; older ones go.
inline constexpr std::size_t HistoryEntriesKept = 50;
// The panel folder of a configuration without an identifier.
inline constexpr std::string_view UnknownPanel = "unknown";
// The files of an entry.
inline constexpr std::string_view HistoryOldConfig = "config.ini";
inline constexpr std::string_view HistoryOldClock = "clock.txt";
inline constexpr std::string_view HistoryWritten = "written.ini";
inline constexpr std::string_view HistoryOrder = "order.txt";

// The panel folder for a configuration text as it stood on the disk: its
// identifier ("gi") as twelve upper-case hexadecimal digits, or "unknown"
// when the text holds none (or only zeros).
std::string HistoryPanelName(std::string_view configText);

// The panel folder for an identifier in its saved form (twelve upper-case
// hexadecimal digits): the identifier, or "unknown" when it is only zeros.
std::string HistoryPanelOfIdentifier(const std::string& identifier);

// An entry's name for a write at that time (local time): "2026-12-16_17-05-03".
std::string HistoryTimeName(std::time_t time);

// A file that stood on the disk before the write.
struct OldDiskFile {
  std::string_view name;  // HistoryOldConfig or HistoryOldClock
  std::string bytes;
  bool operator==(const OldDiskFile&) const = default;
};

struct HistoryKeep {
  bool kept = false;
  std::filesystem::path folder;  // the entry, when kept
  int error = 0;                 // the errno of the step that failed
};

// Keeps one write in a new entry <root>/<panel>/<time> (with "-2", "-3", …
// after the time when that entry exists): the old files and `written`, each
// written safely into a hidden folder that then takes the entry's name. When
// a step fails nothing of the entry stays and the history is as it was.
// After a kept entry only the panel's newest HistoryEntriesKept entries stay,
// the new one always among them; a hidden folder of an entry that was never
// finished (its writer ended meanwhile) goes once it is an hour old.
HistoryKeep KeepInHistory(const std::filesystem::path& root, const std::string& panel, const std::string& time,
                          const std::vector<OldDiskFile>& oldFiles, std::string_view written);

// One entry as a list shows it. Texts are Windows-1251, as in the files.
struct HistoryEntry {
  std::string panel;              // the panel folder's name
  std::string time;               // the entry folder's name
  std::filesystem::path folder;   // the entry folder
  std::string alias;              // "oa" of the configuration that was on the disk
  std::string identifier;         // its "gi" as the IP/UDP page shows it (0000-0000-12AB)
  std::string writtenAlias;       // "oa" of the configuration written
  std::string writtenIdentifier;  // its "gi", grouped
  std::size_t changes = 0;        // the items in which the two differ as saved, and the old lines not carried
  std::uint64_t order = 0;        // its number; 0 for an entry of a history before numbers
};

// The whole entries of every panel, or of the one named, newest first (the
// highest numbers, then the latest names). Folders without both
// configurations, and hidden ones, are left out.
std::vector<HistoryEntry> ListHistory(const std::filesystem::path& root, std::string_view panel = {});

// The folder is a whole entry: not hidden, and holding both configurations.
bool IsHistoryEntry(const std::filesystem::path& folder);

}  // namespace zhelvin
