/*
 * Checks that an identity taken from a folder's path stands for the folder itself, not for its
 * name. Each case of change takes the identity, alters the disk and asks again whether the path
 * still names the same folder. A path that is missing or names a file gives an identity that is
 * not known.
 */
#include "format/FolderIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/TempDir.h"

namespace zhelvin {

namespace {

namespace fs = std::filesystem;

// What may come of the folder's name while files are written into it.
TEST(FolderIdentity, TellsWhenItsPathNamesAnotherFolder) {
  const struct {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& away)> change;
    bool stillNamed;
  } cases[] = {
      {"a file written into it", [](const fs::path& folder, const fs::path&) { fs::create_directory(folder / "a"); },
       true},
      {"moved away", [](const fs::path& folder, const fs::path& away) { fs::rename(folder, away); }, false},
      {"moved away, an empty folder in its place",
       [](const fs::path& folder, const fs::path& away) {
         // The old folder lives on under the other name, so the new one at the same path is surely
         // a different folder, though the path exists.
         fs::rename(folder, away);
         fs::create_directory(folder);
       },
       false},
      {"removed", [](const fs::path& folder, const fs::path&) { fs::remove(folder); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TempDir dir;
    const fs::path folder = dir.Path() / "out";
    fs::create_directory(folder);
    const FolderIdentity identity(folder.string());
    ASSERT_TRUE(identity.Known());
    EXPECT_TRUE(identity.StillNamed());
    c.change(folder, dir.Path() / "away");
    EXPECT_EQ(identity.StillNamed(), c.stillNamed);
  }
}

TEST(FolderIdentity, OnlyAFolderIsKnown) {
  const test::TempDir dir;
  EXPECT_FALSE(FolderIdentity((dir.Path() / "missing").string()).Known());
  EXPECT_FALSE(FolderIdentity(dir.Write("file.ini", "x")).Known());
}

}  // namespace
}  // namespace zhelvin
