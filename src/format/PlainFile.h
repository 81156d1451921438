#pragma once
// Reading a plain configuration file. A real configuration has under 10 KB,
// so a file far larger is refused unread rather than taken for one.
#include <cstddef>
#include <string>
#include <string_view>

#include "format/FileRead.h"

namespace zhelvin {

inline constexpr std::size_t PlainFileSizeLimit = 1048576;

// The whole file, or why not: TooLarge over PlainFileSizeLimit bytes, and
// anything but a regular file (links followed) is refused without waiting.
FileRead ReadPlainFile(const std::string& path);

// The recommendation under "Ошибка открытия файла" for a file refused as too
// large, in Windows-1251.
std::string_view PlainFileTooLargeRecommendation();

}  // namespace zhelvin
