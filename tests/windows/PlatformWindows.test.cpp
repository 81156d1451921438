// The window's platform layer below Qt on Windows: drive letters and the
// settings' registry key.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/DriveLetters.h"
#include "platform/RegistrySettings.h"

namespace zhelvin::platform {
namespace {

TEST(DriveLetters, EveryWindowsTypeHasItsKind) {
  struct Case {
    UINT windows;
    std::optional<DriveType> kind;
  };
  // A missing root has no kind at all, and DRIVE_UNKNOWN shares Ram with DRIVE_RAMDISK, so a kind
  // cannot be mapped back to one Windows type.
  for (const Case& c : {Case{DRIVE_NO_ROOT_DIR, std::nullopt}, Case{DRIVE_REMOVABLE, DriveType::Removable},
                        Case{DRIVE_FIXED, DriveType::Fixed}, Case{DRIVE_REMOTE, DriveType::Network},
                        Case{DRIVE_CDROM, DriveType::Cd}, Case{DRIVE_RAMDISK, DriveType::Ram},
                        Case{DRIVE_UNKNOWN, DriveType::Ram}}) {
    SCOPED_TRACE(c.windows);
    EXPECT_EQ(DriveTypeOfWindowsType(c.windows), c.kind);
  }
}

// Wine has the system's drive C: and the whole Linux file system as Z:.
TEST(DriveLetters, PresentLettersInOrder) {
  const std::vector<DriveLetter> drives = DriveLetters();
  const auto has = [&drives](char letter) {
    return std::any_of(drives.begin(), drives.end(), [letter](const DriveLetter& d) { return d.letter == letter; });
  };
  EXPECT_TRUE(has('C'));
  EXPECT_TRUE(has('Z'));
  EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end(),
                             [](const DriveLetter& a, const DriveLetter& b) { return a.letter < b.letter; }));
  for (const DriveLetter& drive : drives) {
    const wchar_t root[] = {static_cast<wchar_t>(drive.letter), L':', L'\\', L'\0'};
    EXPECT_EQ(DriveTypeOfWindowsType(GetDriveTypeW(root)), drive.type) << drive.letter;
  }
}

// A key of its own, removed afterwards.
constexpr std::wstring_view TestKey = L"Software\\Varnel\\ZhelvinCfgTest";

class RegistrySettingsTest : public ::testing::Test {
 protected:
  // Deleting before the test as well keeps values of a run that broke off from leaking in. The
  // result is ignored because the key is normally absent. The wstring copy supplies the
  // terminating zero that a string_view does not promise.
  void SetUp() override { RegDeleteKeyW(HKEY_CURRENT_USER, std::wstring(TestKey).c_str()); }
  void TearDown() override { RegDeleteKeyW(HKEY_CURRENT_USER, std::wstring(TestKey).c_str()); }

  // The value's registry type, as another program reading the key sees it.
  static DWORD TypeOf(const wchar_t* name) {
    DWORD type = REG_NONE;
    // Null data and size pointers ask for the type alone, and RRF_RT_ANY accepts whichever type is
    // stored. The return code is dropped, as REG_NONE matches neither type the tests expect.
    RegGetValueW(HKEY_CURRENT_USER, std::wstring(TestKey).c_str(), name, RRF_RT_ANY, &type, nullptr, nullptr);
    return type;
  }
};

TEST_F(RegistrySettingsTest, ValuesComeBackWithTheirTypes) {
  {
    // The writing object ends with this block, so the values below are read by a second object
    // that cannot answer from the first one's memory.
    RegistrySettings settings(TestKey);
    ASSERT_TRUE(settings.Opened());
    EXPECT_TRUE(settings.SetText("ListPathSave", "C:\\Конфигурации\\"));
    EXPECT_TRUE(settings.SetText("MaskSuff", ""));
    EXPECT_TRUE(settings.SetNumber("MaskIdent2", 7));
  }
  EXPECT_EQ(TypeOf(L"ListPathSave"), DWORD{REG_SZ});
  EXPECT_EQ(TypeOf(L"MaskIdent2"), DWORD{REG_DWORD});
  const RegistrySettings settings(TestKey);
  EXPECT_EQ(settings.Text("ListPathSave"), "C:\\Конфигурации\\");
  // An empty text that was stored comes back as an empty text, which is different from the nullopt
  // of a missing value.
  EXPECT_EQ(settings.Text("MaskSuff"), "");
  EXPECT_EQ(settings.Number("MaskIdent2"), 7u);
}

TEST_F(RegistrySettingsTest, MissingKeyIsCreatedAndMissingOrOtherTypedValuesAreNone) {
  RegistrySettings settings(TestKey);
  ASSERT_TRUE(settings.Opened());
  HKEY created = nullptr;
  // The key is looked up through Windows itself, so its existence does not rest on what Opened
  // reports. SetUp has deleted it, so the constructor must have created it.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, std::wstring(TestKey).c_str(), 0, KEY_READ, &created), ERROR_SUCCESS);
  RegCloseKey(created);
  EXPECT_EQ(settings.Text("MaskPref"), std::nullopt);
  EXPECT_EQ(settings.Number("MaskMode"), std::nullopt);
  // Each name now gets the type opposite to the one it is asked for. Even the text "0", which
  // would parse as a number, must not be converted.
  ASSERT_TRUE(settings.SetText("MaskMode", "0"));
  ASSERT_TRUE(settings.SetNumber("MaskPref", 1));
  EXPECT_EQ(settings.Number("MaskMode"), std::nullopt);
  EXPECT_EQ(settings.Text("MaskPref"), std::nullopt);
}

}  // namespace
}  // namespace zhelvin::platform
