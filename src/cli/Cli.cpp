#include "cli/Cli.h"

#include <optional>
#include <ostream>

#include "cli/Utf8.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "platform/Files.h"

namespace zhelvin::cli {

namespace {

constexpr const char* kUsage =
    "Usage: zhelvincfg-cli COMMAND FILE\n"
    "\n"
    "Commands:\n"
    "  normalize FILE   Read FILE as the configurator opens a plain file (factory\n"
    "                   defaults, then every command the file holds) and write the\n"
    "                   configuration to standard output exactly as the writer\n"
    "                   produces it: Windows-1251 bytes, CR LF after every line.\n"
    "                   This is the configuration as held right after reading, not\n"
    "                   what the window saves once its pages have taken the values\n"
    "                   back (the pages store station addresses with commas again,\n"
    "                   for example).\n"
    "  info FILE        Print the device name, a TAB and the identifier as the file\n"
    "                   list shows them, in UTF-8.\n"
    "  --help           Show this text.\n"
    "\n"
    "Exit codes: 0 success; 2 usage error; 3 the file cannot be read.\n";

struct Invocation {
  std::string command;
  std::string file;
};

std::optional<Invocation> ParseArgs(const std::vector<std::string>& args) {
  if (args.size() != 2) return std::nullopt;
  if (args[0] != "normalize" && args[0] != "info") return std::nullopt;
  return Invocation{args[0], args[1]};
}

// The configuration a plain file holds, as the window opens it.
std::optional<T_Command_DEVICE> OpenPlain(const std::string& file, std::ostream& err) {
  const auto bytes = platform::ReadFileBytes(file);
  if (!bytes) {
    err << "zhelvincfg-cli: cannot read file '" << file << "'\n";
    return std::nullopt;
  }
  T_Command_DEVICE config;
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer(*bytes), config, {});
  return config;
}

std::string Identifier(const T_Command_DEVICE& config) {
  std::string id = config.Text(R_gi, 0, 1);
  FormatDigitGroups(id, HexDigits, '-', 12, 4, '0', true);
  return id;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return ExitOk;
  }
  const auto invocation = ParseArgs(args);
  if (!invocation) {
    err << kUsage;
    return ExitUsage;
  }
  const auto config = OpenPlain(invocation->file, err);
  if (!config) return ExitUnreadable;
  if (invocation->command == "normalize") {
    out << WriteConfigText(*config);
  } else {
    out << Cp1251ToUtf8(config->Text(R_oa, 0, 1)) << '\t' << Identifier(*config) << '\n';
  }
  out.flush();
  return ExitOk;
}

}  // namespace zhelvin::cli
