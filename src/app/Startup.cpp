/*
 * Answers help and version requests from the raw arguments, tests whether a display is named, and
 * gives the application its identity, style and Russian Qt texts. The functions are separate steps
 * whose order the caller keeps: the display test and the guard come before the application object,
 * while the paths beside the program and the translator's parent need it to exist. The guard and
 * its message handler share one file-level pointer to the handler that was active earlier.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zhelvin {

namespace {

constexpr const char* Usage =
    "Usage: zhelvincfg [-debug] [FILE]\n"
    "       zhelvincfg --help | --version\n"
    "\n"
    "The configurator's window for GSM/IP alarm control panels.\n"
    "\n"
    "FILE is a plain configuration text (.ini, .gsm) or an enciphered copy (.cry),\n"
    "whose key the window asks for. Without FILE the window opens ./config.ini,\n"
    "else ./config.cry.\n"
    "\n"
    "  -debug      Also show the page with the configuration text as read\n"
    "              (in any letter case, as the first argument).\n"
    "  --help      Show this text and exit.\n"
    "  --version   Show the version and exit.\n"
    "\n"
    "The window needs a display. For work without a window use zhelvincfg-cli.\n";

}  // namespace

std::optional<std::string> InformationText(int argc, const char* const* argv) {
  // With no argument argv[1] is a null pointer, from which no string_view may be built.
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help") return Usage;
  if (option == "--version") return std::string("zhelvincfg " ZHELVIN_VERSION "\n");
  return std::nullopt;
}

QString ProgramVersion() { return QStringLiteral(ZHELVIN_VERSION); }

QString GuideFile() {
  // The ".." is resolved as text: a program in /opt/x/bin gives
  // /opt/x/share/doc/zhelvincfg/guide.html, whether or not that file exists.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/zhelvincfg/guide.html"));
}

void SetApplicationIdentity() {
  QApplication::setApplicationName(QStringLiteral("zhelvincfg"));
  QApplication::setApplicationVersion(QStringLiteral(ZHELVIN_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZHELVIN_APP_ID));
  // The icon installed for the desktop beside the program, else the copy
  // built in; both are the 48-pixel picture. Found by its path: a search
  // through the icon themes costs the start-up more than all the pages.
  const QString installed = QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/icons/hicolor/48x48/apps/" ZHELVIN_APP_ID ".png");
  QApplication::setWindowIcon(
      QIcon(QFileInfo::exists(installed) ? installed : QStringLiteral(":/icons/" ZHELVIN_APP_ID ".png")));
}

bool HasDisplay() {
#ifdef Q_OS_WIN
  // Windows always has its desktop, and names it in no variable.
  return true;
#else
  // A variable set to nothing counts as unset. One that is set only names a display; whether it
  // answers shows when the application is constructed.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  return false;
#endif
}

void ReportNoDisplay(const char* why) {
  std::fprintf(stderr,
               "zhelvincfg: no display to show the window on (%s).\n"
               "Start it in a graphical session, or set QT_QPA_PLATFORM (for example QT_QPA_PLATFORM=offscreen);\n"
               "for work without a window use zhelvincfg-cli.\n",
               why);
}

namespace {

QtMessageHandler previousHandler = nullptr;

void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler != nullptr) previousHandler(type, context, message);
    return;
  }
  ReportNoDisplay("the display cannot be reached, or Qt has no platform plugin for it");
  // _Exit runs no destructors or exit handlers, as the application is still half built, and need
  // not flush streams, so this is done by hand.
  std::fflush(stderr);
  std::_Exit(NoDisplayStatus);
}

}  // namespace

// Only one guard may live at a time: a second would save EndWithoutDisplay as the previous
// handler, which would then call itself.
NoDisplayGuard::NoDisplayGuard() { previousHandler = qInstallMessageHandler(EndWithoutDisplay); }

NoDisplayGuard::~NoDisplayGuard() { qInstallMessageHandler(previousHandler); }

void ApplyProgramStyle() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Read after setStyle, so that style() is already Fusion.
  QApplication::setPalette(QApplication::style()->standardPalette());
}

void InstallQtTranslation() {
  static QTranslator* translator = nullptr;
  // The pointer is set before loading, so a failed load is not tried again and Qt's texts stay
  // untranslated. The application owns the translator.
  if (translator != nullptr) return;
  translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  if (arguments.isEmpty()) return line;
  // {"-DEBUG", "a.ini"} gives debug and a.ini; {"a.ini", "-debug"} gives only a.ini, the second
  // argument being ignored.
  if (arguments[0].compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0) {
    line.debug = true;
    if (arguments.size() > 1) line.fileName = arguments[1];
  } else {
    line.fileName = arguments[0];
  }
  return line;
}

}  // namespace zhelvin
