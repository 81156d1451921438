#pragma once
// A folder of its own for one test, removed with everything in it afterwards.
#include <filesystem>
#include <string>
#include <string_view>

namespace zhelvin::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes the bytes into a file of the folder; returns the file's path.
  std::string Write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The whole content of a file; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

}  // namespace zhelvin::test
