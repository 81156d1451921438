/*
 * Reads a file into a string, whole or up to a limit, and answers nothing on failure.
 */
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zhelvin::platform {

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
  std::error_code ec;
  // Some systems let a folder be opened as a stream and fail only when it is read.
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  if (maxBytes == std::string::npos) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    // Only as much room as the file can fill: the limit may be far larger.
    const auto size = std::filesystem::file_size(path, ec);
    // When the size cannot be told, room for the whole limit is taken.
    bytes.resize(ec ? maxBytes : std::min<std::size_t>(maxBytes, size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts off the room that the read did not fill.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace zhelvin::platform
