#include "platform/ParamWork.h"

#include <QSettings>

#include "platform/FileSystem.h"
#include "platform/Win1251.h"

namespace zhelvin::platform {

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

QSettings Store() { return QSettings(QStringLiteral("Varnel"), QStringLiteral("ZhelvinCfg")); }

// A value that is no single text (a list, say) counts as missing.
QString ReadText(const QSettings& store, const char* name, const QString& fallback) {
  const QVariant value = store.value(Name(name));
  return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

// A value that is no integer counts as missing.
int ReadInteger(const QSettings& store, const QString& name, int fallback) {
  bool ok = false;
  const int value = store.value(name).toInt(&ok);
  return ok ? value : fallback;
}

QString MaskIdentName(int element) { return QStringLiteral("MaskIdent%1").arg(element); }

}  // namespace

TParamWork ReadParamWork(const QString& programPath) {
  const QSettings store = Store();
  TParamWork settings;
  settings.ProgramPath = programPath;
  settings.ListPathSave = WithTrailingSeparator(ReadText(store, "ListPathSave", programPath));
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
  return settings;
}

bool WriteParamWork(const TParamWork& settings) {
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

QString ParamWorkStoreName() { return Store().fileName(); }

TFileNameMask FileNameMaskOf(const TParamWork& settings) {
  TFileNameMask mask;
  mask.prefix = ToWin1251(settings.MaskPref);
  mask.suffix = ToWin1251(settings.MaskSuff);
  mask.delimiters = {ToWin1251(settings.MaskDelim1), ToWin1251(settings.MaskDelim2), ToWin1251(settings.MaskDelim3)};
  mask.kinds = settings.MaskIdent;
  return mask;
}

}  // namespace zhelvin::platform
