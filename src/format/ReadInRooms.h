#pragma once
// What the platforms' file reads share: a refusal, and the read loop that
// takes the bytes of an open file into a room that grows as they come.
#include <cstddef>
#include <functional>

#include "format/DiskFile.h"
#include "format/FileRead.h"

namespace zhelvin {

inline FileRead Refused(FileReadStatus status, int error = 0) { return {status, {}, error}; }

// Reads up to maxBytes bytes through readSome(into, room), which answers the
// number of bytes it put there, 0 at the end, or a negative number on an
// error, errno then telling it. The size the file claimed only sizes the first room, since a file may
// grow, or hold more than it claims.
FileRead ReadInRooms(std::size_t maxBytes, std::size_t claimedSize,
                     const std::function<long long(char* into, std::size_t room)>& readSome);

inline DiskFile DiskStatus(DiskFile::Status status) { return {status, {}}; }

// The whole of an open disk file of at most maxBytes bytes, read as
// ReadInRooms reads (at most maxBytes + 1 bytes): Read, TooLarge or Unreadable.
DiskFile ReadDiskFileInRooms(std::size_t maxBytes, std::size_t claimedSize,
                             const std::function<long long(char* into, std::size_t room)>& readSome);

}  // namespace zhelvin
