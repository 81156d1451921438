// Loading: the text buffer, plain and enciphered files, the direct open.
#include <QFileDialog>

#include "app/KeyDialogPrompt.h"
#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"
#include "format/TextBuffer.h"
#include "model/Cp1251.h"
#include "pages/TabDebug.h"
#include "platform/FileSystem.h"
#include "platform/Files.h"

namespace zhelvin {

using namespace literals;

void TForm2::LoadFormFromFile(const std::string& key) {
  LoadConfigText(lexer_, textBuffer_, mainConfig_, key);
  Redraw_All();
}

void TForm2::SetTextBuffer(std::string text) {
  textBuffer_ = std::move(text);
  TabDebug->ShowText(textBuffer_);
}

bool TForm2::ReadPlainFile(const QString& fileName) {
  const auto bytes = platform::ReadFileBytes(platform::NativePath(fileName));
  if (!bytes) return false;
  SetTextBuffer(ToTextBuffer(*bytes));
  return true;
}

bool TForm2::OpenEnciphered(const QString& fileName, std::string& key) {
  KeyDialogPrompt prompt(*FormDialogSetKeyConfig, *FormErrorMessage, *runner_);
  std::string text;
  if (!CryptoLoadFromFile(platform::NativePath(fileName), key, prompt, text)) return false;
  SetTextBuffer(ToTextBuffer(text));
  return true;
}

void TForm2::ShowOpenError() {
  FormErrorMessage->SetMessages("Ошибка открытия файла"_w, "Проверьте наличие файла"_w, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

void TForm2::B_OpenClick() {
  if (!paramWork_.ListModeOpenSave) {
    OpenFileDirectly();
    return;
  }
  OpenFileList();
  ButtonVisible(false);
  ShowFileList();
}

void TForm2::OpenFileDirectly() {
  if (runner_->ShowModal(*OpenDialog1) != QDialog::Accepted) return;
  const QString fileName = OpenDialog1->selectedFiles().value(0);
  std::string key;
  if (fileName.endsWith(QLatin1String(".cry"), Qt::CaseInsensitive)) {
    key = FormDialogSetKeyConfig->KeyText();
    if (!OpenEnciphered(fileName, key)) return;
  } else if (!ReadPlainFile(fileName)) {
    ShowOpenError();
    return;
  }
  LoadFormFromFile(key);
  FormatStaticTextStatus(fileName, StatusFile, VersionText(), platform::FileDateText(fileName));
  SetTitle(fileName);
  Redraw_All();
  SetPagesVisible(false);
  SetPagesVisible(true);
}

}  // namespace zhelvin
