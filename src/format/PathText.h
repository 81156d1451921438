#pragma once
// File names travel through the program as UTF-8 text. A path made from a
// plain string would take it in the system's code page on Windows, so a path
// is made from, and read back into, that text here.
#include <filesystem>
#include <string>
#include <string_view>

namespace zhelvin {

inline std::filesystem::path PathOfText(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string TextOfPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zhelvin
