// zhelvincfg-cli sheet: the configuration sheet of a file as a PDF.

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <optional>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/OpenConfig.h"
#include "cli/OutputFile.h"
#include "cli/Translate.h"
#include "print/PrintJob.h"
#include "print/SheetOnDevice.h"

namespace zhelvin::cli {

namespace {

// Qt's remarks on the machine it runs on (a missing runtime folder, say) are
// not the tool's errors; only its critical messages reach standard error.
void CriticalQtMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// Fonts and painting need Qt's GUI application, and that a platform, unless
// the user has chosen another: on Linux the offscreen one, needing no display;
// on Windows Windows' own, whose fonts are the system's (the offscreen one
// has none there), and which opens no window unless asked to; its text laid
// out by FreeType, as on Linux.
#ifdef Q_OS_WIN
constexpr char SheetPlatform[] = "windows:fontengine=freetype";
#else
constexpr char SheetPlatform[] = "offscreen";
#endif

void StartGui(std::optional<QGuiApplication>& app) {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", SheetPlatform);
  static int argc = 1;
  static char name[] = "zhelvincfg-cli";
  static char* argv[] = {name, nullptr};
  app.emplace(argc, argv);
}

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunSheet;

// Opens the file as the other commands do and writes its sheet, as the
// window prints it, into the output file as an A4 PDF. Draws on the
// platform above unless QT_QPA_PLATFORM names another. Under "-o -" the PDF goes
// to out, and so to standard output.
int RunSheet(const Invocation& invocation, const Console& console, std::ostream& out) {
  std::ostream& err = console.err;
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, err); code != ExitOk)
    return code;
  ReportEndingNul(invocation.files[0], opened, err);
  // Drawn, as the window prints it, in the form saving writes.
  T_Command_DEVICE config = opened.document.SavedForm();
  GroupIdentifierForPrint(config);

  // The PDF is drawn in memory and written whole, so that a failure leaves OUT as it was.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  const QtMessageHandler previousHandler = qInstallMessageHandler(CriticalQtMessagesOnly);
  std::optional<QGuiApplication> gui;
  StartGui(gui);
  const bool drawn = WriteSheetPdf(config, pdf);
  gui.reset();
  qInstallMessageHandler(previousHandler);
  if (!drawn) {
    err << "zhelvincfg-cli: " << Fill(Tr("cannot draw the sheet of '%1'"), {invocation.files[0]}) << '\n';
    return ExitUnwritable;
  }
  const QByteArray& bytes = pdf.data();
  const std::string_view pdfBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (invocation.output == StandardOutput) {
    out << pdfBytes;
    return ExitOk;
  }
  return WriteOutputFile(invocation.output, pdfBytes, err);
}

}  // namespace zhelvin::cli
