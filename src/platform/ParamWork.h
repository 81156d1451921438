#pragma once
// The program's own working settings and their per-user store (organisation
// "Varnel", application "ZhelvinCfg"): how files are opened and saved, the
// list folder and the file-name mask.
#include <QString>
#include <QStringList>
#include <array>

#include "format/MaskFileName.h"

namespace zhelvin::platform {

struct TParamWork {
  QString ProgramPath;  // the program's folder with its trailing separator; never stored
  bool ListModeOpenSave = false;
  QString ListPathSave;  // the list folder, with its trailing separator
  bool MaskMode = true;
  QString MaskPref = QString::fromLatin1(DefaultMaskPrefix);
  QString MaskDelim1 = QString::fromLatin1(DefaultMaskDelimiter);
  QString MaskDelim2 = QString::fromLatin1(DefaultMaskDelimiter);
  QString MaskDelim3 = QString::fromLatin1(DefaultMaskDelimiter);
  QString MaskSuff;
  std::array<int, MaskElementCount> MaskIdent{MaskPrefix, MaskAlias, MaskIdentifier, MaskSuffix};  // elements 1..4
};

// The settings as stored, each missing or unusable value (another type, a
// kind outside 0..4) replaced by its default; all of them defaults when the
// store is not a regular file. The list folder defaults to the program
// folder; where that is the program folder of an installed program, or one
// that cannot be written, the user's documents folder stands in for it.
// Nothing is written.
TParamWork ReadParamWork(const QString& programPath);

// The store is a regular file (links followed) or not there yet, and so can
// be read and written without waiting: a FIFO there is never opened.
bool ParamWorkStoreUsable();

// Stores every value but the program folder; false when the store could not
// be written or is not usable (then nothing is written over it).
bool WriteParamWork(const TParamWork& settings);

// The folders files were last opened from, the latest first, at most
// RecentFolderCount; kept in the same store, apart from the settings proper.
inline constexpr int RecentFolderCount = 8;
QStringList ReadRecentFolders();
// The folder put first (a name it had before taken out); false when the
// store could not be written.
bool RememberRecentFolder(const QString& folder);

// The store's file ("Varnel/ZhelvinCfg.conf" in the user's configuration
// folder), on Windows the registry key "HKEY_CURRENT_USER\Software\Varnel\ZhelvinCfg",
// for telling the user.
QString ParamWorkStoreName();

// The mask as the core builds names with (Windows-1251 texts).
TFileNameMask FileNameMaskOf(const TParamWork& settings);

}  // namespace zhelvin::platform
