#pragma once
// Reads of whole files and of their first bytes for the core's callers. Only
// regular files are read (links followed): a folder, FIFO, socket or device
// is refused without being read, and without waiting on it.
#include <cstddef>
#include <optional>
#include <string>

namespace zhelvin {

enum class FileReadStatus {
  Read,            // bytes holds what was read
  NotRegularFile,  // a folder, FIFO, socket or device
  Unreadable,      // missing (a dangling link too), not permitted, or a read error
  TooLarge,        // more bytes than a whole-file read takes
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Unreadable;
  std::string bytes;  // empty unless status is Read
  int error = 0;      // why an Unreadable file was not read: the errno of the step that failed, or 0
};

// The first maxBytes bytes of a regular file (all of it when it is shorter).
// Never more than maxBytes bytes are read, whatever size the file claims.
FileRead ReadFileStart(const std::string& path, std::size_t maxBytes);

// The whole of a regular file of at most maxBytes bytes (maxBytes below
// std::string::npos); TooLarge when it has more. At most maxBytes + 1 bytes
// are read, whatever size the file claims.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The bytes ReadFileStart reads, or nothing when it reads none.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes = std::string::npos);

}  // namespace zhelvin
