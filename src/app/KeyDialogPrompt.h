#pragma once
// The enciphered-file load asks its keys and shows its errors through the
// key dialog and the error dialog.
#include "format/CryptoContainer.h"

namespace zhelvin {

class ModalRunner;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;

class KeyDialogPrompt final : public KeyPrompt {
 public:
  // Puts the key dialog into its layout for asking a file's key.
  KeyDialogPrompt(TFormDialogSetKeyConfig& keyDialog, TFormErrorMessage& errorDialog, ModalRunner& runner);

  std::optional<std::string> AskKey(bool wrongKeyNote) override;
  void ShowError(std::string_view error, std::string_view recommendation) override;

 private:
  TFormDialogSetKeyConfig& keyDialog_;
  TFormErrorMessage& errorDialog_;
  ModalRunner& runner_;
};

}  // namespace zhelvin
