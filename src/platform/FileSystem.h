#pragma once
// The file-system questions the window asks: where the program lies, whether
// a file is there, its date as the user writes dates, and folder listings.
#include <QString>
#include <QStringList>
#include <string>

namespace zhelvin::platform {

// The folder of the program file, with a trailing separator.
QString ProgramFolder();

// A regular file of that name exists (links followed): not a folder, FIFO,
// socket or device.
bool FileExists(const QString& fileName);

// Anything stands under that name (links followed): a file of any kind or a folder.
bool NameExists(const QString& fileName);

// The file's modification date, no time, in the Russian short form (16.12.2026)
// whatever the system's locale.
QString FileDateText(const QString& fileName);

// The folder part of a file name up to and including its last separator;
// empty when the name has none.
QString FolderOf(const QString& fileName);

// The folder name followed by the file name, with one separator between.
QString JoinFolder(const QString& folder, const QString& name);

// The names of the folders in the folder, hidden ones left out, in name order
// (letter case ignored); none when it cannot be read. Nothing is opened but
// the folder itself.
QStringList SubFolders(const QString& folder);

// The folder holds a folder that SubFolders would list.
bool HasSubFolder(const QString& folder);

// The folder name ending in a separator: "/" added when it ends in none, so
// that an empty name becomes the root folder.
QString WithTrailingSeparator(const QString& folder);

// The name as the file functions of the core take it.
std::string NativePath(const QString& fileName);

// Writes the bytes as the file's whole content without ever leaving it half
// written (the core's WriteFileSafely): into a temporary file in the same
// folder, flushed to the disk, then put in the old file's place in one step.
// No when that failed, or the name is no regular file; an old file is then
// untouched and no temporary file is left.
bool WriteFileSafely(const QString& fileName, const std::string& bytes);

// The per-user folder of the device writes' history: "history" in the
// window's application data folder (…/zhelvincfg/history), the same for the
// window and the tool.
QString WriteHistoryFolder();

// The names (without folder) of the files in the folder whose extension is
// ext, letter case ignored, in name order. Only regular files are listed
// (links followed): folders, FIFOs, sockets and devices are left out.
QStringList FilesWithExtension(const QString& folder, const QString& ext);

}  // namespace zhelvin::platform
