#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "format/FileWrite.h"

namespace zhelvin::platform {

QString ProgramFolder() { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

// QFileInfo::isFile answers for regular files only, links followed.
bool FileExists(const QString& fileName) { return !fileName.isEmpty() && QFileInfo(fileName).isFile(); }

bool NameExists(const QString& fileName) { return !fileName.isEmpty() && QFileInfo::exists(fileName); }

QString FileDateText(const QString& fileName) {
  // The window speaks Russian whatever the machine's language: the short date
  // of a Russian system (16.12.2026), never the system's own.
  return QLocale(QLocale::Russian, QLocale::Russia).toString(QFileInfo(fileName).lastModified().date(), QLocale::ShortFormat);
}

QString FolderOf(const QString& fileName) { return fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1); }

QString JoinFolder(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

QStringList SubFolders(const QString& folder) {
  return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool HasSubFolder(const QString& folder) { return QDirIterator(folder, QDir::Dirs | QDir::NoDotAndDotDot).hasNext(); }

QString WithTrailingSeparator(const QString& folder) {
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator())) return folder;
  return folder + QLatin1Char('/');
}

std::string NativePath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QStringList FilesWithExtension(const QString& folder, const QString& ext) {
  // Without QDir::CaseSensitive the name filter ignores letter case, as the
  // users' own file systems do; name order keeps the list stable between runs.
  // QDir::System lets through files with any attribute, and on Unix also
  // FIFOs, sockets, devices and dangling links; only regular files (links
  // followed) are kept, the only ones the program reads.
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  QStringList names;
  const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.") + ext},
                                                  QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& entry : entries)
    if (entry.isFile()) names << entry.fileName();
  return names;
}

bool WriteFileSafely(const QString& fileName, const std::string& bytes) {
  return zhelvin::WriteFileSafely(NativePath(fileName), bytes).status == FileWriteStatus::Written;
}

QString WriteHistoryFolder() {
  // The window's own application data folder, named here so that the tool,
  // another program, finds the same one.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zhelvincfg/history");
}

}  // namespace zhelvin::platform
