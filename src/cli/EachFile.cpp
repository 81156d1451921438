#include "cli/EachFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ostream>
#include <sstream>
#include <thread>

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

void WriteLine(const std::string& file, const FileFindings& findings, const StatusWords& words, bool null,
               std::ostream& out) {
  out << file << (null ? '\0' : '\t') << StatusOf(findings.code, words);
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

// One file's findings and what it had to say on standard error.
struct Examined {
  FileFindings findings;
  std::string errors;
};

// The file's messages go to errors, emptied first: one stream serves all the files of a thread.
Examined ExamineOne(const WalkedFile& file, const Invocation& invocation, const Console& console,
                    const FileExamination& examination, std::ostringstream& errors) {
  errors.str({});
  const Console own{console.in, console.out, errors, console.environmentKey};
  Examined examined;
  examined.findings = file.unlistedFolder ? UnlistedFolder(file.path, errors)
                                          : examination.examine(file.path, invocation, own);
  examined.errors = errors.str();
  return examined;
}

// Examines the files on every processor the machine has: the files are
// independent, each read into a configuration of its own. The findings come
// back in the files' order, so the output is the same however many run.
std::vector<Examined> ExamineAll(const std::vector<WalkedFile>& files, const Invocation& invocation,
                                 const Console& console, const FileExamination& examination) {
  std::vector<Examined> examined(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    std::ostringstream errors;
    for (std::size_t i = next++; i < files.size(); i = next++)
      examined[i] = ExamineOne(files[i], invocation, console, examination, errors);
  };
  const std::size_t workers =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(files.size(), 1));
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
  }  // every helper has finished its last file here
  return examined;
}

}  // namespace

std::string_view StatusOf(int code, const StatusWords& words) {
  if (code == ExitOk) return words.ok;
  if (code == ExitRulesBroken) return words.finding;
  if (code == ExitWarnings) return "warnings";
  const auto failure = std::find_if(FailureStatus.begin(), FailureStatus.end(),
                                    [code](const auto& status) { return status.first == code; });
  return failure == FailureStatus.end() ? "error" : failure->second;
}

int ExamineEach(const Invocation& invocation, const Console& console, std::ostream& out,
                const FileExamination& examination) {
  const bool listed = examination.alwaysListed || invocation.files.size() > 1 || NamesAFolder(invocation.files);
  const std::vector<WalkedFile> files = WalkFiles(invocation.files, invocation.recursive);
  const std::vector<Examined> examined = ExamineAll(files, invocation, console, examination);
  int worst = ExitOk;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i].path;
    const FileFindings& findings = examined[i].findings;
    console.err << examined[i].errors;
    if (MoreSevere(findings.code, worst)) worst = findings.code;
    if (invocation.format == OutputFormat::Json)
      WriteJson(file, findings, examination, out);
    else if (listed)
      WriteLine(file, findings, examination.words, invocation.null, out);
    else
      out << findings.text;
  }
  return worst;
}

bool MoreSevere(int code, int than) {
  const auto rank = [](int c) { return c == ExitWarnings ? 1 : c == ExitOk ? 0 : c + 1; };
  return rank(code) > rank(than);
}

void WriteJsonLine(const nlohmann::ordered_json& object, std::ostream& out) {
  out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace zhelvin::cli
