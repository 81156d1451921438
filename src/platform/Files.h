#pragma once
// Whole-file reads and writes for the core's callers.
#include <cstddef>
#include <optional>
#include <string>

namespace zhelvin::platform {

// The file's bytes (at most maxBytes of them), or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes = std::string::npos);

}  // namespace zhelvin::platform
