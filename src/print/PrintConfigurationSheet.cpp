#include "print/PrintConfigurationSheet.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include "dialogs/ModalRunner.h"
#include "platform/Win1251.h"
#include "print/PrintJob.h"
#include "print/SheetOnDevice.h"

namespace zhelvin {

bool PrintConfigurationSheet(T_Command_DEVICE& config, const TFileNameMask& mask, ModalRunner& runner,
                             QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  // The dialog proposes the printer's output file when it is made; the file
  // is then given up again, so the dialog still starts on the system's
  // printer and prints to the file only when the user chooses it.
  printer.setOutputFileName(QDir::home().filePath(platform::FromWin1251(SheetPdfFileName(mask, config))));
  GroupIdentifierForPrint(config);
  QPrintDialog dialog(&printer, parent);
  printer.setOutputFileName(QString());
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (runner.ShowModal(dialog) != ModalOk) return false;
  printer.setDocName(platform::FromWin1251(PrintJobTitle(config)));
  return DrawSheetOn(printer, config);
}

}  // namespace zhelvin
