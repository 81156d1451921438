/*
 * PrintCp1251 recodes text byte by byte, and gtest finds the PrintTo overloads by
 * argument-dependent lookup, so they must stay in the namespace of the types they print.
 */
#pragma once
// Readable failure messages: the rules' Windows-1251 texts printed as UTF-8.
#include <ostream>
#include <string_view>

#include "model/Cp1251.h"
#include "validation/BrokenRules.h"
#include "validation/RulesUi.h"

namespace zhelvin {

inline void PrintCp1251(std::string_view text, std::ostream* os) {
  for (char byte : text) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. Byte 0xC0 is
    // U+0410 and is printed as 0xD0 0x90.
    const char32_t cp = cp1251::ToCodePoint(static_cast<unsigned char>(byte));
    if (cp < 0x80) {
      *os << static_cast<char>(cp);
    } else if (cp < 0x800) {
      *os << static_cast<char>(0xC0 | (cp >> 6)) << static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *os << static_cast<char>(0xE0 | (cp >> 12)) << static_cast<char>(0x80 | ((cp >> 6) & 0x3F))
          << static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
}

inline void PrintTo(const BrokenRule& b, std::ostream* os) {
  PrintCp1251(b.page, os);
  *os << " | " << b.item << " | ";
  PrintCp1251(b.error, os);
  *os << " | ";
  PrintCp1251(b.recommendation, os);
}

inline void PrintTo(const ControlTarget& t, std::ostream* os) {
  *os << t.page << "/" << t.control;
  // The row is printed only with a list, since it has no meaning without one.
  if (!t.list.empty()) *os << " (" << t.list << " row " << t.row << ")";
}

}  // namespace zhelvin
