#include "cli/EachFile.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "cli/FileWalk.h"
#include "cli/Translate.h"

namespace zhelvin::cli {

namespace {

// The status of a file not read, by exit code.
constexpr std::array<std::pair<int, std::string_view>, 4> FailureStatus = {
    {{ExitUnreadable, "unreadable"}, {ExitSignature, "signature"}, {ExitSize, "size"}, {ExitKey, "key"}}};

FileFindings UnlistedFolder(const std::string& folder, std::ostream& err) {
  err << "zhelvincfg-cli: " << Tr("cannot list folder") << " '" << folder << "'\n";
  FileFindings findings;
  findings.code = ExitUnreadable;
  return findings;
}

void WriteLine(const std::string& file, const FileFindings& findings, const StatusWords& words, std::ostream& out) {
  out << file << '\t' << StatusOf(findings.code, words);
  for (const std::string& field : findings.fields) out << '\t' << field;
  out << '\n';
}

void WriteJson(const std::string& file, const FileFindings& findings, const FileExamination& examination,
               std::ostream& out) {
  nlohmann::ordered_json object = {
      {"file", file}, {"status", StatusOf(findings.code, examination.words)}, {"exit", findings.code}};
  for (const std::string_view name : examination.jsonFields) {
    const auto found = findings.json.find(name);
    object[std::string(name)] = found == findings.json.end() ? nlohmann::ordered_json() : *found;
  }
  WriteJsonLine(object, out);
}

}  // namespace

std::string_view StatusOf(int code, const StatusWords& words) {
  if (code == ExitOk) return words.ok;
  if (code == ExitRulesBroken) return words.finding;
  const auto failure = std::find_if(FailureStatus.begin(), FailureStatus.end(),
                                    [code](const auto& status) { return status.first == code; });
  return failure == FailureStatus.end() ? "error" : failure->second;
}

int ExamineEach(const Invocation& invocation, const Console& console, std::ostream& out,
                const FileExamination& examination) {
  const bool listed = examination.alwaysListed || invocation.files.size() > 1 || NamesAFolder(invocation.files);
  int worst = ExitOk;
  for (const WalkedFile& file : WalkFiles(invocation.files, invocation.recursive)) {
    const FileFindings findings = file.unlistedFolder ? UnlistedFolder(file.path, console.err)
                                                      : examination.examine(file.path, invocation, console);
    worst = std::max(worst, findings.code);
    if (invocation.format == OutputFormat::Json)
      WriteJson(file.path, findings, examination, out);
    else if (listed)
      WriteLine(file.path, findings, examination.words, out);
    else
      out << findings.text;
  }
  return worst;
}

void WriteJsonLine(const nlohmann::ordered_json& object, std::ostream& out) {
  out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace zhelvin::cli
