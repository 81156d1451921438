/*
 * Takes the folder from the platform layer as a native path.
 */
#include "cli/HistoryFolder.h"

#include "platform/FileSystem.h"

namespace zhelvin::cli {

std::filesystem::path WriteHistoryRoot() { return platform::NativePath(platform::WriteHistoryFolder()); }

}  // namespace zhelvin::cli
