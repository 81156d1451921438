// zhelvincfg-cli diff: the settings in which two configurations differ.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/EachFile.h"
#include "cli/OpenConfig.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/ConfigDiff.h"
#include "format/PathText.h"
#include "format/WriteHistory.h"

namespace zhelvin::cli {

namespace {

// A folder stands for the config.ini in it: a history entry's folder for the
// configuration that was on the panel's disk before that write (a panel's
// disk itself, for what is on it now).
std::string ConfigFileOf(const std::string& file) {
  std::error_code error;
  if (file == StandardInput || !std::filesystem::is_directory(PathOfText(file), error)) return file;
  return TextOfPath(PathOfText(file) / HistoryOldConfig);
}

// The item field of the text form: the item, or for a line not taken as
// written its number, its file and why.
std::string ItemText(const Invocation& invocation, const ConfigDifference& difference) {
  if (difference.text == 0) return difference.item;
  return Fill(Tr("line %1 of %2: %3"), {std::to_string(difference.line), invocation.files[difference.text - 1],
                                        Cp1251ToUtf8(ReadNoteReason(difference.kind))});
}

void WriteText(const Invocation& invocation, const std::vector<ConfigDifference>& differences, std::ostream& out) {
  for (const ConfigDifference& difference : differences)
    out << Cp1251ToUtf8(difference.page) << '\t' << ItemText(invocation, difference) << '\t'
        << Cp1251ToUtf8(difference.before) << '\t' << Cp1251ToUtf8(difference.after) << '\n';
}

// One object for the comparison; "differences" is null when a file was not read.
void WriteJson(const Invocation& invocation, int code, const std::vector<ConfigDifference>& differences,
               std::ostream& out) {
  using Json = nlohmann::ordered_json;
  Json listed = Json::array();
  for (const ConfigDifference& difference : differences) {
    Json& shown = listed.emplace_back(Json{{"page", Cp1251ToUtf8(difference.page)},
                                           {"item", difference.item},
                                           {"a", Cp1251ToUtf8(difference.before)},
                                           {"b", Cp1251ToUtf8(difference.after)}});
    if (difference.text == 0) continue;
    shown["file"] = difference.text == 1 ? "a" : "b";
    shown["line"] = difference.line;
    shown["reason"] = ReadNoteWord(difference.kind);
  }
  const bool compared = code == ExitOk || code == ExitRulesBroken;
  WriteJsonLine({{"a", invocation.files[0]},
                 {"b", invocation.files[1]},
                 {"status", StatusOf(code, {"same", "differs"})},
                 {"exit", code},
                 {"differences", compared ? listed : Json()}},
                out);
}

// Opens both files; ExitOk, or the code of the first that fails.
int OpenBoth(const Invocation& invocation, const Console& console, OpenedConfig (&opened)[2]) {
  for (int i = 0; i < 2; ++i) {
    const std::string file = ConfigFileOf(invocation.files[i]);
    if (const int code = OpenConfigFile(file, invocation.key, console.in, opened[i], console.err); code != ExitOk)
      return code;
    ReportEndingNul(file, opened[i], console.err);
  }
  return ExitOk;
}

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunDiff;

// Opens both files as the other commands do (with the same key), brings both
// to the form the configurator saves, and compares them row by row and
// instance by instance. Every differing setting gives a line in UTF-8: the
// page caption, the item ("lm 4 value 2"), the line of the first file and
// the line of the second, separated by TABs; the values the pages mask are
// shown as asterisks unless --show-secrets. Before them, every line of either
// file that its configuration does not carry as written, with "line N of
// FILE: why" as its item, the line as it stands on its file's side and on the
// other what the other file's configuration writes there. ExitOk when
// nothing is listed, else ExitRulesBroken (1). Under --format json, one
// object on one line instead: both files, the status, the exit code and the
// differences, a line not carried with its "file" ("a" or "b"), "line" and
// "reason".
// A file that is a folder stands for the config.ini in it, so that a history
// entry's folder, as history prints it, is the configuration that was on the
// panel's disk before that write.
int RunDiff(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened[2];
  int code = OpenBoth(invocation, console, opened);
  std::vector<ConfigDifference> differences;
  if (code == ExitOk) {
    const Secrets secrets = invocation.showSecrets ? Secrets::Shown : Secrets::Masked;
    for (int i = 0; i < 2; ++i)
      for (ConfigDifference& line : LinesNotTaken(opened[i].notes, i + 1, opened[1 - i].document.Config(), secrets))
        differences.push_back(std::move(line));
    for (ConfigDifference& item : CompareAsSaved(opened[0].document.Config(), opened[1].document.Config(), secrets))
      differences.push_back(std::move(item));
    code = differences.empty() ? ExitOk : ExitRulesBroken;
  }
  if (invocation.format == OutputFormat::Json)
    WriteJson(invocation, code, differences, out);
  else
    WriteText(invocation, differences, out);
  return code;
}

}  // namespace zhelvin::cli
