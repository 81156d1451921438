#include "cli/SheetCommand.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <optional>
#include <ostream>

#include "cli/Cli.h"
#include "cli/OpenConfig.h"
#include "print/PrintJob.h"
#include "print/SheetOnDevice.h"

namespace zhelvin::cli {

namespace {

// Qt's remarks on the machine it runs on (a missing runtime folder, say) are
// not the tool's errors; only its critical messages reach standard error.
void CriticalQtMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// Fonts and painting need Qt's GUI application, and that a platform: the
// offscreen one, needing no display, unless the user has chosen another.
void StartGui(std::optional<QGuiApplication>& app) {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zhelvincfg-cli";
  static char* argv[] = {name, nullptr};
  app.emplace(argc, argv);
}

}  // namespace

int RunSheet(const Invocation& invocation, const Console& console, std::ostream&) {
  std::ostream& err = console.err;
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, err); code != ExitOk)
    return code;
  T_Command_DEVICE& config = opened.config;
  GroupIdentifierForPrint(config);

  QFile pdf(QFile::decodeName(invocation.output.c_str()));
  auto cannotWrite = [&] {
    err << "zhelvincfg-cli: cannot write file '" << invocation.output << "'\n";
    return ExitUnwritable;
  };
  if (!pdf.open(QIODevice::WriteOnly | QIODevice::Truncate)) return cannotWrite();
  const QtMessageHandler previousHandler = qInstallMessageHandler(CriticalQtMessagesOnly);
  std::optional<QGuiApplication> gui;
  StartGui(gui);
  const bool written = WriteSheetPdf(config, pdf) && pdf.flush();
  gui.reset();
  qInstallMessageHandler(previousHandler);
  pdf.close();
  if (!written || pdf.error() != QFileDevice::NoError) {
    pdf.remove();
    return cannotWrite();
  }
  return ExitOk;
}

}  // namespace zhelvin::cli
