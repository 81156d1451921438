#pragma once
// Giving a finished folder its name in one step: the folder is built under
// another name beside it and appears under its own whole, or not at all.
#include <string>

namespace zhelvin {

struct FolderMove {
  enum class Status {
    Moved,        // the folder has its new name, and the renaming is on the disk
    NameTaken,    // something has that name: nothing moved
    Failed,       // nothing moved
    Unconfirmed,  // the folder has its new name, but the renaming did not reach the disk
  };
  Status status = Status::Failed;
  int error = 0;  // Failed, Unconfirmed: the errno of the step that failed
};

// Renames the folder `from` to `to` in the same parent folder, never over
// anything that has that name, and has the parent folder reach the disk.
FolderMove MoveFolderIntoPlace(const std::string& from, const std::string& to);

}  // namespace zhelvin
