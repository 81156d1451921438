/*
 * Turns the outcome of opening a configuration, from a named file or from standard input, into an
 * exit code and a message on the error stream. OpenConfigFile leads the path: the document opens
 * the file, or takes the bytes ReadStandardInput gathered, and the status it answers goes either
 * to ReportCryptoFailure or to ExitOfRead. The opened text, notes and NUL offset are filled in
 * after both have passed. ReportEndingNul reads that offset, so it belongs after a successful
 * open.
 */
#include "cli/OpenConfig.h"

#include <array>
#include <cstring>
#include <istream>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/PlainFile.h"
#include "format/TextBuffer.h"

namespace zhelvin::cli {

namespace {

// Exit code of every result of the decipherment, by result code.
constexpr std::array<ExitCode, 5> ExitOfResult = {ExitOk, ExitSignature, ExitSize, ExitKey, ExitKey};

// What the window says of a file it does not open, in the tool's words: the
// Russian of each is the window's own text, so that a run speaks one language.
constexpr const char* SignatureError = TrLater(
    "the configuration file's check signature is wrong: the file is not one of the \"Zhelvin\" 8 GSM/IP panel");
constexpr const char* SizeError = TrLater("the configuration file's size is wrong: the file is not right");
constexpr const char* CheckSource = TrLater("check the source of the file");
constexpr const char* WrongKeyNote = TrLater("(the current key is wrong)");
constexpr const char* TooLargeAdvice =
    TrLater("the file is larger than 1 MB and cannot be a configuration file: check that it is the file meant");

// Takes failures alone: CryLoaded would fall to the default branch and be told as a wrong key, so
// ExitOfContainerForm handles it before calling here.
int ReportCryptoFailure(const std::string& file, CryLoadResult result, std::ostream& err) {
  err << "zhelvincfg-cli: " << file << ": ";
  switch (result) {
    case CrySignature: err << Tr(SignatureError) << '\n' << Tr(CheckSource) << '\n'; break;
    case CrySize: err << Tr(SizeError) << '\n' << Tr(CheckSource) << '\n'; break;
    case CryKeyTooShort: err << Tr("the file is enciphered: give its key with --key KEY") << '\n'; break;
    default: err << Tr(WrongKeyNote) << '\n' << Tr("wrong key or damaged file") << '\n';
  }
  // The result's numeric value is the index, so the order of ExitOfResult must follow the enum,
  // and a new result needs an entry there.
  return ExitOfResult[result];
}

// The tool asks the user nothing: the key given is the only one tried, and
// the tool tells every failure itself.
class GivenKeyOnly final : public KeyPrompt {
 public:
  std::optional<std::string> AskKey(bool) override { return std::nullopt; }
  void ShowError(std::string_view, std::string_view) override {}
};

// The read's status that the document's answer stands for.
FileReadStatus ReadStatusOf(OpenStatus status) {
  switch (status) {
    case OpenStatus::TooLarge: return FileReadStatus::TooLarge;
    case OpenStatus::NotRegularFile: return FileReadStatus::NotRegularFile;
    case OpenStatus::Unreadable: return FileReadStatus::Unreadable;
    // NotDeciphered would land here and count as read; OpenConfigFile returns for it before
    // asking.
    default: return FileReadStatus::Read;
  }
}

}  // namespace


int OpenConfigFile(const std::string& file, const std::string& key, std::istream& in, OpenedConfig& opened,
                   std::ostream& err) {
  GivenKeyOnly prompt;
  OpenResult result = file == StandardInput ? opened.document.OpenRead(file, ReadStandardInput(in), key, prompt)
                                            : opened.document.Open(file, key, prompt);
  if (result.status == OpenStatus::NotDeciphered) return ReportCryptoFailure(file, result.decipherment, err);
  if (const int code = ExitOfRead(file, ReadStatusOf(result.status), result.readError, err); code != ExitOk) return code;
  // The offset is worked out from the text, so this comes before the text is moved away.
  if (result.endingNul) opened.endingNul = OffsetInBytes(result.text, *result.endingNul);
  opened.text = std::move(result.text);
  opened.notes = std::move(result.notes);
  return ExitOk;
}

int ExitOfContainerForm(const std::string& file, std::string_view bytes, std::ostream& err) {
  const CryLoadResult form = ContainerFormOf(bytes);
  return form == CryLoaded ? ExitOk : ReportCryptoFailure(file, form, err);
}

FileRead ReadStandardInput(std::istream& in) {
  FileRead read;
  // One byte beyond the limit is asked for, so that input of exactly the limit (accepted) differs
  // from longer input, which fills the whole buffer and is refused without being read to its end.
  std::string bytes(PlainFileSizeLimit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Input shorter than the buffer sets eofbit and failbit, which is the normal case here; badbit
  // alone tells of a broken stream.
  if (in.bad()) return read;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > PlainFileSizeLimit) {
    read.status = FileReadStatus::TooLarge;
    return read;
  }
  read.status = FileReadStatus::Read;
  read.bytes = std::move(bytes);
  return read;
}

int ExitOfRead(const std::string& file, FileReadStatus status, int error, std::ostream& err) {
  switch (status) {
    case FileReadStatus::Read:
      return ExitOk;
    case FileReadStatus::NotRegularFile:
      err << "zhelvincfg-cli: " << Fill(Tr("cannot read file '%1'"), {file}) << ": "
          << Tr("not a regular file (a folder, FIFO, socket or device)") << '\n';
      return ExitUnreadable;
    case FileReadStatus::TooLarge:
      err << "zhelvincfg-cli: " << file << ": "
          << Fill(Tr("the file has more than %1 bytes, too many for a configuration"),
                  {std::to_string(PlainFileSizeLimit)})
          << '\n'
          << Tr(TooLargeAdvice) << '\n';
      return ExitSize;
    case FileReadStatus::Unreadable:
      // Leaves the switch for the shared ending below, where the system's reason can be added.
      break;
  }
  err << "zhelvincfg-cli: " << Fill(Tr("cannot read file '%1'"), {file});
  // strerror(0) would name no error, so without an errno the message ends after the file name.
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return ExitUnreadable;
}

std::string EndingNulText(std::size_t offset) {
  return Fill(Tr("the text ends at a NUL byte at offset %1; the rest is not read"), {std::to_string(offset)});
}

void ReportEndingNul(const std::string& file, const OpenedConfig& opened, std::ostream& err) {
  if (opened.endingNul)
    err << "zhelvincfg-cli: " << file << ": " << EndingNulText(*opened.endingNul) << '\n' << Tr(EndingNulAdvice)
        << '\n';
}

}  // namespace zhelvin::cli
