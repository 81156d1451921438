// The window's settings on Windows: the values of the registry key under the
// user's branch, texts as REG_SZ and numbers as REG_DWORD, as any other
// program reading the key finds them; a value of another type is missing.
#include <gtest/gtest.h>

#include <windows.h>

#include <QDir>
#include <string>

#include "platform/ParamWork.h"
#include "platform/RegistrySettings.h"

namespace zhelvin::platform {
namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteKeyW(HKEY_CURRENT_USER, std::wstring(SettingsKey).c_str()); }
  void TearDown() override { RegDeleteKeyW(HKEY_CURRENT_USER, std::wstring(SettingsKey).c_str()); }
};

TEST_F(WindowSettingsTest, StoredInTheUsersKeyWithRegistryTypes) {
  EXPECT_EQ(ParamWorkStoreName().toStdString(), "HKEY_CURRENT_USER\\Software\\Varnel\\ZhelvinCfg");
  TParamWork settings;
  settings.ListModeOpenSave = true;
  settings.ListPathSave = QStringLiteral("C:\\Конфигурации\\");
  settings.MaskMode = false;
  settings.MaskPref = QStringLiteral("Склад");
  settings.MaskDelim2 = QStringLiteral("-");
  settings.MaskSuff = QStringLiteral("№1");
  settings.MaskIdent = {MaskIdentifier, MaskEmpty, MaskAlias, MaskPrefix};
  ASSERT_TRUE(WriteParamWork(settings));

  const RegistrySettings key;
  EXPECT_EQ(key.Text("ListPathSave"), "C:\\Конфигурации\\");
  EXPECT_EQ(key.Number("ListModeOpenSave"), 1u);
  EXPECT_EQ(key.Number("MaskMode"), 0u);
  EXPECT_EQ(key.Text("MaskPref"), "Склад");
  EXPECT_EQ(key.Text("MaskDelim1"), "_");
  EXPECT_EQ(key.Text("MaskDelim2"), "-");
  EXPECT_EQ(key.Text("MaskSuff"), "№1");
  EXPECT_EQ(key.Number("MaskIdent1"), unsigned(MaskIdentifier));
  EXPECT_EQ(key.Number("MaskIdent2"), unsigned(MaskEmpty));

  const TParamWork read = ReadParamWork(QDir::tempPath() + QLatin1Char('/'));
  EXPECT_TRUE(read.ListModeOpenSave);
  EXPECT_EQ(read.ListPathSave, settings.ListPathSave);
  EXPECT_FALSE(read.MaskMode);
  EXPECT_EQ(read.MaskPref, settings.MaskPref);
  EXPECT_EQ(read.MaskSuff, settings.MaskSuff);
  EXPECT_EQ(read.MaskIdent, settings.MaskIdent);
}

TEST_F(WindowSettingsTest, ValueOfAnotherTypeReadsAsItsDefault) {
  RegistrySettings key;
  ASSERT_TRUE(key.SetNumber("MaskPref", 7));
  ASSERT_TRUE(key.SetText("MaskMode", "0"));
  ASSERT_TRUE(key.SetNumber("MaskIdent2", 9));
  const TParamWork read = ReadParamWork(QDir::tempPath() + QLatin1Char('/'));
  EXPECT_EQ(read.MaskPref, QStringLiteral("DO16"));
  EXPECT_TRUE(read.MaskMode);
  EXPECT_EQ(read.MaskIdent[1], MaskAlias);
}

}  // namespace
}  // namespace zhelvin::platform
