/*
 * Picks each dialog's reply from the fields set for the step, by the dialog's class first and by
 * its objectName only after that, then makes the parent's window active again.
 */
#include "FuzzAnswers.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "app/GuiTestSupport.h"

namespace zhelvin::test::fuzz {

namespace {

// Going through done() hides the dialog, stores the result and emits finished, which a bare return
// would not.
int Finish(QDialog& dialog, int result) {
  dialog.done(result);
  return result;
}

int ChooseOrCancel(QDialog& dialog, const QString& fileName) {
  if (fileName.isEmpty()) return Finish(dialog, QDialog::Rejected);
  return ChooseFile(fileName)(dialog);
}

}  // namespace

int FuzzAnswers::ShowModal(QDialog& dialog) {
  const int result = Answer(dialog);
  // As when a modal loop ends, the window the dialog stood over is the active one again.
  if (QWidget* over = dialog.parentWidget()) over->window()->activateWindow();
  return result;
}

int FuzzAnswers::Answer(QDialog& dialog) {
  const QString name = dialog.objectName();
  // Noted before the reply is chosen, so cancelled dialogs are listed too.
  shown << name;
  // With only saveTo set, a dialog that opens files finds openFrom empty and is cancelled.
  if (auto* files = qobject_cast<QFileDialog*>(&dialog))
    return ChooseOrCancel(dialog, files->acceptMode() == QFileDialog::AcceptSave ? saveTo : openFrom);
  if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
    if (pdf.isEmpty()) return Finish(dialog, ModalCancel);
    // An output file name makes QPrinter write there instead of to a printer.
    print->printer()->setOutputFileName(pdf);
    return ModalOk;
  }
  if (name == QLatin1String("MessageSaveEdits")) return Press(discardEdits ? "B_DiscardEdits" : "B_KeepEdits")(dialog);
  if (name == QLatin1String("FormLogicalDisks")) return Press("BtnOK")(dialog);
  if (name == QLatin1String("FormOkMessage")) return Press("BitBtnContinue")(dialog);
  if (name == QLatin1String("FormCompare")) return Finish(dialog, ModalOk);
  return Finish(dialog, ModalCancel);
}

}  // namespace zhelvin::test::fuzz
