#pragma once
// The main window's print command: the configuration sheet on a printer or
// in a PDF file the user chooses in the print dialog.
#include "format/MaskFileName.h"
#include "model/CommandDevice.h"

class QWidget;

namespace zhelvin {

class ModalRunner;

// Run after the pages have been taken back into config. Stores the
// identifier in its grouped form (it stays so in config), shows the print
// dialog over parent through the runner and, unless it is cancelled, prints
// the sheet as the job "VAVOZ-8 IDI/DU(<name> <identifier>)". Printed to a
// file, the dialog proposes the name saving proposes (the mask), as a PDF
// in the home folder. True when the sheet was printed.
bool PrintConfigurationSheet(T_Command_DEVICE& config, const TFileNameMask& mask, ModalRunner& runner,
                             QWidget* parent);

}  // namespace zhelvin
