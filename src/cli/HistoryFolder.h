#pragma once
// Where the history of device writes lies for this user: the folder the
// window keeps it in.
#include <filesystem>

namespace zhelvin::cli {

std::filesystem::path WriteHistoryRoot();

}  // namespace zhelvin::cli
