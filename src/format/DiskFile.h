#pragma once
// Reading a file on a disk that is not the user's own (the panel's): nothing
// there is followed. A symbolic link, a reparse point, a folder, a FIFO or a
// device in a file's place is no file of the disk, and is neither opened nor
// read through.
#include <cstddef>
#include <string>

namespace zhelvin {

struct DiskFile {
  enum class Status {
    Missing,     // nothing of that name
    Read,        // bytes holds the whole file
    NotRegular,  // a link, folder, FIFO, socket or device
    Unreadable,  // not permitted, or a read error
    TooLarge,    // more than the read takes
  };
  Status status = Status::Missing;
  std::string bytes;  // empty unless status is Read
};

// What stands under the name, the name itself and never what it links to:
// Missing, NotRegular or Unreadable, or Read with the bytes of a regular file
// of at most maxBytes bytes (TooLarge when it has more).
DiskFile ReadDiskFile(const std::string& path, std::size_t maxBytes);

}  // namespace zhelvin
