// Taking the configuration out of the program: saving to a file, and never
// losing edits when the window closes or another file is opened. The device
// write has a file of its own (DeviceWrite.cpp).
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/ModalRunner.h"
#include "format/CryptoContainer.h"
#include "format/MaskFileName.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"
#include "validation/CheckAll.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

// The three answers of the unsaved-edits question, in our own words.
struct EditsAnswer {
  QMessageBox::StandardButton button;
  const char* name;
  std::string_view text;
};
constexpr EditsAnswer EditsAnswers[] = {
    {QMessageBox::Save, "B_SaveEdits", "Сохранить"_w},
    {QMessageBox::Discard, "B_DiscardEdits", "Не сохранять"_w},
    {QMessageBox::Cancel, "B_KeepEdits", "Отмена"_w},
};

// The file chosen in the save dialog for a plain configuration text. A name
// that would open as enciphered is refused, and the dialog asks again with
// ".ini" added to it (so that replacing a file is still asked about). Empty
// when the user cancels.
QString ChoosePlainFile(QFileDialog& dialog, ModalRunner& runner, TFormErrorMessage& refusal, QString proposed) {
  for (;;) {
    dialog.selectFile(proposed);
    if (runner.ShowModal(dialog) != QDialog::Accepted) return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (!IsEncipheredFileName(platform::NativePath(chosen))) return chosen;
    refusal.SetMessages("Файл *.cry открывается как шифрованный: сохранить в него конфигурацию нельзя"_w,
                        "Выберите имя файла с расширением .ini или .gsm"_w, false, true);
    runner.ShowModal(refusal);
    proposed = chosen + QStringLiteral(".ini");
  }
}

}  // namespace

QFileDialog& TForm2::SaveDialog() {
  if (SaveDialog1 != nullptr) return *SaveDialog1;
  SaveDialog1 = new QFileDialog(this);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  // Qt's own dialog, which asks before replacing an existing file.
  SaveDialog1->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  SaveDialog1->setDefaultSuffix(QStringLiteral("ini"));
  SaveDialog1->setNameFilters({
      FromWin1251("Конфигурация прибора (*.ini)"_w) + QStringLiteral(" (*.ini)"),
      FromWin1251("Конфигурация GSM-прибора (*.gsm)"_w) + QStringLiteral(" (*.gsm)"),
      FromWin1251("Все поддерживаемые форматы (*.ini, *.gsm)"_w) + QStringLiteral(" (*.ini *.gsm)"),
  });
  return *SaveDialog1;
}

void TForm2::CreateSaveDialogs() { FormLogicalDisks = new TFormLogicalDisks(this); }

QMessageBox* TForm2::MakeSaveEditsQuestion() {
  auto* question = new QMessageBox(QMessageBox::Question, FromWin1251("Сохранение конфигурации"_w),
                                   FromWin1251("Конфигурация изменена. Сохранить изменения?"_w),
                                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  question->setObjectName(QStringLiteral("MessageSaveEdits"));
  question->setInformativeText(FromWin1251("Несохраненные изменения будут потеряны"_w));
  question->setDefaultButton(QMessageBox::Save);
  for (const EditsAnswer& answer : EditsAnswers) {
    QAbstractButton* button = question->button(answer.button);
    button->setObjectName(QString::fromLatin1(answer.name));
    button->setText(FromWin1251(answer.text));
  }
  return question;
}

bool TForm2::B_SaveClick() {
  UnLoad_All();
  if (!Check_All(MainConfig(), Rules())) return false;
  // The first save in list mode starts in the list folder; the dialog keeps its folder for the rest of the run.
  if (paramWork_.ListModeOpenSave && !saveFolderSet_) {
    SaveDialog().setDirectory(paramWork_.ListPathSave);
    saveFolderSet_ = true;
  }
  const QString proposed =
      paramWork_.MaskMode ? FromWin1251(MakeMaskFileName(platform::FileNameMaskOf(paramWork_),
                                                         MainConfig().Text(R_oa, 0, 1), MainConfig().Text(R_gi, 0, 1)))
                          : QStringLiteral("config.ini");
  const QString fileName = ChoosePlainFile(SaveDialog(), *runner_, *FormErrorMessage, proposed);
  if (fileName.isEmpty()) return false;
  // What the rules leave is saved, a default taken in their dialog too.
  const SaveResult saved = document_.Save(platform::NativePath(fileName));
  switch (saved.status) {
    case FileWriteStatus::Written:
      ShowNotice("Операция выполнена"_w, "Конфигурация сохранена"_w);
      return true;
    case FileWriteStatus::Unconfirmed:
      // The file holds the edits and the old text is gone; what asked for
      // the save (closing, opening) stops here, so that the installer can
      // look at the disk first.
      ShowUnconfirmedWrite("Конфигурация записана в файл, но диск не подтвердил запись"_w,
                           "Проверьте диск и сохраненный файл, прежде чем переносить конфигурацию в прибор"_w);
      return false;
    case FileWriteStatus::NotRegularFile:
    case FileWriteStatus::Unwritable:
      break;
  }
  ShowWriteError(saved.replacing);
  return false;
}

void TForm2::ShowWriteError(bool replacing) {
  // The old file, if there is one, is as it was. Replacing it needs room for
  // the new one beside it, so the free space is worth checking either way.
  FormErrorMessage->SetMessages(replacing ? "Ошибка записи в файл - файл не может быть записан"_w
                                          : "Ошибка записи в файл - файл не может быть создан"_w,
                                "Проверьте отсутствие запрета записи и наличие свободного места"_w, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

void TForm2::ShowUnconfirmedWrite(std::string_view message, std::string_view recommendation) {
  FormErrorMessage->SetMessages(message, recommendation, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

void TForm2::ShowNotice(std::string_view message, std::string_view secondLine) {
  FormOkMessage->SetMessages(message, secondLine, false);
  runner_->ShowModal(*FormOkMessage);
}

bool TForm2::ConfirmLosingEdits() {
  if (!document_.HasUnsavedEdits(TakenBack())) return true;
  switch (runner_->ShowModal(*MessageSaveEdits)) {
    case QMessageBox::Save:
      return B_SaveClick();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void TForm2::closeEvent(QCloseEvent* event) {
  if (ConfirmLosingEdits())
    event->accept();
  else
    event->ignore();
}

}  // namespace zhelvin
