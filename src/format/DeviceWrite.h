#pragma once
// A panel's disk as the device write meets it: the files a write replaces,
// read before anything changes, and what the write did.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/WriteHistory.h"

namespace zhelvin {

// The file whose presence tells that the panel is armed.
inline constexpr std::string_view PanelLock = "lock.txt";

// The files on the disk that a write replaces, as the history keeps them,
// and what else the write must know of the disk.
struct PanelDisk {
  std::vector<OldDiskFile> kept;  // config.ini first, when there is one
  bool configUnreadable = false;  // a config.ini is there but cannot be read whole
  bool locked = false;            // a lock.txt is there: the panel is armed
  // Those of config.ini, clock.txt and lock.txt that are no regular file (a
  // link, a folder, a device): the disk is not the user's, so nothing there
  // is followed, and nothing is written onto such a disk.
  std::vector<std::string_view> notRegular;
  const std::string* Config() const { return kept.empty() ? nullptr : &kept.front().bytes; }
  bool operator==(const PanelDisk&) const = default;
};

// The files on the disk (its root folder with the trailing separator), each
// the name itself and never what a link names. A clock file that cannot be
// read is left out, as is one beside no config.ini: the text it holds is
// always the same.
PanelDisk ReadPanelDisk(const std::string& disk);

// The clock file's text; the panel sets its clock from the file's time.
inline constexpr std::string_view PanelClockText = "PPKOP 4ZV clock file";

struct DeviceWrite {
  enum class Status {
    Written,           // config.ini is on the disk
    // config.ini holds the new configuration, but the disk did not confirm
    // it; the entry keeps what it replaced, and no clock file follows.
    Unconfirmed,
    HistoryNotKept,    // nothing on the disk changed
    ConfigNotWritten,  // the disk holds what it held, and the history too
    NotRegularOnDisk,  // nothing written: see notRegular
    DiskChanged,       // nothing written: the disk no longer holds what was compared
  };
  Status status = Status::ConfigNotWritten;
  // The history entry that keeps what was replaced; none when config.ini was
  // missing or held the same bytes.
  std::optional<std::filesystem::path> entry;
  int historyError = 0;       // HistoryNotKept: the errno of the step that failed
  bool replacing = false;     // ConfigNotWritten: something stood in config.ini's place
  bool clockWritten = false;  // Written: the clock file too
  std::vector<std::string_view> notRegular;  // NotRegularOnDisk: the names, as in PanelDisk
};

}  // namespace zhelvin
