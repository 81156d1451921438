#pragma once
// The enciphered-file load asks its keys and shows its errors through the
// key dialog and the error dialog, made only when first needed.
#include "app/LazyDialog.h"
#include "format/CryptoContainer.h"

namespace zhelvin {

class ModalRunner;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;

class KeyDialogPrompt final : public KeyPrompt {
 public:
  KeyDialogPrompt(LazyDialog<TFormDialogSetKeyConfig>& keyDialog, LazyDialog<TFormErrorMessage>& errorDialog,
                  ModalRunner& runner);

  // Puts the key dialog into its layout for asking a file's key, then asks.
  std::optional<std::string> AskKey(bool wrongKeyNote) override;
  void ShowError(std::string_view error, std::string_view recommendation) override;

 private:
  LazyDialog<TFormDialogSetKeyConfig>& keyDialog_;
  LazyDialog<TFormErrorMessage>& errorDialog_;
  ModalRunner& runner_;
};

}  // namespace zhelvin
