#pragma once
// Commands over several files: each file examined on its own, a file that
// fails never stopping the others, and each reported in the form asked.
#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "cli/Invocation.h"

namespace zhelvin::cli {

// The word a file's line and JSON object give for its exit code.
struct StatusWords {
  std::string_view ok;       // ExitOk
  std::string_view finding;  // ExitRulesBroken: what the command found
};

// ok or finding, warnings (9), or for a file not read: unreadable (3),
// signature (4), size (5) or key (6).
std::string_view StatusOf(int code, const StatusWords& words);

// Whether a file's exit code tells of something worse than another's: by
// their numbers, but warnings only above ExitOk.
bool MoreSevere(int code, int than);

// What the command found in one file. A file not read has its exit code and nothing else.
struct FileFindings {
  int code = ExitOk;
  std::string text;                 // what the command prints of one FILE alone
  std::vector<std::string> fields;  // the columns of its line among several, after the file and status
  nlohmann::ordered_json json = nlohmann::ordered_json::object();  // its JSON fields
};

struct FileExamination {
  FileFindings (*examine)(const std::string& file, const Invocation& invocation, const Console& console);
  StatusWords words;
  // The names of the command's JSON fields after "file", "status" and
  // "exit", in order; each is null for a file not read.
  std::vector<std::string_view> jsonFields;
  bool alwaysListed = false;  // a line with file and status even for one FILE
};

// Examines every file the FILEs name (see WalkFiles) and prints each: as a
// JSON object on a line of its own under --format json; as a line "FILE<TAB>
// STATUS<TAB>fields" when several FILEs or a folder were given (or always,
// with alwaysListed); else as the command's own text. Returns the most
// severe exit code of the files (MoreSevere), ExitOk for none.
int ExamineEach(const Invocation& invocation, const Console& console, std::ostream& out,
                const FileExamination& examination);

// Writes the object as one line of JSON; bytes that are no UTF-8 (in a file
// name, say) become U+FFFD.
void WriteJsonLine(const nlohmann::ordered_json& object, std::ostream& out);

}  // namespace zhelvin::cli
