// The window's help: the user's guide (F1), opened in the system's browser,
// and the About box (Shift+F1).
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormError.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

void TForm2::ShowGuide() {
  const QString guide = GuideFile();
  const bool installed = platform::FileExists(guide);
  if (installed && QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) return;
  FormErrorMessage->SetMessages(installed ? "Руководство пользователя не открылось в браузере"_w
                                          : "Руководство пользователя не установлено"_w,
                                std::string(installed ? "Откройте его в браузере сами: "_w : "Ожидалось: "_w) +
                                    platform::ToWin1251(QDir::toNativeSeparators(guide)),
                                true, false);
  runner_->ShowModal(*FormErrorMessage);
}

void TForm2::ShowAbout() {
  FormAbout->SetTexts(ProgramVersion(), QDir::toNativeSeparators(GuideFile()),
                      QDir::toNativeSeparators(platform::WriteHistoryFolder()));
  runner_->ShowModal(*FormAbout);
}

}  // namespace zhelvin
