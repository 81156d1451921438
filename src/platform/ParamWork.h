#pragma once
// The program's own working settings and their per-user store (organisation
// "Varnel", application "ZhelvinCfg"): how files are opened and saved, the
// list folder and the file-name mask.
#include <QString>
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
// kind outside 0..4) replaced by its default; the list folder defaults to the
// program folder. Nothing is written.
TParamWork ReadParamWork(const QString& programPath);

// Stores every value but the program folder; false when the store could not
// be written.
bool WriteParamWork(const TParamWork& settings);

// Where the settings are kept, for telling the user.
QString ParamWorkStoreName();

// The mask as the core builds names with (Windows-1251 texts).
TFileNameMask FileNameMaskOf(const TParamWork& settings);

}  // namespace zhelvin::platform
