#include "cli/Cli.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "cli/Invocation.h"
#include "cli/OpenConfig.h"
#include "cli/SheetCommand.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "platform/Files.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {

namespace {

constexpr const char* kUsage =
    "Usage: zhelvincfg-cli COMMAND [--key KEY] FILE [-o OUT]\n"
    "\n"
    "FILE is a plain configuration text (.ini, .gsm or any other name) or, when\n"
    "its name ends in \".cry\" (in any case), an enciphered configuration that is\n"
    "opened with KEY. Only regular files are read (links followed). A plain FILE\n"
    "of more than 1048576 bytes (1 MiB) is refused: a real configuration has\n"
    "under 10 KB.\n"
    "\n"
    "Commands:\n"
    "  normalize [--key KEY] FILE\n"
    "                   Read FILE as the configurator opens it (factory defaults,\n"
    "                   then every command the file holds) and write the\n"
    "                   configuration to standard output exactly as the writer\n"
    "                   produces it: Windows-1251 bytes, CR LF after every line.\n"
    "                   This is the configuration as held right after reading, not\n"
    "                   what the window saves once its pages have taken the values\n"
    "                   back (the pages store station addresses with commas again,\n"
    "                   for example). An enciphered file whose text holds no file\n"
    "                   key (ks 1) gets KEY as both file keys, as in the window.\n"
    "  info FILE        Print the device name, a TAB and the identifier as the file\n"
    "                   list shows them, in UTF-8. For an enciphered file these come\n"
    "                   from its clear header; no key is needed.\n"
    "  check [--key KEY] FILE\n"
    "                   Open FILE as normalize does and run every rule the\n"
    "                   configurator checks before saving, asking nothing and\n"
    "                   changing nothing. Prints every broken rule, one line each\n"
    "                   in UTF-8: the page, the item (e.g. \"lm 4 value 2\"), the\n"
    "                   error and the recommendation, separated by TABs. A text\n"
    "                   that ends at a NUL byte is read only up to it, by the\n"
    "                   configurator and the panel alike; a line before the rules\n"
    "                   then tells so: \"Текст\", \"offset N\", \"the text ends at a\n"
    "                   NUL byte at offset N; the rest is not read\" and a\n"
    "                   recommendation, N counting the file's bytes from 0 (the\n"
    "                   deciphered text's for an enciphered file). Exits 1 when a\n"
    "                   rule is broken or the text ends at a NUL byte, else 0.\n"
    "  sheet [--key KEY] FILE -o OUT.pdf\n"
    "                   Open FILE as normalize does and write its configuration\n"
    "                   sheet, the record the configurator prints, to OUT.pdf as\n"
    "                   A4 pages with searchable text. The identifier is shown\n"
    "                   grouped (0000-0000-0000) and the print date is today's.\n"
    "                   No display is needed: the tool draws offscreen unless\n"
    "                   QT_QPA_PLATFORM names another Qt platform.\n"
    "  --help           Show this text.\n"
    "\n"
    "Options:\n"
    "  --key KEY        The key of an enciphered file, in the terminal's encoding\n"
    "                   (UTF-8); every character must exist in Windows-1251. Blanks\n"
    "                   around it are dropped. The tool never asks for a key. A\n"
    "                   plain file is read without a key; --key is then ignored.\n"
    "  -o OUT           The file the sheet command writes (replaced if it exists).\n"
    "\n"
    "Exit codes: 0 success; 1 (check) a rule is broken or the text ends at a NUL\n"
    "byte; 2 usage error; 3 the file cannot be read or is not a regular file (a\n"
    "folder, FIFO, socket or device), or (sheet) OUT cannot be written;\n"
    "4 an enciphered file without the signature line; 5 an enciphered file of a\n"
    "wrong size, or a plain file over 1048576 bytes; 6 an enciphered file without\n"
    "--key, with a wrong key, or damaged.\n"
    "Errors are written to standard error in UTF-8.\n";

int RunNormalize(const Invocation& invocation, std::ostream& out, std::ostream& err) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.file, invocation.key, opened, err); code != ExitOk) return code;
  out << WriteConfigText(opened.config);
  return ExitOk;
}

int RunInfo(const Invocation& invocation, std::ostream& out, std::ostream& err) {
  if (IsCryptoFileName(invocation.file)) {
    const platform::FileRead read = platform::ReadFileStart(invocation.file, CryptoHeaderReadLimit);
    if (const int code = ExitOfRead(invocation.file, read.status, err); code != ExitOk) return code;
    const CryptoHeader header = ReadCryptoHeader(read.bytes);
    out << Cp1251ToUtf8(header.deviceName) << '\t' << header.identifier << '\n';
    return ExitOk;
  }
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.file, {}, opened, err); code != ExitOk) return code;
  out << Cp1251ToUtf8(opened.config.Text(R_oa, 0, 1)) << '\t' << FormatIdentifier(opened.config.Text(R_gi, 0, 1))
      << '\n';
  return ExitOk;
}

int RunCheck(const Invocation& invocation, std::ostream& out, std::ostream& err) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.file, invocation.key, opened, err); code != ExitOk) return code;
  // The text cut short at a NUL byte comes first: the rules below judge only what was read.
  if (const auto offset = opened.endingNul)
    out << "Текст\toffset " << *offset << "\tthe text ends at a NUL byte at offset " << *offset
        << "; the rest is not read\tthe panel stops there too: remove the NUL byte or check the source of the file\n";
  const std::vector<BrokenRule> broken = ListBrokenRules(opened.config);
  for (const BrokenRule& rule : broken)
    out << Cp1251ToUtf8(rule.page) << '\t' << rule.item << '\t' << Cp1251ToUtf8(rule.error) << '\t'
        << Cp1251ToUtf8(rule.recommendation) << '\n';
  return broken.empty() && !opened.endingNul ? ExitOk : ExitRulesBroken;
}

struct Command {
  std::string_view name;
  bool takesKey;
  bool writesFile;  // needs -o OUT
  int (*run)(const Invocation&, std::ostream& out, std::ostream& err);
};

constexpr Command kCommands[] = {
    {"normalize", true, false, RunNormalize},
    {"info", false, false, RunInfo},
    {"check", true, false, RunCheck},
    {"sheet", true, true, RunSheet},
};

// The command and its arguments, or the reason they do not fit.
struct Parsed {
  const Command* command = nullptr;
  Invocation invocation;
  std::string error;
};

Parsed ParseArgs(const std::vector<std::string>& args) {
  Parsed parsed;
  for (const Command& command : kCommands)
    if (!args.empty() && args[0] == command.name) parsed.command = &command;
  if (parsed.command == nullptr) {
    parsed.error = args.empty() ? "no command given" : "unknown command '" + args[0] + "'";
    return parsed;
  }
  bool haveKey = false;
  bool haveFile = false;
  bool haveOutput = false;
  for (std::size_t i = 1; i < args.size() && parsed.error.empty(); ++i) {
    if (args[i] == "--key" && parsed.command->takesKey) {
      if (haveKey || i + 1 == args.size()) {
        parsed.error = haveKey ? "--key given twice" : "--key needs a value";
        break;
      }
      // The key itself never goes into a message.
      const auto key = Utf8ToCp1251(args[++i]);
      if (!key) parsed.error = "the key has a character without a Windows-1251 code";
      parsed.invocation.key = key.value_or(std::string{});
      haveKey = true;
    } else if (args[i] == "-o" && parsed.command->writesFile) {
      if (haveOutput || i + 1 == args.size()) {
        parsed.error = haveOutput ? "-o given twice" : "-o needs a file name";
        break;
      }
      parsed.invocation.output = args[++i];
      haveOutput = true;
    } else if (args[i].starts_with("--") || haveFile) {
      parsed.error = "unexpected argument '" + args[i] + "'";
    } else {
      parsed.invocation.file = args[i];
      haveFile = true;
    }
  }
  if (parsed.error.empty() && !haveFile) parsed.error = "no file given";
  if (parsed.error.empty() && parsed.command->writesFile && !haveOutput) parsed.error = "no output file given (-o OUT)";
  return parsed;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return ExitOk;
  }
  const Parsed parsed = ParseArgs(args);
  if (!parsed.error.empty()) {
    err << "zhelvincfg-cli: " << parsed.error << "\n\n" << kUsage;
    return ExitUsage;
  }
  const int code = parsed.command->run(parsed.invocation, out, err);
  out.flush();
  return code;
}

}  // namespace zhelvin::cli
