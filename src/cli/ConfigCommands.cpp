// zhelvincfg-cli normalize, info and check: configuration files read over the core.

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
#include "format/CryptoContainer.h"
#include "format/FileRead.h"
#include "format/TextHelpers.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {

namespace {

using Json = nlohmann::ordered_json;

// The device name and the identifier, as the window's file list shows them:
// from an enciphered file's clear header (no key needed), once the file has
// a container's form, else from the configuration as read.
FileFindings ExamineInfo(const std::string& file, const Invocation&, const Console& console) {
  FileFindings findings;
  std::string name;
  std::string identifier;
  if (IsEncipheredFileName(file)) {
    const FileRead read = ReadFileStart(file, CryptoReadLimit);
    if ((findings.code = ExitOfRead(file, read.status, read.error, console.err)) != ExitOk) return findings;
    if ((findings.code = ExitOfContainerForm(file, read.bytes, console.err)) != ExitOk) return findings;
    CryptoHeader header = ReadCryptoHeader(read.bytes);
    name = std::move(header.deviceName);
    identifier = std::move(header.identifier);
  } else {
    OpenedConfig opened;
    if ((findings.code = OpenConfigFile(file, {}, console.in, opened, console.err)) != ExitOk) return findings;
    // The list shows the configuration as read, not in its saved form.
    name = opened.document.Config().Text(R_oa, 0, 1);
    identifier = FormatIdentifier(opened.document.Config().Text(R_gi, 0, 1));
  }
  // The header pads the name with blanks to its full width; the list shows it without them.
  name = Cp1251ToUtf8(TrimBlanks(name));
  findings.text = name + '\t' + identifier + '\n';
  findings.json = {{"name", name}, {"identifier", identifier}};
  findings.fields = {std::move(name), std::move(identifier)};
  return findings;
}

// The lines of the file its configuration does not carry as written, each a
// warning: the page, "line N", why, and what saving writes instead.
Json ListLinesNotTaken(const OpenedConfig& opened, std::string& text) {
  Json warnings = Json::array();
  for (const ConfigDifference& line : LinesNotTaken(opened.notes, 1, opened.document.Config())) {
    const std::string page = Cp1251ToUtf8(line.page);
    const std::string reason = Cp1251ToUtf8(ReadNoteReason(line.kind));
    const std::string own = Cp1251ToUtf8(line.before);
    const std::string written = Cp1251ToUtf8(line.after);
    const std::string instead = line.item.empty() ? Fill(Tr("the line \"%1\" is not saved"), {own})
                                                  : Fill(Tr("the line \"%1\" is saved as \"%2\""), {own, written});
    text += page + '\t' + Fill(Tr("line %1"), {std::to_string(line.line)}) + '\t' + reason + '\t' + instead + '\n';
    warnings.push_back({{"page", page},
                        {"line", line.line},
                        {"item", line.item},
                        {"text", own},
                        {"reason", ReadNoteWord(line.kind)},
                        {"saved", line.item.empty() ? Json() : Json(written)}});
  }
  return warnings;
}

// Every broken rule, after a line for a text cut short at a NUL byte and the
// warnings of lines not carried as written: the rules judge only what was read.
FileFindings ExamineRules(const std::string& file, const Invocation& invocation, const Console& console) {
  FileFindings findings;
  OpenedConfig opened;
  if ((findings.code = OpenConfigFile(file, invocation.key, console.in, opened, console.err)) != ExitOk)
    return findings;
  Json rules = Json::array();
  if (const auto offset = opened.endingNul)
    findings.text += std::string("Текст\t") + Fill(Tr("offset %1"), {std::to_string(*offset)}) + '\t' +
                     EndingNulText(*offset) + '\t' + Tr(EndingNulAdvice) + '\n';
  Json warnings = ListLinesNotTaken(opened, findings.text);
  const std::vector<BrokenRule> broken = ListBrokenRules(opened.document.SavedForm());
  for (const BrokenRule& rule : broken) {
    const std::string page = Cp1251ToUtf8(rule.page);
    const std::string error = Cp1251ToUtf8(rule.error);
    const std::string recommendation = Cp1251ToUtf8(rule.recommendation);
    findings.text += page + '\t' + rule.item + '\t' + error + '\t' + recommendation + '\n';
    rules.push_back({{"page", page}, {"item", rule.item}, {"error", error}, {"recommendation", recommendation}});
  }
  const std::size_t errors = broken.size() + (opened.endingNul ? 1 : 0);
  findings.code = errors != 0 ? ExitRulesBroken : warnings.empty() ? ExitOk : ExitWarnings;
  findings.fields = {std::to_string(errors + warnings.size())};
  findings.json = {{"nul_offset", opened.endingNul ? Json(*opened.endingNul) : Json()},
                   {"warnings", std::move(warnings)},
                   {"rules", std::move(rules)}};
  return findings;
}

// Whether the text read is already what normalize writes of it.
FileFindings ExamineSavedForm(const std::string& file, const Invocation& invocation, const Console& console) {
  FileFindings findings;
  OpenedConfig opened;
  if ((findings.code = OpenConfigFile(file, invocation.key, console.in, opened, console.err)) != ExitOk)
    return findings;
  ReportEndingNul(file, opened, console.err);
  findings.code = opened.document.TextToSave() == opened.text ? ExitOk : ExitRulesBroken;
  return findings;
}

const FileExamination Info{.examine = ExamineInfo, .words = {"ok", "ok"}, .jsonFields = {"name", "identifier"}};
const FileExamination Rules{
    .examine = ExamineRules, .words = {"ok", "broken"}, .jsonFields = {"nul_offset", "warnings", "rules"}};
const FileExamination SavedForm{
    .examine = ExamineSavedForm, .words = {"ok", "differs"}, .jsonFields = {}, .alwaysListed = true};

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunNormalize, RunInfo, RunCheck;

// Writes the configuration of the file as saving it from the window with no
// edit writes; with --check, writes nothing and tells of each file whether
// it is already so (ok) or not (differs, ExitRulesBroken).
int RunNormalize(const Invocation& invocation, const Console& console, std::ostream& out) {
  if (invocation.checkOnly) return ExamineEach(invocation, console, out, SavedForm);
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, console.err);
      code != ExitOk)
    return code;
  ReportEndingNul(invocation.files[0], opened, console.err);
  out << opened.document.TextToSave();
  return ExitOk;
}

// Prints the device name and the identifier of each file, from an enciphered
// file's clear header; the name without its padding blanks.
int RunInfo(const Invocation& invocation, const Console& console, std::ostream& out) {
  return ExamineEach(invocation, console, out, Info);
}

// Lists every broken rule (and a text cut short at a NUL byte) of each file,
// ExitRulesBroken when any; else ExitWarnings when lines of the file are not
// carried as written, listed as warnings before the rules.
int RunCheck(const Invocation& invocation, const Console& console, std::ostream& out) {
  return ExamineEach(invocation, console, out, Rules);
}

}  // namespace zhelvin::cli
