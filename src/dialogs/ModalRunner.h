#pragma once
// Every modal showing of the program goes through one runner, so that the
// window can be driven without a person: tests answer the dialogs instead.
#include <QDialog>

namespace zhelvin {

// The modal results the program's dialogs give; a button of ModalNone does
// not close its dialog by itself.
enum ModalResult { ModalNone = 0, ModalOk = 1, ModalCancel = 2, ModalRetry = 4 };

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Shows the dialog modally and returns its modal result.
  virtual int ShowModal(QDialog& dialog) = 0;
};

// The ordinary runner: the dialog's own modal loop.
class ExecModalRunner final : public ModalRunner {
 public:
  int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace zhelvin
