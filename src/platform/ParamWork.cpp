#include "platform/ParamWork.h"

#include <QSettings>

namespace zhelvin::platform {

namespace {

constexpr const char* Organisation = "Varnel";
constexpr const char* Application = "ZhelvinCfg";

QString ReadText(const QSettings& store, const char* name, const QString& fallback) {
  const QVariant value = store.value(QLatin1String(name));
  return value.isValid() ? value.toString() : fallback;
}

// A stored value that is no integer counts as missing.
int ReadInteger(const QSettings& store, const QString& name, int fallback) {
  bool ok = false;
  const int value = store.value(name).toInt(&ok);
  return ok ? value : fallback;
}

QString MaskIdentName(int element) { return QStringLiteral("MaskIdent%1").arg(element); }

}  // namespace

TParamWork ReadParamWork(const QString& programPath) {
  const QSettings store{QString::fromLatin1(Organisation), QString::fromLatin1(Application)};
  TParamWork settings;
  settings.ProgramPath = programPath;
  settings.ListPathSave = ReadText(store, "ListPathSave", programPath);
  settings.ListModeOpenSave = ReadInteger(store, QStringLiteral("ListModeOpenSave"), 0) != 0;
  settings.MaskMode = ReadInteger(store, QStringLiteral("MaskMode"), 1) != 0;
  settings.MaskPref = ReadText(store, "MaskPref", settings.MaskPref);
  settings.MaskDelim1 = ReadText(store, "MaskDelim1", settings.MaskDelim1);
  settings.MaskDelim2 = ReadText(store, "MaskDelim2", settings.MaskDelim2);
  settings.MaskDelim3 = ReadText(store, "MaskDelim3", settings.MaskDelim3);
  settings.MaskSuff = ReadText(store, "MaskSuff", settings.MaskSuff);
  for (int element = 1; element <= 4; ++element) {
    const int kind = ReadInteger(store, MaskIdentName(element), DefaultMaskKind(element));
    settings.MaskIdent[element - 1] = kind >= MaskEmpty && kind <= MaskSuffix ? kind : DefaultMaskKind(element);
  }
  return settings;
}

void WriteParamWork(const TParamWork& settings) {
  QSettings store{QString::fromLatin1(Organisation), QString::fromLatin1(Application)};
  store.setValue(QStringLiteral("ListPathSave"), settings.ListPathSave);
  store.setValue(QStringLiteral("ListModeOpenSave"), settings.ListModeOpenSave ? 1 : 0);
  store.setValue(QStringLiteral("MaskMode"), settings.MaskMode ? 1 : 0);
  store.setValue(QStringLiteral("MaskPref"), settings.MaskPref);
  store.setValue(QStringLiteral("MaskDelim1"), settings.MaskDelim1);
  store.setValue(QStringLiteral("MaskDelim2"), settings.MaskDelim2);
  store.setValue(QStringLiteral("MaskDelim3"), settings.MaskDelim3);
  store.setValue(QStringLiteral("MaskSuff"), settings.MaskSuff);
  for (int element = 1; element <= 4; ++element)
    store.setValue(MaskIdentName(element), settings.MaskIdent[element - 1]);
}

}  // namespace zhelvin::platform
