#include "format/FileRead.h"

#include <utility>

namespace zhelvin {

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileRead read = ReadFileStart(path, maxBytes + 1);
  if (read.status == FileReadStatus::Read && read.bytes.size() > maxBytes) return {FileReadStatus::TooLarge, {}};
  return read;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  FileRead read = ReadFileStart(path, maxBytes);
  if (read.status != FileReadStatus::Read) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace zhelvin
