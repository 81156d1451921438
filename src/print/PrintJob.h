#pragma once
// What the print command does to the configuration and how it names the job.
#include <string>

#include "format/MaskFileName.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Stores the identifier (gi) in its printed form, three groups of four
// hexadecimal digits joined by "-" (all zeros when empty). The pages store it
// back without separators the next time they are taken into the model.
void GroupIdentifierForPrint(T_Command_DEVICE& config);

// "VAVOZ-8 IDI/DU(<device name> <identifier>)", Windows-1251, with the
// identifier as the configuration holds it.
std::string PrintJobTitle(const T_Command_DEVICE& config);

// The name of the sheet printed to a PDF file: the name saving proposes for
// the configuration (the mask over its device name and identifier), ending
// in ".pdf". Taken before the identifier is grouped, it is the saved name's.
std::string SheetPdfFileName(const TFileNameMask& mask, const T_Command_DEVICE& config);

}  // namespace zhelvin
