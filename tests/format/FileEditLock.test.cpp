#include "format/FileEditLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "support/TempDir.h"

namespace zhelvin {
namespace {

// Editors that each read a count, add one and write it back whole (replacing
// the file, as every save does) under the lock: none of the additions is lost.
TEST(FileEditLock, EditsOneAfterAnotherLoseNoChange) {
  const test::TempDir dir;
  const std::string file = dir.Write("count.txt", "0");
  constexpr int Editors = 8;
  constexpr int Edits = 25;
  std::vector<std::thread> editors;
  for (int editor = 0; editor < Editors; ++editor)
    editors.emplace_back([&file] {
      for (int edit = 0; edit < Edits; ++edit) {
        const FileEditLock lock(file);
        ASSERT_EQ(lock.Status(), FileEditLockStatus::Locked);
        const std::optional<std::string> count = ReadFileBytes(file);
        ASSERT_TRUE(count.has_value());
        ASSERT_EQ(WriteFileSafely(file, std::to_string(std::stoi(*count) + 1)).status, FileWriteStatus::Written);
      }
    });
  for (std::thread& editor : editors) editor.join();
  EXPECT_EQ(ReadFileBytes(file), std::to_string(Editors * Edits));
}

#ifdef _WIN32
// Windows replaces a file in steps, so that for a moment no file has the
// name: an editor asking for the lock then waits for it, and takes it once
// the file stands again, instead of finding nothing to lock.
TEST(FileEditLock, AFileBeingReplacedIsWaitedFor) {
  const test::TempDir dir;
  const std::string file = dir.Write("config.ini", "old");
  std::future<FileEditLockStatus> editor;
  {
    const FileEditLock holder(file);
    ASSERT_EQ(holder.Status(), FileEditLockStatus::Locked);
    std::filesystem::remove(file);
    editor = std::async(std::launch::async, [&file] { return FileEditLock(file).Status(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the editor asks while the name is free
    ASSERT_EQ(WriteFileSafely(file, "new").status, FileWriteStatus::Written);
  }
  EXPECT_EQ(editor.get(), FileEditLockStatus::Locked);
}
#endif

// What is no regular file has no lock: the read that follows says why.
TEST(FileEditLock, NothingToLock) {
  const test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "folder.ini");
  for (const std::string name : {"missing.ini", "folder.ini"})
    EXPECT_EQ(FileEditLock((dir.Path() / name).string()).Status(), FileEditLockStatus::NoFile) << name;
}

}  // namespace
}  // namespace zhelvin
