#include "platform/ImageFolder.h"

#include <system_error>

#include "model/CommandDevice.h"

namespace zhelvin::platform {

namespace {

bool HoldsImageFolder(const std::filesystem::path& root) {
  std::error_code ec;
  // With the error code, a missing or unreadable path counts as no folder instead of throwing.
  return std::filesystem::is_directory(root / ImageFolder, ec);
}

}  // namespace

std::filesystem::path FindImageRoot(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& installedDataFolder) {
  if (!HoldsImageFolder(programFolder) && HoldsImageFolder(installedDataFolder)) return installedDataFolder;
  return programFolder;
}

bool RunsInstalled(const std::filesystem::path& programFolder) {
  return FindImageRoot(programFolder) != programFolder;
}

// The ".." steps are folded as text, without following links: /usr/bin with ../share/zhelvincfg
// gives /usr/share/zhelvincfg.
std::filesystem::path FindImageRoot(const std::filesystem::path& programFolder) {
  // Set by the build: the data folder relative to the installed program's folder.
  return FindImageRoot(programFolder, (programFolder / ZHELVIN_DATA_DIR_FROM_PROGRAM).lexically_normal());
}

}  // namespace zhelvin::platform
