// zhelvincfg: the configurator's window.
#include <QApplication>
#include <csignal>
#include <cstdio>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ  // Windows has no file-size limit of a process
  // A write over the file-size limit then fails with EFBIG and is reported,
  // instead of the signal ending the program with the file half written.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (const std::optional<std::string> text = zhelvin::InformationText(argc, argv)) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  if (!zhelvin::HasDisplay()) {
    std::fputs(
        "zhelvincfg: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "Start it in a graphical session, or set QT_QPA_PLATFORM (for example QT_QPA_PLATFORM=offscreen);\n"
        "for work without a window use zhelvincfg-cli.\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  zhelvin::SetApplicationIdentity();
  zhelvin::ApplyProgramStyle();
  zhelvin::InstallQtTranslation();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  zhelvin::TForm2 window(zhelvin::platform::ProgramFolder(), arguments);
  window.show();
  return QApplication::exec();
}
