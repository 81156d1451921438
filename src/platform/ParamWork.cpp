#include "platform/ParamWork.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/ImageFolder.h"
#include "platform/Win1251.h"

namespace zhelvin::platform {

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

#ifdef Q_OS_WIN
// The registry key, under the user's branch: texts as REG_SZ, numbers as REG_DWORD.
QSettings Store() { return QSettings(ParamWorkStoreName(), QSettings::NativeFormat); }

// A registry key keeps no one waiting.
bool NothingOrRegularFile(const QString&) { return true; }
#else
// One file, the per-user store QSettings keeps for "Varnel"/"ZhelvinCfg", and
// nothing besides it: so that what is read and written can be checked first.
QSettings Store() { return QSettings(ParamWorkStoreName(), QSettings::IniFormat); }

// Nothing there yet, or a regular file (links followed): anything else (a
// FIFO, say) would keep QSettings waiting forever.
bool NothingOrRegularFile(const QString& fileName) { return FileExists(fileName) || !QFileInfo::exists(fileName); }
#endif

// A value that is no single text (a list, say) counts as missing.
QString ReadText(const QSettings& store, const char* name, const QString& fallback) {
  const QVariant value = store.value(Name(name));
  return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

// A value that is no integer counts as missing; in the registry, one stored
// as anything but a number (a text "0", say).
int ReadInteger(const QSettings& store, const QString& name, int fallback) {
  const QVariant stored = store.value(name);
#ifdef Q_OS_WIN
  if (stored.typeId() != QMetaType::Int) return fallback;
#endif
  bool ok = false;
  const int value = stored.toInt(&ok);
  return ok ? value : fallback;
}

QString MaskIdentName(int element) { return QStringLiteral("MaskIdent%1").arg(element); }

// Two names of one folder, links followed.
bool SameFolder(const QString& one, const QString& other) {
  auto identity = [](const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
  };
  return identity(one) == identity(other);
}

// The program's own folder is no place for the user's files when the program
// is installed for all users (/usr/bin), for the superuser who may write
// there too, or when the user cannot write there: the user's documents
// folder then, or the home folder where there is none.
QString ListFolderToUse(const QString& folder, const QString& programPath) {
  const bool installed = RunsInstalled(std::filesystem::path(programPath.toStdU16String()));
  if (!SameFolder(folder, programPath) || (QFileInfo(folder).isWritable() && !installed)) return folder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return WithTrailingSeparator(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

}  // namespace

TParamWork ReadParamWork(const QString& programPath) {
  TParamWork settings;
  settings.ProgramPath = programPath;
  settings.ListPathSave = programPath;
  if (NothingOrRegularFile(ParamWorkStoreName())) {
    const QSettings store = Store();
    settings.ListPathSave = ReadText(store, "ListPathSave", settings.ListPathSave);
    settings.ListModeOpenSave = ReadInteger(store, Name("ListModeOpenSave"), 0) != 0;
    settings.MaskMode = ReadInteger(store, Name("MaskMode"), 1) != 0;
    settings.MaskPref = ReadText(store, "MaskPref", settings.MaskPref);
    settings.MaskDelim1 = ReadText(store, "MaskDelim1", settings.MaskDelim1);
    settings.MaskDelim2 = ReadText(store, "MaskDelim2", settings.MaskDelim2);
    settings.MaskDelim3 = ReadText(store, "MaskDelim3", settings.MaskDelim3);
    settings.MaskSuff = ReadText(store, "MaskSuff", settings.MaskSuff);
    for (int element = 1; element <= MaskElementCount; ++element)
      settings.MaskIdent[element - 1] =
          UsableMaskKind(element, ReadInteger(store, MaskIdentName(element), DefaultMaskKind(element)));
  }
  settings.ListPathSave = WithTrailingSeparator(ListFolderToUse(settings.ListPathSave, programPath));
  return settings;
}

bool ParamWorkStoreUsable() {
  // Writing takes QSettings' lock file beside the store, which it reads when it is there.
  const QString store = ParamWorkStoreName();
  return NothingOrRegularFile(store) && NothingOrRegularFile(store + QStringLiteral(".lock"));
}

bool WriteParamWork(const TParamWork& settings) {
  if (!ParamWorkStoreUsable()) return false;
  QSettings store = Store();
  store.setValue(Name("ListPathSave"), settings.ListPathSave);
  store.setValue(Name("ListModeOpenSave"), settings.ListModeOpenSave ? 1 : 0);
  store.setValue(Name("MaskMode"), settings.MaskMode ? 1 : 0);
  store.setValue(Name("MaskPref"), settings.MaskPref);
  store.setValue(Name("MaskDelim1"), settings.MaskDelim1);
  store.setValue(Name("MaskDelim2"), settings.MaskDelim2);
  store.setValue(Name("MaskDelim3"), settings.MaskDelim3);
  store.setValue(Name("MaskSuff"), settings.MaskSuff);
  for (int element = 1; element <= MaskElementCount; ++element)
    store.setValue(MaskIdentName(element), settings.MaskIdent[element - 1]);
  store.sync();
  return store.status() == QSettings::NoError;
}

QStringList ReadRecentFolders() {
  if (!NothingOrRegularFile(ParamWorkStoreName())) return {};
  const QVariant stored = Store().value(Name("RecentFolders"));
  QStringList folders;
  // A single folder reads back as a text; anything else that is no list of texts is none.
  if (stored.typeId() == QMetaType::QString) folders << stored.toString();
  if (stored.typeId() == QMetaType::QStringList) folders = stored.toStringList();
  folders.removeAll(QString());
  return folders.mid(0, RecentFolderCount);
}

bool RememberRecentFolder(const QString& folder) {
  if (!ParamWorkStoreUsable()) return false;
  QStringList folders = ReadRecentFolders();
  folders.erase(std::remove_if(folders.begin(), folders.end(),
                               [&folder](const QString& other) { return SameFolder(other, folder); }),
                folders.end());
  folders.prepend(folder);
  QSettings store = Store();
  store.setValue(Name("RecentFolders"), folders.mid(0, RecentFolderCount));
  store.sync();
  return store.status() == QSettings::NoError;
}

QString ParamWorkStoreName() {
#ifdef Q_OS_WIN
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\Varnel\\ZhelvinCfg");
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Varnel/ZhelvinCfg.conf");
#endif
}

TFileNameMask FileNameMaskOf(const TParamWork& settings) {
  TFileNameMask mask;
  mask.prefix = ToWin1251(settings.MaskPref);
  mask.suffix = ToWin1251(settings.MaskSuff);
  mask.delimiters = {ToWin1251(settings.MaskDelim1), ToWin1251(settings.MaskDelim2), ToWin1251(settings.MaskDelim3)};
  mask.kinds = settings.MaskIdent;
  return mask;
}

}  // namespace zhelvin::platform
