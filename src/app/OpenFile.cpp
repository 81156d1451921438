// Loading: the one open sequence that the start-up file, the open dialog,
// the file list and the history share, and the factory defaults.
#include <QFileDialog>

#include "app/FileListPanel.h"
#include "app/KeyDialogPrompt.h"
#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"
#include "format/PlainFile.h"
#include "model/Cp1251.h"
#include "pages/TabDebug.h"
#include "platform/FileSystem.h"

namespace zhelvin {

using namespace literals;

void TForm2::DrawLoaded() {
  TabDebug->TextChanged();
  Redraw_All();
  StartUndo();
}

void TForm2::LoadDefaults() {
  document_.LoadDefaults();
  DrawLoaded();
  FormatStaticTextStatus(QString(), StatusDefaults, {}, QString());
}

void TForm2::ShowOpenError(std::string_view recommendation) {
  FormErrorMessage->SetMessages("Ошибка открытия файла"_w, recommendation, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

bool TForm2::OpenedOrTold(OpenStatus status) {
  switch (status) {
    case OpenStatus::Opened:
      return true;
    case OpenStatus::TooLarge:
      ShowOpenError(PlainFileTooLargeRecommendation());
      return false;
    case OpenStatus::Unreadable:
    case OpenStatus::NotRegularFile:
      ShowOpenError("Проверьте наличие файла"_w);
      return false;
    case OpenStatus::NotDeciphered:
      return false;
  }
  return false;
}

bool TForm2::OpenConfigFile(const QString& fileName, StatusMode mode, std::string key) {
  KeyDialogPrompt prompt(FormDialogSetKeyConfig, FormErrorMessage, *runner_);
  const OpenResult opened = document_.Open(platform::NativePath(fileName), std::move(key), prompt);
  if (!OpenedOrTold(opened.status)) return false;
  DrawLoaded();
  FormatStaticTextStatus(fileName, mode, VersionText(), platform::FileDateText(fileName));
  SetTitle(fileName);
  if (opened.endingNul) {
    // The panel stops reading at the same byte; the user should know before writing it anywhere.
    FormOkMessage->SetMessages("Текст конфигурации обрывается на нулевом байте: остаток файла не прочитан"_w,
                               "Файл поврежден. Проверьте параметры перед сохранением и записью в прибор"_w, false);
    runner_->ShowModal(*FormOkMessage);
  }
  return true;
}

void TForm2::B_OpenClick() {
  if (!ConfirmLosingEdits()) return;
  if (!paramWork_.ListModeOpenSave) {
    OpenFileDirectly();
    return;
  }
  ButtonVisible(false);
  FileListPanel().Open(paramWork_.ListPathSave);
}

void TForm2::OpenFileDirectly() {
  if (runner_->ShowModal(OpenDialog()) != QDialog::Accepted) return;
  OpenChosenFile(OpenDialog().selectedFiles().value(0));
}

void TForm2::OpenChosenFile(const QString& fileName) {
  if (!OpenConfigFile(fileName, StatusFile, FormDialogSetKeyConfig->KeyText())) return;
  RememberFolderOf(fileName);
  SetPagesVisible(false);
  SetPagesVisible(true);
}

void TForm2::OpenFromList(const QString& fileName, bool enciphered) {
  // An enciphered file of the list is a copy read from a panel.
  if (OpenConfigFile(fileName, enciphered ? StatusDevice : StatusFile, FormDialogSetKeyConfig->LastConfigKey()))
    CloseFileList();
}

void TForm2::CloseFileList() {
  FileListPanel().Close();
  ButtonVisible(true);
}

}  // namespace zhelvin
