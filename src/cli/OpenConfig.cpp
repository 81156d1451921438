#include "cli/OpenConfig.h"

#include <array>
#include <ostream>

#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "platform/Files.h"

namespace zhelvin::cli {

namespace {

// Exit code of every result of the decipherment, by result code.
constexpr std::array<ExitCode, 5> ExitOfResult = {ExitOk, ExitSignature, ExitSize, ExitKey, ExitKey};

void ReportCryptoFailure(const std::string& file, CryLoadResult result, std::ostream& err) {
  err << "zhelvincfg-cli: " << file << ": ";
  if (const auto error = CryptoErrorOf(result)) {
    err << Cp1251ToUtf8(error->error) << '\n' << Cp1251ToUtf8(error->recommendation) << '\n';
  } else if (result == CryKeyTooShort) {
    err << "the file is enciphered: give its key with --key KEY\n";
  } else {
    err << Cp1251ToUtf8(CryptoWrongKeyNote()) << '\n' << "wrong key or damaged file\n";
  }
}

void Load(std::string_view text, const std::string& key, T_Command_DEVICE& config) {
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer(text), config, key);
}

}  // namespace

bool IsCryptoFileName(std::string_view file) {
  constexpr std::string_view extension = ".cry";
  if (file.size() < extension.size()) return false;
  const std::string_view tail = file.substr(file.size() - extension.size());
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (lower(tail[i]) != extension[i]) return false;
  return true;
}

int OpenConfigFile(const std::string& file, const std::string& key, T_Command_DEVICE& config, std::ostream& err) {
  const bool enciphered = IsCryptoFileName(file);
  const auto bytes = platform::ReadFileBytes(file, enciphered ? CryptoReadLimit : std::string::npos);
  if (!bytes) {
    err << "zhelvincfg-cli: cannot read file '" << file << "'\n";
    return ExitUnreadable;
  }
  if (!enciphered) {
    Load(*bytes, {}, config);
    return ExitOk;
  }
  std::string text;
  const CryLoadResult result = DecipherContainer(*bytes, MakeCipherKey(key), text);
  if (result != CryLoaded) {
    ReportCryptoFailure(file, result, err);
    return ExitOfResult[result];
  }
  Load(text, std::string(TrimBlanks(key)), config);
  return ExitOk;
}

}  // namespace zhelvin::cli
