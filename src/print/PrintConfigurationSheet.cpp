#include "print/PrintConfigurationSheet.h"

#include <QPrintDialog>
#include <QPrinter>

#include "dialogs/ModalRunner.h"
#include "platform/Win1251.h"
#include "print/PrintJob.h"
#include "print/SheetOnDevice.h"

namespace zhelvin {

bool PrintConfigurationSheet(T_Command_DEVICE& config, ModalRunner& runner, QWidget* parent) {
  GroupIdentifierForPrint(config);
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (runner.ShowModal(dialog) != ModalOk) return false;
  printer.setDocName(platform::FromWin1251(PrintJobTitle(config)));
  return DrawSheetOn(printer, config);
}

}  // namespace zhelvin
