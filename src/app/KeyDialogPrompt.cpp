/*
 * Turns a key request or an error report into a modal dialog run, setting up the reused dialog
 * before each showing.
 */
#include "app/KeyDialogPrompt.h"

#include "dialogs/FormError.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"

namespace zhelvin {

// Keeps references only, so no dialog is made here and all three objects must outlive the prompt.
KeyDialogPrompt::KeyDialogPrompt(LazyDialog<TFormDialogSetKeyConfig>& keyDialog,
                                 LazyDialog<TFormErrorMessage>& errorDialog, ModalRunner& runner)
    : keyDialog_(keyDialog), errorDialog_(errorDialog), runner_(runner) {}

std::optional<std::string> KeyDialogPrompt::AskKey(bool wrongKeyNote) {
  keyDialog_->PrepareKeyDialog();
  // A note about a wrong key makes no sense over an empty key field.
  keyDialog_->SetWrongKeyNoteVisible(wrongKeyNote && !keyDialog_->KeyText().empty());
  // Any answer but ModalOk yields nullopt, distinct from an accepted empty text, which returns as
  // an empty string.
  if (runner_.ShowModal(*keyDialog_) != ModalOk) return std::nullopt;
  return keyDialog_->KeyText();
}

void KeyDialogPrompt::ShowError(std::string_view error, std::string_view recommendation) {
  errorDialog_->SetMessages(error, recommendation, false, true);
  runner_.ShowModal(*errorDialog_);
}

}  // namespace zhelvin
