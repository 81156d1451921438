#pragma once
// The program's settings as Windows keeps them: named values of one registry
// key, texts as REG_SZ and flags and small numbers as REG_DWORD, through the
// Windows API (no Qt). The key lies under HKEY_CURRENT_USER: a per-user
// store, which needs no rights the user lacks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zhelvin::platform {

// The settings' key, under HKEY_CURRENT_USER.
inline constexpr std::wstring_view SettingsKey = L"Software\\Varnel\\ZhelvinCfg";

class RegistrySettings {
 public:
  // Opens the key, creating it when missing (for reading too); Opened() says
  // whether that worked. Reads of a key not opened find nothing, writes fail.
  explicit RegistrySettings(std::wstring_view key = SettingsKey);
  ~RegistrySettings();
  RegistrySettings(const RegistrySettings&) = delete;
  RegistrySettings& operator=(const RegistrySettings&) = delete;

  bool Opened() const { return key_ != nullptr; }

  // The value as UTF-8; nothing when it is missing or stored with another type.
  std::optional<std::string> Text(std::string_view name) const;
  // The value; nothing when it is missing or stored with another type.
  std::optional<std::uint32_t> Number(std::string_view name) const;

  // Stores the value with its type; false when the registry refused it.
  bool SetText(std::string_view name, std::string_view utf8);
  bool SetNumber(std::string_view name, std::uint32_t value);

 private:
  void* key_ = nullptr;  // the HKEY
};

}  // namespace zhelvin::platform
