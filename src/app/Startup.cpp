#include "app/Startup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace zhelvin {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  return false;
}

void ApplyProgramStyle() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  if (arguments.isEmpty()) return line;
  if (arguments[0].compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0) {
    line.debug = true;
    if (arguments.size() > 1) line.fileName = arguments[1];
  } else {
    line.fileName = arguments[0];
  }
  return line;
}

}  // namespace zhelvin
