#pragma once
// The program's own working settings and their per-user store (organisation
// "Varnel", application "ZhelvinCfg"): how files are opened and saved, the
// list folder and the file-name mask.
#include <QString>
#include <array>

namespace zhelvin::platform {

// What one element of the file-name mask stands for.
enum MaskKind { MaskEmpty = 0, MaskPrefix = 1, MaskAlias = 2, MaskIdentifier = 3, MaskSuffix = 4 };

struct TParamWork {
  QString ProgramPath;  // the program's folder with its trailing separator; never stored
  bool ListModeOpenSave = false;
  QString ListPathSave;  // the list folder, with its trailing separator
  bool MaskMode = true;
  QString MaskPref = QStringLiteral("DO16");
  QString MaskDelim1 = QStringLiteral("_");
  QString MaskDelim2 = QStringLiteral("_");
  QString MaskDelim3 = QStringLiteral("_");
  QString MaskSuff;
  std::array<int, 4> MaskIdent{MaskPrefix, MaskAlias, MaskIdentifier, MaskSuffix};  // elements 1..4
};

// The default kind of mask element 1..4 (also used for a stored kind outside 0..4).
constexpr int DefaultMaskKind(int element) { return element; }

// The settings as stored, each missing or unusable value replaced by its
// default; the list folder defaults to the program folder.
TParamWork ReadParamWork(const QString& programPath);

// Stores every value but the program folder.
void WriteParamWork(const TParamWork& settings);

}  // namespace zhelvin::platform
