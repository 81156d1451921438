#pragma once
// Where the pictures of the loop and relay modes are found.
#include <filesystem>
#include <string>

namespace zhelvin::platform {

// The folder against which the configuration's picture names ("Image/<name>.jpg")
// resolve: the program's folder when it holds an "Image" folder (the build
// folder), else the installed data folder, found from the program's folder as
// the install laid them out (<prefix>/bin -> <prefix>/share/zhelvincfg), when
// that holds one, else the program's folder again (where a missing picture is
// then reported).
std::filesystem::path FindImageRoot(const std::filesystem::path& programFolder);

// The same with the installed data folder given.
std::filesystem::path FindImageRoot(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& installedDataFolder);

// Whether the program in that folder runs as installed: its pictures are the
// installed data folder's, none beside it.
bool RunsInstalled(const std::filesystem::path& programFolder);

}  // namespace zhelvin::platform
