/*
 * Derives the print job's title and the PDF's file name from the device name (R_oa) and identifier
 * (R_gi); only the grouping step changes the configuration.
 */
#include "print/PrintJob.h"

#include "format/TextHelpers.h"

namespace zhelvin {

void GroupIdentifierForPrint(T_Command_DEVICE& config) {
  config.SetText(R_gi, 0, 1, FormatIdentifier(config.Text(R_gi, 0, 1)));
}

std::string PrintJobTitle(const T_Command_DEVICE& config) {
  return "VAVOZ-8 IDI/DU(" + config.Text(R_oa, 0, 1) + " " + config.Text(R_gi, 0, 1) + ")";
}

std::string SheetPdfFileName(const TFileNameMask& mask, const T_Command_DEVICE& config) {
  return MakeMaskFileName(mask, config.Text(R_oa, 0, 1), config.Text(R_gi, 0, 1), ".pdf");
}

}  // namespace zhelvin
