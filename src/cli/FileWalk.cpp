#include "cli/FileWalk.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "cli/OpenConfig.h"
#include "format/PathText.h"

namespace zhelvin::cli {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> ConfigExtensions = {".ini", ".gsm", ".cry"};

bool IsFolder(const std::string& path) {
  std::error_code error;
  return path != StandardInput && fs::is_directory(PathOfText(path), error);
}

// The folder's entries worth a look, in byte order of their names: the
// configuration files, and the subfolders when they are walked too.
void WalkFolder(const fs::path& folder, bool recursive, std::vector<WalkedFile>& files) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    files.push_back({TextOfPath(folder), true});
    return;
  }
  std::vector<fs::directory_entry> taken;
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) break;
    const fs::directory_entry& entry = *entries;
    std::error_code typeError;
    // A link to a folder is not walked into: a loop of links would never end.
    const bool folderToWalk = recursive && entry.is_directory(typeError) && !entry.is_symlink(typeError);
    const bool configFile = IsConfigFileName(TextOfPath(entry.path().filename())) && entry.is_regular_file(typeError);
    if (folderToWalk || configFile) taken.push_back(entry);
  }
  if (error) {
    files.push_back({TextOfPath(folder), true});
    return;
  }
  std::sort(taken.begin(), taken.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
    return a.path().filename() < b.path().filename();
  });
  for (const fs::directory_entry& entry : taken) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError))
      files.push_back({TextOfPath(entry.path())});
    else
      WalkFolder(entry.path(), recursive, files);
  }
}

}  // namespace

bool IsConfigFileName(std::string_view name) {
  // Only the ASCII letters fold: the name's other bytes may be of any encoding.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::any_of(ConfigExtensions.begin(), ConfigExtensions.end(), [&](std::string_view extension) {
    return name.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [&](char wanted, char given) { return wanted == lower(given); });
  });
}

std::vector<WalkedFile> WalkFiles(const std::vector<std::string>& arguments, bool recursive) {
  std::vector<WalkedFile> files;
  for (const std::string& argument : arguments) {
    if (IsFolder(argument))
      WalkFolder(PathOfText(argument), recursive, files);
    else
      files.push_back({argument});
  }
  return files;
}

bool NamesAFolder(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), IsFolder);
}

}  // namespace zhelvin::cli
