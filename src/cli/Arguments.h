#pragma once
// The tool's command line: the command, its files and options.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// The arguments as given; the key as typed (UTF-8), not yet checked.
struct Arguments {
  enum Request { Run, Usage, ShortUsage, CommandHelp, Version };
  Request request = Run;
  const Command* command = nullptr;
  std::vector<std::string> files;
  std::optional<std::string> key;      // --key KEY
  std::optional<std::string> keyFile;  // --key-file FILE
  std::string output;                  // -o OUT
  std::optional<std::string> panel;    // --panel ID, as typed
  std::vector<std::string> operands;   // the ITEMs or ITEM=VALUEs after FILE
  bool inPlace = false;                // -i: output is FILE itself
  bool noCheck = false;                // --no-check
  std::string csv;                     // --csv SITES.csv
  bool force = false;                  // --force
  bool recursive = false;              // -r, --recursive
  bool null = false;                   // -0, --null
  OutputFormat format = OutputFormat::Text;  // --format text|json
  bool checkOnly = false;              // --check
  bool showSecrets = false;            // --show-secrets
  std::string help;                    // the command's help, for CommandHelp
  std::string error;                   // why the arguments do not fit; empty when they do
};

// Accepts "--key KEY" and "--key=KEY" alike, "--" before a FILE that starts
// with "-", "-" as a FILE (standard input) and "-o -" (standard output).
Arguments ParseArguments(const std::vector<std::string>& args);

}  // namespace zhelvin::cli
