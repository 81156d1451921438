/*
 * Holds one registry key open for the object's lifetime and reads and writes its named values
 * through the wide-character API. Names and texts arrive as UTF-8 and are widened for each call;
 * texts read are turned back. A key that failed to open stays null, and each operation tests for
 * that before it calls the API.
 */
#include "platform/RegistrySettings.h"

#include <windows.h>

#include <string>

#include "format/WindowsFiles.h"

namespace zhelvin::platform {

namespace {

HKEY Key(void* key) { return static_cast<HKEY>(key); }

}  // namespace

RegistrySettings::RegistrySettings(std::wstring_view key) {
  HKEY opened = nullptr;
  // The view need not end in a NUL, which the API expects, so it is copied into a string first.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, std::wstring(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &opened, nullptr) == ERROR_SUCCESS)
    key_ = opened;
}

RegistrySettings::~RegistrySettings() {
  if (key_ != nullptr) RegCloseKey(Key(key_));
}

std::optional<std::string> RegistrySettings::Text(std::string_view name) const {
  if (key_ == nullptr) return std::nullopt;
  const std::wstring wideName = WideName(name);
  DWORD type = 0;
  DWORD size = 0;
  // With no buffer given, this call only yields the type and the size in bytes.
  if (RegQueryValueExW(Key(key_), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return std::nullopt;
  // One spare character beyond the reported size: "abc" stored with its NUL is 8 bytes, so the
  // buffer gets 5 characters, 10 bytes.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  // The value may have changed since the size was asked, so the type is tested again; a text grown
  // past the buffer fails here and reads as missing.
  if (RegQueryValueExW(Key(key_), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  // The stored text may or may not end in its NUL.
  text.resize(size / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return Utf8Name(text);
}

std::optional<std::uint32_t> RegistrySettings::Number(std::string_view name) const {
  if (key_ == nullptr) return std::nullopt;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  // The size goes in as the buffer's 4 bytes and comes back as the bytes stored; a shorter value
  // is refused.
  if (RegQueryValueExW(Key(key_), WideName(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value)
    return std::nullopt;
  return value;
}

bool RegistrySettings::SetText(std::string_view name, std::string_view utf8) {
  if (key_ == nullptr) return false;
  const std::wstring text = WideName(utf8);
  // The registry counts bytes and the NUL belongs to the text: "abc" is stored as 8 bytes.
  const DWORD size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(Key(key_), WideName(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        size) == ERROR_SUCCESS;
}

bool RegistrySettings::SetNumber(std::string_view name, std::uint32_t value) {
  if (key_ == nullptr) return false;
  const DWORD stored = value;
  return RegSetValueExW(Key(key_), WideName(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored),
                        sizeof stored) == ERROR_SUCCESS;
}

}  // namespace zhelvin::platform
