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

// The files on the disk that a write replaces, as the history keeps them.
struct PanelDisk {
  std::vector<OldDiskFile> kept;  // config.ini first, when there is one
  bool configUnreadable = false;  // a config.ini is there but cannot be read whole
  const std::string* Config() const { return kept.empty() ? nullptr : &kept.front().bytes; }
};

// The files on the disk (its root folder with the trailing separator). Only a
// regular file (links followed) is a configuration; anything else in its
// place (a folder) is no old configuration, and the write itself will fail
// on it. A clock file that cannot be read is left out: the text it holds is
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
  };
  Status status = Status::ConfigNotWritten;
  // The history entry that keeps what was replaced; none when config.ini was
  // missing or held the same bytes.
  std::optional<std::filesystem::path> entry;
  int historyError = 0;       // HistoryNotKept: the errno of the step that failed
  bool replacing = false;     // ConfigNotWritten: something stood in config.ini's place
  bool clockWritten = false;  // Written: the clock file too
};

}  // namespace zhelvin
