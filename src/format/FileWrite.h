#pragma once
// Writing a whole file so that a failure never costs the old one: the bytes
// go into a temporary file beside it, are flushed to the disk, and only then
// take the old file's place in one step.
#include <string>
#include <string_view>

namespace zhelvin {

enum class FileWriteStatus {
  Written,         // the file holds the bytes, on the disk
  // The file holds the bytes, the old content is gone, but the disk did not
  // confirm that the change arrived (the folder's sync failed after the
  // renaming: a failing or pulled disk).
  Unconfirmed,
  // Nothing changed, an old file is as it was:
  NotRegularFile,  // the name is a folder, FIFO, socket, device or dangling link
  Unwritable,      // not permitted, a write-protected file, a full disk, a size limit, an I/O error
};

// The file holds the new bytes, confirmed on the disk or not.
inline bool HoldsNewBytes(FileWriteStatus status) {
  return status == FileWriteStatus::Written || status == FileWriteStatus::Unconfirmed;
}

// Whether a link in the name's place is written through (the user's own
// folders) or refused as no regular file (a disk that is not the user's).
enum class Links { Followed, Refused };

struct FileWrite {
  FileWriteStatus status = FileWriteStatus::Unwritable;
  int error = 0;  // the errno of the step that failed; 0 when written
};

// Whether the name may be written: missing, or a regular file (links
// followed) that the process may write, in a folder where it may create
// files. Nothing is created or opened.
FileWrite CheckWritableFile(const std::string& path);

// Replaces the file's whole content with the bytes, or creates it. Every
// write, the flush to the disk and the renaming are checked; when one fails
// the old file is as it was, byte for byte, and the temporary file is gone.
// Where the file system makes unnamed files, the temporary file has no name
// until it is whole, just before it is renamed: a write cut short (a kill, a
// power loss) leaves no file behind; elsewhere it has a short hidden name
// beside the file, whatever the file's own name.
// Through a link, the file the link names is replaced, unless links are
// refused. A replaced file keeps its permissions (and, where allowed, its
// owner) where the file system holds them: one that holds none (FAT) takes
// the file all the same. A new file gets the permissions the process's umask
// gives. A process under a file-size limit should ignore SIGXFSZ, so that the
// write over the limit fails instead of ending it. Should the folder fail to
// reach the disk after the renaming, the answer is Unconfirmed: the new
// content is in place.
FileWrite WriteFileSafely(const std::string& path, std::string_view bytes, Links links = Links::Followed);

}  // namespace zhelvin
