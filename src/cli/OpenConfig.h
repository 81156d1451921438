#pragma once
// Opening a configuration file for the tool's commands, the way the window
// opens one, with the tool's exit code instead of a message dialog.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Translate.h"
#include "format/ConfigDocument.h"
#include "format/FileRead.h"
#include "format/ReadNotes.h"

namespace zhelvin::cli {

struct OpenedConfig {
  // The file opened as the window opens it.
  ConfigDocument document;
  // Where the text ended at a NUL byte (the rest unread): the byte's offset
  // in the file, or in the deciphered text of a container.
  std::optional<std::size_t> endingNul;
  // The configuration text read: the file's bytes, or a container's deciphered text.
  std::string text;
  // The lines of that text the configuration does not hold as written.
  std::vector<ReadNote> notes;
};

// Opens a file into the document as the window does, but the tool never
// asks for a key: key (Windows-1251, as typed; unused for plain files) is the
// only one tried. Returns ExitOk, or the exit code after writing the reason
// to err in UTF-8. The file "-" is the plain text on `in`, under the same
// size limit.
int OpenConfigFile(const std::string& file, const std::string& key, std::istream& in, OpenedConfig& opened,
                   std::ostream& err);

// ExitOk for bytes with a container's form (ContainerFormOf); otherwise the
// exit code, after writing to err what is wrong with them, as every command
// says it.
int ExitOfContainerForm(const std::string& file, std::string_view bytes, std::ostream& err);

// What the tool says of a text that ends at a NUL byte: the text, read only
// up to the byte at the offset, and the recommendation (through Tr where it is shown).
std::string EndingNulText(std::size_t offset);
inline constexpr std::string_view EndingNulAdvice =
    TrLater("the panel stops there too: remove the NUL byte or check the source of the file");

// Says on err, when the text of the file ended at a NUL byte, that the rest
// was not read. The exit code stays as it is: the configuration read is what
// the window and the panel read too.
void ReportEndingNul(const std::string& file, const OpenedConfig& opened, std::ostream& err);

// The name that stands for standard input.
inline constexpr std::string_view StandardInput = "-";

// The bytes on standard input, refused as too large past the limit of a plain file.
FileRead ReadStandardInput(std::istream& in);

// ExitOk for a file that was read; otherwise the exit code, after writing
// to err why the file was not read: for an unreadable one, the system's
// reason for the errno `error`, when it is not 0.
int ExitOfRead(const std::string& file, FileReadStatus status, int error, std::ostream& err);

}  // namespace zhelvin::cli
