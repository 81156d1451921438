#include "cli/Cli.h"

#include <sstream>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/DiffCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/Invocation.h"
#include "cli/KeySource.h"
#include "cli/OpenConfig.h"
#include "cli/OutputFile.h"
#include "cli/SheetCommand.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "format/FileRead.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {

namespace {

constexpr const char* kUsage =
    "Usage: zhelvincfg-cli COMMAND [KEY OPTIONS] FILE [-o OUT]\n"
    "       zhelvincfg-cli diff [KEY OPTIONS] FILE_A FILE_B\n"
    "       zhelvincfg-cli history [--panel ID]\n"
    "\n"
    "FILE is a plain configuration text (.ini, .gsm or any other name) or, when\n"
    "its name ends in \".cry\" (in any case), an enciphered configuration that is\n"
    "opened with KEY. \"-\" reads a plain text from standard input. Only regular\n"
    "files are read (links followed); diff alone takes a folder, as the\n"
    "config.ini in it. A plain FILE of more than 1048576 bytes (1 MiB) is\n"
    "refused: a real configuration has under 10 KB. A text that ends at a NUL\n"
    "byte is read only up to it, as the configurator and the panel read it;\n"
    "normalize, sheet and diff then say so on standard error and go on.\n"
    "\n"
    "Commands:\n"
    "  normalize [--key KEY] FILE [-o OUT]\n"
    "                   Read FILE as the configurator opens it (factory defaults,\n"
    "                   then every command the file holds) and write what saving\n"
    "                   it from the window with no edit writes: Windows-1251 bytes,\n"
    "                   CR LF after every line. Station and own addresses and\n"
    "                   access points are stored with commas, the identifier and\n"
    "                   the key parts as upper-case digits of their full width,\n"
    "                   GPRS (sm) as 1 or 0, the ban on arming without GPRS (ci)\n"
    "                   only while GPRS is on, phones called with a connection\n"
    "                   (dn) only in the message sets the data mode (ds) allows\n"
    "                   (others become set 1), and the dialling phones in the\n"
    "                   order of the GSM page, so the output reads back as the\n"
    "                   same configuration and normalize of it is itself. An\n"
    "                   enciphered file whose text holds no file key (ks 1) gets\n"
    "                   KEY as both file keys, as in the window. Writes to OUT\n"
    "                   instead of standard output.\n"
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
    "  diff [--key KEY] FILE_A FILE_B\n"
    "                   Open both files as normalize does (with the same key) and\n"
    "                   print every setting in which the configurations, as saved,\n"
    "                   differ, one line each in UTF-8: the page, the item (as\n"
    "                   check names it), the line of FILE_A and the line of\n"
    "                   FILE_B, separated by TABs; file keys show as asterisks.\n"
    "                   Exits 0 when they are the same configuration, 1 when they\n"
    "                   differ. A FILE that is a folder stands for the config.ini\n"
    "                   in it: the folder of a history entry, as history prints\n"
    "                   it, for the configuration that was on the panel's disk\n"
    "                   before that write; the configuration written then is the\n"
    "                   entry's written.ini.\n"
    "  history [--panel ID]\n"
    "                   List the device writes kept in the history (the folder\n"
    "                   zhelvincfg/history in $XDG_DATA_HOME, by default\n"
    "                   ~/.local/share), newest first, one line each in UTF-8,\n"
    "                   separated by TABs: the time of the write (the entry's\n"
    "                   name, YYYY-MM-DD_HH-MM-SS), the panel (the identifier of\n"
    "                   the configuration that was on the disk as twelve digits,\n"
    "                   or \"unknown\"), the alias and the identifier of that\n"
    "                   configuration, the alias and the identifier of the one\n"
    "                   written, the number of settings in which they differ (the\n"
    "                   lines diff prints), and the entry's folder. --panel ID\n"
    "                   lists that panel's entries only: ID as the panel field\n"
    "                   shows it or the identifier as info prints it\n"
    "                   (0000-0000-A17B), letter case ignored. An empty or\n"
    "                   missing history lists nothing and exits 0.\n"
    "  --help           Show this text; COMMAND --help shows the command's options.\n"
    "  --version        Show the tool's version.\n"
    "\n"
    "Key options (--key or --key-file; with neither, ZHELVINCFG_KEY):\n"
    "  --key KEY, --key=KEY\n"
    "                   The key of an enciphered file, in the terminal's encoding\n"
    "                   (UTF-8); every character must exist in Windows-1251. Blanks\n"
    "                   around it are dropped. The tool never asks for a key. A\n"
    "                   plain file is read without a key; the key is then ignored.\n"
    "                   Other users can see a key on the command line: prefer\n"
    "  --key-file FILE  the first line of FILE, a regular file (\"-\": standard\n"
    "                   input), of at most 4096 bytes, or\n"
    "  ZHELVINCFG_KEY   the environment variable, used when neither option is given.\n"
    "  -o OUT           The file normalize or sheet writes, new or replaced whole:\n"
    "                   the output goes into a temporary file beside OUT that then\n"
    "                   takes its place, so a failed write leaves OUT as it was.\n"
    "                   An OUT that is a folder, FIFO, socket, device, dangling\n"
    "                   link or write-protected file, or in a folder that cannot\n"
    "                   be written, is refused with exit code 7 before any work.\n"
    "  --               Everything after it is a FILE, even when it starts with \"-\".\n"
    "\n"
    "An option without its value (\"--key=\", an empty OUT), \"-\" as both files\n"
    "of diff and a --panel ID that is no identifier are usage errors.\n"
    "\n"
    "Exit codes: 0 success; 1 (check) a rule is broken or the text ends at a NUL\n"
    "byte, (diff) the configurations differ; 2 usage error; 3 a file (or the key\n"
    "file) cannot be read or is not a regular file (a folder, FIFO, socket or\n"
    "device), or a folder of the history cannot be read; 4 an enciphered file\n"
    "without the signature line; 5 an enciphered file of a wrong size, or a\n"
    "plain file over 1048576 bytes; 6 an enciphered file without a key, with a\n"
    "wrong key, or damaged; 7 the output cannot be written: standard output (a\n"
    "full disk, a closed pipe) or OUT (not a regular file, write-protected, a\n"
    "full disk, a file-size limit), OUT then left as it\n"
    "was. A key file that is not a regular file or has a longer first line than\n"
    "4096 bytes exits 3.\n"
    "Errors are written to standard error in UTF-8.\n";

int RunNormalize(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, console.err);
      code != ExitOk)
    return code;
  ReportEndingNul(invocation.files[0], opened, console.err);
  NormaliseAsSaved(opened.config);
  out << WriteConfigText(opened.config);
  return ExitOk;
}

int RunInfo(const Invocation& invocation, const Console& console, std::ostream& out) {
  const std::string& file = invocation.files[0];
  if (IsCryptoFileName(file)) {
    const FileRead read = ReadFileStart(file, CryptoHeaderReadLimit);
    if (const int code = ExitOfRead(file, read.status, console.err); code != ExitOk) return code;
    const CryptoHeader header = ReadCryptoHeader(read.bytes);
    out << Cp1251ToUtf8(header.deviceName) << '\t' << header.identifier << '\n';
    return ExitOk;
  }
  OpenedConfig opened;
  if (const int code = OpenConfigFile(file, {}, console.in, opened, console.err); code != ExitOk) return code;
  out << Cp1251ToUtf8(opened.config.Text(R_oa, 0, 1)) << '\t' << FormatIdentifier(opened.config.Text(R_gi, 0, 1))
      << '\n';
  return ExitOk;
}

int RunCheck(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, console.err);
      code != ExitOk)
    return code;
  // The text cut short at a NUL byte comes first: the rules below judge only what was read.
  if (const auto offset = opened.endingNul)
    out << "Текст\toffset " << *offset << '\t' << EndingNulText(*offset) << '\t' << EndingNulAdvice << '\n';
  const std::vector<BrokenRule> broken = ListBrokenRules(opened.config);
  for (const BrokenRule& rule : broken)
    out << Cp1251ToUtf8(rule.page) << '\t' << rule.item << '\t' << Cp1251ToUtf8(rule.error) << '\t'
        << Cp1251ToUtf8(rule.recommendation) << '\n';
  return broken.empty() && !opened.endingNul ? ExitOk : ExitRulesBroken;
}

using CommandRun = int (*)(const Invocation&, const Console&, std::ostream& out);

CommandRun RunOf(std::string_view command) {
  if (command == "normalize") return RunNormalize;
  if (command == "info") return RunInfo;
  if (command == "check") return RunCheck;
  if (command == "sheet") return RunSheet;
  if (command == "history") return RunHistory;
  return RunDiff;
}

// Writes the command's output to OUT, or to standard output; a write that
// fails (a full disk, a closed pipe) is an error of its own.
int Deliver(const std::string& text, const std::string& output, int code, const Console& console) {
  if (output.empty()) {
    console.out << text;
    console.out.flush();
    if (console.out) return code;
    console.err << "zhelvincfg-cli: cannot write standard output\n";
    return ExitUnwritable;
  }
  if (code != ExitOk) return code;
  return WriteOutputFile(output, text, console.err);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const Console& console) {
  const Arguments arguments = ParseArguments(args);
  if (!arguments.error.empty()) {
    console.err << "zhelvincfg-cli: " << arguments.error << "\n\n" << kUsage;
    return ExitUsage;
  }
  std::string help;
  switch (arguments.request) {
    case Arguments::Usage: help = kUsage; break;
    case Arguments::CommandHelp: help = arguments.help; break;
    case Arguments::Version: help = "zhelvincfg-cli " ZHELVIN_VERSION "\n"; break;
    case Arguments::Run: break;
  }
  if (arguments.request != Arguments::Run) return Deliver(help, {}, ExitOk, console);

  Invocation invocation{arguments.files, {}, arguments.output, arguments.panel};
  // An OUT that is no regular file, or write-protected, is refused before any work.
  if (!invocation.output.empty())
    if (const int code = CheckOutputFile(invocation.output, console.err); code != ExitOk) return code;
  if (const int code = ResolveKey(arguments, console, invocation.key); code != ExitOk) return code;
  // The sheet writes its PDF itself; the other commands' output goes through Deliver.
  std::ostringstream text;
  const int code = RunOf(arguments.command->name)(invocation, console, text);
  return Deliver(text.str(), arguments.command->needsOutput ? std::string{} : invocation.output, code, console);
}

}  // namespace zhelvin::cli
