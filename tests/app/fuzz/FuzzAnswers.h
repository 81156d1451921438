#pragma once
// The fuzzer's answers to the window's dialogs, as an installer would give
// them for the step at hand: the file to save to or open (none: cancel), the
// PDF to print into, the unsaved-edits question kept or discarded, the disk
// chosen and every notice confirmed; a broken rule is not fixed (the save is
// given up), and any other dialog is cancelled.
#include <QString>
#include <QStringList>

#include "dialogs/ModalRunner.h"

namespace zhelvin::test::fuzz {

class FuzzAnswers final : public ModalRunner {
 public:
  int ShowModal(QDialog& dialog) override;

  // Set for one step, cleared by Reset.
  QString saveTo;
  QString openFrom;
  QString pdf;
  bool discardEdits = false;
  // The objectNames of the dialogs shown since Reset.
  QStringList shown;

  void Reset() { *this = FuzzAnswers(); }

 private:
  int Answer(QDialog& dialog);
};

}  // namespace zhelvin::test::fuzz
