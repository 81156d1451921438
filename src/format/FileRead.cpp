/*
 * Holds the read loop the per-system readers share, and tells a file over the limit from one that
 * just fits by asking for one byte more than allowed.
 */
#include "format/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "format/ReadInRooms.h"

namespace zhelvin {

namespace {

// The room the bytes get at least whenever they need more.
constexpr std::size_t ReadChunk = 64 * 1024;

}  // namespace

FileRead ReadInRooms(std::size_t maxBytes, std::size_t claimedSize,
                     const std::function<long long(char* into, std::size_t room)>& readSome) {
  std::string bytes(std::min(maxBytes, claimedSize + 1), '\0');  // one more byte meets the end
  std::size_t count = 0;
  while (count < maxBytes) {
    // A full buffer grows before the next read: given no room, readSome's 0 would pass for the end
    // of the file. From a claimed size of 0 the buffer goes 1, 65536, 131072 bytes as each fills,
    // up to maxBytes.
    if (count == bytes.size()) bytes.resize(std::min(maxBytes, std::max(2 * count, ReadChunk)));
    const long long got = readSome(bytes.data() + count, bytes.size() - count);
    // readSome must leave its reason in errno; bytes already read are dropped.
    if (got < 0) return Refused(FileReadStatus::Unreadable, errno);
    if (got == 0) break;
    count += static_cast<std::size_t>(got);
  }
  bytes.resize(count);
  return {FileReadStatus::Read, std::move(bytes)};
}

DiskFile ReadDiskFileInRooms(std::size_t maxBytes, std::size_t claimedSize,
                             const std::function<long long(char* into, std::size_t room)>& readSome) {
  // With a limit of 100, a 101st byte means too large. maxBytes must be below the largest size_t,
  // or the sum wraps to 0 and nothing is read.
  FileRead read = ReadInRooms(maxBytes + 1, claimedSize, readSome);
  if (read.status != FileReadStatus::Read) return DiskStatus(DiskFile::Status::Unreadable);
  if (read.bytes.size() > maxBytes) return DiskStatus(DiskFile::Status::TooLarge);
  return {DiskFile::Status::Read, std::move(read.bytes)};
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileRead read = ReadFileStart(path, maxBytes + 1);
  if (read.status == FileReadStatus::Read && read.bytes.size() > maxBytes) return Refused(FileReadStatus::TooLarge);
  return read;
}

// A longer file is cut at maxBytes without a sign; an empty one gives an empty string, not
// nullopt.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  FileRead read = ReadFileStart(path, maxBytes);
  if (read.status != FileReadStatus::Read) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace zhelvin
