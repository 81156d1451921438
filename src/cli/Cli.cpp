#include "cli/Cli.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Invocation.h"
#include "cli/KeySource.h"
#include "cli/OutputFile.h"
#include "cli/Translate.h"
#include "format/FileEditLock.h"

namespace zhelvin::cli {

namespace {

// Writes the command's output to OUT, or to standard output; a write that
// fails (a full disk) is an error of its own. A reader that has gone wants no
// more of it, and is told nothing.
int Deliver(const std::string& text, const std::string& output, int code, const Console& console) {
  if (output.empty()) {
    errno = 0;
    console.out << text;
    console.out.flush();
    if (console.out) return code;
    if (errno == EPIPE) return ExitClosedPipe;
    console.err << "zhelvincfg-cli: " << Tr("cannot write standard output") << "\n";
    return ExitUnwritable;
  }
  if (code != ExitOk) return code;
  return WriteOutputFile(output, text, console.err);
}

// A usage error is one line, then where to read how the command is called.
int UsageError(const std::string& message, const Command* command, const Console& console) {
  if (!message.empty()) console.err << "zhelvincfg-cli: " << message << '\n';
  console.err << (command ? Fill(Tr("Try 'zhelvincfg-cli %1 --help'."), {command->name}) : Tr("Try 'zhelvincfg-cli -h'."))
              << '\n';
  return ExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const Console& console) {
  const Arguments arguments = ParseArguments(args);
  if (!arguments.error.empty()) return UsageError(arguments.error, arguments.command, console);
  std::string help;
  switch (arguments.request) {
    case Arguments::Usage: help = UsageText(); break;
    case Arguments::ShortUsage: help = ShortUsageText(); break;
    case Arguments::CommandHelp: help = arguments.help; break;
    case Arguments::Version: help = "zhelvincfg-cli " ZHELVIN_VERSION "\n"; break;
    case Arguments::Run: break;
  }
  if (arguments.request != Arguments::Run) return Deliver(help, {}, ExitOk, console);

  Invocation invocation{arguments.files, {},
                        arguments.output, arguments.panel,
                        arguments.recursive, arguments.null, arguments.format,
                        arguments.checkOnly, arguments.operands,
                        arguments.noCheck, arguments.csv,
                        arguments.force, arguments.showSecrets};
  // An OUT that is no regular file, or write-protected, is refused before any work.
  if (!invocation.output.empty() && invocation.output != StandardOutput && !arguments.command->outputIsFolder)
    if (const int code = CheckOutputFile(invocation.output, console.err); code != ExitOk) return code;
  if (const int code = ResolveKey(arguments, console, invocation.key); code != ExitOk) return code;
  // FILE edited in place (-i) is read, changed and written again: another
  // such edit of it waits meanwhile, or one would write over the other's change.
  std::optional<FileEditLock> editLock;
  if (arguments.inPlace) {
    editLock.emplace(invocation.output);
    if (editLock->Status() == FileEditLockStatus::Unlockable) {
      console.err << "zhelvincfg-cli: " << Fill(Tr("cannot lock file '%1' to edit it in place"), {invocation.output})
                  << ": " << std::strerror(editLock->Error()) << '\n';
      return ExitUnwritable;
    }
  }
  // The sheet writes its PDF itself (to the stream under "-o -"); the other commands' output goes through Deliver.
  std::ostringstream text;
  const int code = arguments.command->run(invocation, console, text);
  // The command has said what of its arguments it refuses.
  if (code == ExitUsage) return UsageError({}, arguments.command, console);
  const bool toStandardOutput = arguments.command->needsOutput || invocation.output == StandardOutput;
  return Deliver(text.str(), toStandardOutput ? std::string{} : invocation.output, code, console);
}

}  // namespace zhelvin::cli
