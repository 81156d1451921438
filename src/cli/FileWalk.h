#pragma once
// The files a command over several FILEs works on: each FILE as given, and
// for a folder the configuration files in it.
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::cli {

struct WalkedFile {
  std::string path;
  bool unlistedFolder = false;  // a folder that could not be listed: path names it
};

// Whether a file name ends in ".ini", ".gsm" or ".cry", in any letter case:
// the files the window's open dialog offers.
bool IsConfigFileName(std::string_view name);

// Every FILE in the order given; a FILE that is a folder (links followed)
// stands for its regular files (links followed) that IsConfigFileName takes,
// in byte order of their names, and with recursive for those of its
// subfolders too, each where its name falls. Links to folders are not
// walked into, so a loop of links cannot keep the walk going. A FILE that is
// missing or no regular file is kept, to be refused when it is read.
std::vector<WalkedFile> WalkFiles(const std::vector<std::string>& arguments, bool recursive);

// Whether the arguments name a folder, so that several files may follow from one.
bool NamesAFolder(const std::vector<std::string>& arguments);

}  // namespace zhelvin::cli
