#pragma once
// What the tool was asked to do, once its arguments are parsed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::cli {

enum class OutputFormat { Text, Json };

struct Invocation {
  std::vector<std::string> files;    // "-" stands for standard input
  std::string key;                   // Windows-1251; empty when none was given
  std::string output;                // -o OUT; empty for standard output
  std::optional<std::string> panel;  // history --panel ID, as typed
  bool recursive = false;            // -r: folders among the files are walked with their subfolders
  bool null = false;                 // -0: a NUL byte, not a TAB, after the FILE of the line per file
  OutputFormat format = OutputFormat::Text;  // --format
  bool checkOnly = false;            // normalize --check: report, write nothing
  std::vector<std::string> operands;  // get ITEM..., set ITEM=VALUE..., as typed (UTF-8)
  bool noCheck = false;               // --no-check
  std::string csv;                    // template --csv SITES.csv; "-" for standard input
  bool force = false;                 // template --force: replace files already there
  bool showSecrets = false;           // diff --show-secrets
};

// The OUT that stands for standard output: "-o -".
inline constexpr std::string_view StandardOutput = "-";

}  // namespace zhelvin::cli
