#include "cli/OpenConfig.h"

#include <array>
#include <istream>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/PlainFile.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"

namespace zhelvin::cli {

namespace {

// Exit code of every result of the decipherment, by result code.
constexpr std::array<ExitCode, 5> ExitOfResult = {ExitOk, ExitSignature, ExitSize, ExitKey, ExitKey};

void ReportCryptoFailure(const std::string& file, CryLoadResult result, std::ostream& err) {
  err << "zhelvincfg-cli: " << file << ": ";
  if (const auto error = CryptoErrorOf(result)) {
    err << Cp1251ToUtf8(error->error) << '\n' << Cp1251ToUtf8(error->recommendation) << '\n';
  } else if (result == CryKeyTooShort) {
    err << Tr("the file is enciphered: give its key with --key KEY") << '\n';
  } else {
    err << Cp1251ToUtf8(CryptoWrongKeyNote()) << '\n' << Tr("wrong key or damaged file") << '\n';
  }
}

// Reads the text of a file or container as the window does, through the text buffer.
void Load(std::string_view text, const std::string& key, OpenedConfig& opened) {
  TLexPipe lexer;
  const std::optional<std::size_t> endingNul =
      LoadConfigText(lexer, ToTextBuffer(text), opened.config, key, &opened.notes);
  if (endingNul) opened.endingNul = OffsetInBytes(text, *endingNul);
}

// The plain text on standard input, refused as too large past the limit of a plain file.
FileRead ReadStandardInput(std::istream& in) {
  FileRead read;
  std::string bytes(PlainFileSizeLimit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

}  // namespace


int OpenConfigFile(const std::string& file, const std::string& key, std::istream& in, OpenedConfig& opened,
                   std::ostream& err) {
  const bool enciphered = IsEncipheredFileName(file);
  FileRead read = file == StandardInput ? ReadStandardInput(in)
                                  : enciphered          ? ReadFileStart(file, CryptoReadLimit)
                                                        : ReadPlainFile(file);
  if (const int code = ExitOfRead(file, read.status, err); code != ExitOk) return code;
  if (!enciphered) {
    Load(read.bytes, {}, opened);
    opened.text = std::move(read.bytes);
    return ExitOk;
  }
  std::string text;
  const CryLoadResult result = DecipherContainer(read.bytes, MakeCipherKey(key), text);
  if (result != CryLoaded) {
    ReportCryptoFailure(file, result, err);
    return ExitOfResult[result];
  }
  Load(text, std::string(TrimBlanks(key)), opened);
  opened.text = std::move(text);
  return ExitOk;
}

int ExitOfRead(const std::string& file, FileReadStatus status, std::ostream& err) {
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
          << Cp1251ToUtf8(PlainFileTooLargeRecommendation()) << '\n';
      return ExitSize;
    case FileReadStatus::Unreadable:
      break;
  }
  err << "zhelvincfg-cli: " << Fill(Tr("cannot read file '%1'"), {file}) << '\n';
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
