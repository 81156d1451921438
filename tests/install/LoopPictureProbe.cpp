// Run from an installed program folder: finds the picture of loop 1 of the
// factory defaults as the Loops page does, from this program's own folder.
// Prints the folder the pictures resolve against, and whether the picture decodes.
#include <cstdio>
#include <filesystem>

#include "model/CommandDevice.h"
#include "platform/ImageFolder.h"
#include "platform/JpegImage.h"

int main() {
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "";
  zhelvin::T_Command_DEVICE config;
  config.SetDefaults();
  const std::filesystem::path root = zhelvin::platform::FindImageRoot(programFolder);
  const bool found = zhelvin::platform::DecodeJpegFile((root / config.GetShleifImage(1)).string()).has_value();
  std::printf("%s\n%s\n", root.string().c_str(), found ? "found" : "not found");
  return found ? 0 : 1;
}
