#pragma once
// What the Windows file functions of the core share: the UTF-16 name the
// wide functions take for a UTF-8 file name, and the errno of a Windows error,
// which the callers report as on every other system.
#include <string>
#include <string_view>

namespace zhelvin {

// The UTF-16 form of a UTF-8 name; malformed bytes become U+FFFD, which names
// no file the user meant.
std::wstring WideName(std::string_view utf8);

// The UTF-8 form of a UTF-16 text (an argument, a folder the system names).
std::string Utf8Name(std::wstring_view wide);

// The errno nearest to a GetLastError code: ENOENT, EACCES, ENOSPC, EEXIST,
// EBUSY, EINVAL, else EIO.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace zhelvin
