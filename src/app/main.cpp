// zhelvincfg: the configurator's window.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <optional>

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
    zhelvin::ReportNoDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
    return zhelvin::NoDisplayStatus;
  }
  std::optional<zhelvin::NoDisplayGuard> guard(std::in_place);
  QApplication application(argc, argv);
  guard.reset();
  zhelvin::SetApplicationIdentity();
  zhelvin::ApplyProgramStyle();
  zhelvin::InstallQtTranslation();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  zhelvin::TForm2 window(zhelvin::platform::ProgramFolder(), arguments);
  window.show();
  return QApplication::exec();
}
