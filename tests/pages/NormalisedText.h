#pragma once
// The written text a page is expected to leave after drawing a configuration
// and taking it back, where the page normalises some values as it stores them.
#include <QString>
#include <QStringList>
#include <string>

#include "platform/Win1251.h"
#include "support/TestSupport.h"

namespace zhelvin::test {

// The written lines of the configuration (without their padding), one a line
// of the result, with each of the `normalised` lines ("gs1-000,000,000,000.10001")
// in place of the line of the same command and instance.
inline QString WrittenText(const T_Command_DEVICE& config, const QStringList& normalised = {}) {
  QStringList lines;
  for (const std::string& line : WrittenLines(config)) lines << platform::FromWin1251(line);
  for (const QString& replacement : normalised) {
    const QString start = replacement.left(replacement.indexOf(QLatin1Char('-')) + 1);
    for (QString& line : lines)
      if (line.startsWith(start)) line = replacement;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zhelvin::test
