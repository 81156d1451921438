/*
 * Turns the result of writing an output file, or of checking it beforehand, into an exit code and
 * a message. CheckOutputFile and WriteOutputFile both hand their FileWrite to Report, so a problem
 * found early is worded as one found while writing.
 */
#include "cli/OutputFile.h"

#include <cstring>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Translate.h"
#include "format/FileWrite.h"

namespace zhelvin::cli {

namespace {

int Report(const std::string& output, const FileWrite& write, std::ostream& err) {
  if (write.status == FileWriteStatus::Written) return ExitOk;
  // The bytes are in place in this case, so it gets its own code and words instead of those of a
  // failed write.
  if (write.status == FileWriteStatus::Unconfirmed) {
    err << "zhelvincfg-cli: "
        << Fill(Tr("file '%1' was written, but the disk did not confirm it (%2): check the disk and the file "
                   "before using it"),
                {output, std::strerror(write.error)})
        << '\n';
    return ExitUnconfirmed;
  }
  err << "zhelvincfg-cli: " << Fill(Tr("cannot write file '%1'"), {output}) << ": ";
  if (write.status == FileWriteStatus::NotRegularFile)
    err << Tr("not a regular file (a folder, FIFO, socket, device or dangling link)");
  else
    err << std::strerror(write.error);
  err << '\n';
  return ExitUnwritable;
}

}  // namespace

int CheckOutputFile(const std::string& output, std::ostream& err) {
  return Report(output, CheckWritableFile(output), err);
}

int WriteOutputFile(const std::string& output, std::string_view bytes, std::ostream& err) {
  return Report(output, WriteFileSafely(output, bytes), err);
}

}  // namespace zhelvin::cli
