// Loading: the text buffer, plain and enciphered files, and the one open
// sequence that the start-up file, the open dialog and the file list share.
#include <QFileDialog>

#include "app/FileListPanel.h"
#include "app/KeyDialogPrompt.h"
#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"
#include "format/CryptoContainer.h"
#include "format/PlainFile.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "model/Cp1251.h"
#include "pages/TabDebug.h"
#include "platform/FileSystem.h"
#include "format/FileRead.h"

namespace zhelvin {

using namespace literals;

std::optional<std::size_t> TForm2::LoadFormFromFile(const std::string& key) {
  const std::optional<std::size_t> endingNul = LoadConfigText(lexer_, textBuffer_, mainConfig_, key);
  // The pages take back exactly the saved form of what they draw: drawn from
  // that form, they show at once what saving writes, and its text is what
  // later edits are told by.
  NormaliseAsSaved(mainConfig_);
  Redraw_All();
  savedText_ = WriteConfigText(mainConfig_);
  return endingNul;
}

void TForm2::SetTextBuffer(std::string text) {
  textBuffer_ = std::move(text);
  TabDebug->TextChanged();
}

void TForm2::LoadDefaults() {
  SetTextBuffer({});
  LoadFormFromFile({});
  FormatStaticTextStatus(QString(), StatusDefaults, {}, QString());
}

bool TForm2::ReadPlainFile(const QString& fileName) {
  const FileRead read = zhelvin::ReadPlainFile(platform::NativePath(fileName));
  switch (read.status) {
    case FileReadStatus::Read:
      SetTextBuffer(ToTextBuffer(read.bytes));
      return true;
    case FileReadStatus::TooLarge:
      ShowOpenError(PlainFileTooLargeRecommendation());
      return false;
    default:
      ShowOpenError("Проверьте наличие файла"_w);
      return false;
  }
}

bool TForm2::OpenEnciphered(const QString& fileName, std::string& key) {
  KeyDialogPrompt prompt(*FormDialogSetKeyConfig, *FormErrorMessage, *runner_);
  std::string text;
  if (!CryptoLoadFromFile(platform::NativePath(fileName), key, prompt, text)) return false;
  SetTextBuffer(ToTextBuffer(text));
  return true;
}

void TForm2::ShowOpenError(std::string_view recommendation) {
  FormErrorMessage->SetMessages("Ошибка открытия файла"_w, recommendation, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

bool TForm2::OpenConfigFile(const QString& fileName, StatusMode mode, std::string key) {
  // A plain file brings no key of its own: an empty configuration key stays empty.
  const bool enciphered = IsEncipheredFileName(platform::NativePath(fileName));
  if (!enciphered) key.clear();
  if (!(enciphered ? OpenEnciphered(fileName, key) : ReadPlainFile(fileName))) return false;
  const bool cutShort = LoadFormFromFile(key).has_value();
  FormatStaticTextStatus(fileName, mode, VersionText(), platform::FileDateText(fileName));
  SetTitle(fileName);
  if (cutShort) {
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
  if (!OpenConfigFile(OpenDialog().selectedFiles().value(0), StatusFile, FormDialogSetKeyConfig->KeyText())) return;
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
