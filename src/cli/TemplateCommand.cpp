// zhelvincfg-cli template: one configuration per site of a CSV table, made
// from a template configuration.

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "cli/ItemEdits.h"
#include "cli/OpenConfig.h"
#include "cli/OutputFile.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/FolderIdentity.h"
#include "format/MaskFileName.h"
#include "format/PathText.h"
#include "format/PlainFile.h"
#include "format/TextHelpers.h"

namespace zhelvin::cli {

namespace {

constexpr std::string_view Program = "zhelvincfg-cli: ";
// The column that names a site's output file; without it, or left empty,
// the name is the one the configurator proposes with its default mask.
constexpr std::string_view FileColumn = "file";

// items and itemFields run in step. With the file column first and two items after it, fileField
// is 0 and itemFields holds 1 and 2.
struct Columns {
  std::vector<NamedItem> items;
  std::vector<std::size_t> itemFields;  // the field of each item
  std::optional<std::size_t> fileField;
};

// The header's columns, their names without the blanks around them, or the
// message of the first that is no item. A name that is none is most often
// the whole header, or several names, split at the wrong separator.
std::string ReadHeader(const CsvRecord& header, Columns& columns) {
  for (std::size_t field = 0; field < header.fields.size(); ++field) {
    const std::string name(TrimBlanks(header.fields[field]));
    if (name == FileColumn && !columns.fileField) {
      columns.fileField = field;
      continue;
    }
    if (!FindItem(name)) {
      std::string message = Fill(Tr("column %1 of the header, '%2', is no item: the header is a line of ITEMs (named "
                                    "as 'zhelvincfg-cli get --help' tells) separated by commas, semicolons or TABs"),
                                 {std::to_string(field + 1), name});
      if (const std::string nearest = NearestItemName(name); !nearest.empty())
        message += Fill(Tr("; did you mean '%1'?"), {nearest});
      return message;
    }
    if (std::string error = LookUpItem(name, true, columns.items); !error.empty()) return error;
    columns.itemFields.push_back(field);
  }
  return {};
}

// A name for a file in DIR: no folder part, not enciphered. Empty when it is one.
std::string FileNameError(const std::string& name) {
  // The two dot names contain no slash, so they need tests of their own.
  if (name == "." || name == ".." || name.find('/') != std::string::npos)
    return Fill(Tr("the file name '%1' is no plain name in the folder"), {name});
  // The output is plain text, while the name alone makes OpenConfigFile treat a file as a
  // container.
  if (IsEncipheredFileName(name)) return NoEncipheredOutput(name);
  return {};
}

// Whether anything stands under the name, a dangling link too. One whose
// state cannot be learned is left to the write, which tells why.
bool IsThere(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

// The file name an earlier record wrote, and that record's line.
struct TakenName {
  std::string name;
  int line;
};

class SiteWriter {
 public:
  SiteWriter(const Invocation& invocation, const Console& console, std::ostream& out, const ConfigDocument& base,
             const FolderIdentity& folder)
      : invocation_(invocation), console_(console), out_(out), base_(base), folder_(folder) {}

  // Whether the folder written into has come to be another one (its disk
  // unmounted, the folder removed): nothing more is written then.
  bool FolderLost() const { return folderLost_; }

  // The record's exit code.
  int Write(const CsvRecord& record, const Columns& columns) {
    const std::string where = std::string(Program) + invocation_.csv + ": " + Fill(Tr("line %1"), {std::to_string(record.line)}) + ": ";
    const std::size_t expected = columns.items.size() + (columns.fileField ? 1 : 0);
    if (record.fields.size() != expected)
      return Refuse(where, Fill(Tr("%1 fields, but the header has %2"),
                                {std::to_string(record.fields.size()), std::to_string(expected)}));
    ConfigDocument site = base_;
    std::vector<ChangedItem> changed;
    for (std::size_t i = 0; i < columns.items.size(); ++i) {
      const std::string& value = record.fields[columns.itemFields[i]];
      if (value.empty()) continue;  // the template's value stays
      if (std::string error = ApplyValue(site.Config(), columns.items[i], value, changed); !error.empty())
        return Refuse(where, error);
    }
    std::string text;
    // A value that saving would store otherwise is the line's fault too.
    if (const int code = SavedText(site, changed, invocation_.noCheck, where, text, console_.err); code != ExitOk)
      return code == ExitUsage ? ExitBadData : code;
    const std::string name = FileName(record, columns, site.SavedForm());
    if (std::string error = FileNameError(name); !error.empty()) return Refuse(where, error);
    if (const auto taken = written_.find(WithoutLetterCase(name)); taken != written_.end()) {
      const std::string line = std::to_string(taken->second.line);
      if (taken->second.name == name)
        return Refuse(where, Fill(Tr("the file name '%1' is taken by line %2"), {name, line}));
      return Refuse(where, Fill(Tr("the file name '%1' differs from '%2' of line %3 only in letter case: Windows and "
                                   "FAT disks take them for one file"),
                                {name, taken->second.name, line}));
    }
    written_[WithoutLetterCase(name)] = {name, record.line};
    if (!folder_.StillNamed()) {
      folderLost_ = true;
      console_.err << Program
                   << Fill(Tr("cannot write into '%1': it is no longer the folder this run began to write into (its "
                              "disk unmounted, or the folder removed or moved); nothing more is written"),
                           {invocation_.output})
                   << '\n';
      return ExitUnwritable;
    }
    const std::filesystem::path path = PathOfText(invocation_.output) / PathOfText(name);
    if (!invocation_.force && IsThere(path)) {
      console_.err << where << Fill(Tr("file '%1' is there already; --force replaces it"), {TextOfPath(path)}) << '\n';
      return ExitUnwritable;
    }
    if (const int code = WriteOutputFile(TextOfPath(path), text, console_.err); code != ExitOk) return code;
    out_ << TextOfPath(path) << '\n';
    return ExitOk;
  }

 private:
  int Refuse(const std::string& where, const std::string& message) {
    console_.err << where << message << '\n';
    return ExitBadData;
  }

  static std::string FileName(const CsvRecord& record, const Columns& columns, const T_Command_DEVICE& config) {
    if (columns.fileField && !record.fields[*columns.fileField].empty()) return record.fields[*columns.fileField];
    return Cp1251ToUtf8(MakeMaskFileName(TFileNameMask{}, config.Text(R_oa, 0, 1), config.Text(R_gi, 0, 1)));
  }

  const Invocation& invocation_;
  const Console& console_;
  std::ostream& out_;
  const ConfigDocument& base_;
  const FolderIdentity& folder_;
  bool folderLost_ = false;
  // By the name without letter case: Windows and FAT disks take names that
  // differ only in it for one file, and the later would replace the earlier.
  std::map<std::string, TakenName> written_;
};

}  // namespace

// Declared with the command table's function type, which the definitions
// below must match.
CommandFunction RunTemplate;

// Writes one configuration into -o DIR for every record of --csv SITES.csv,
// the template changed by the record's fields, each as saved and checked by
// the panel's rules; prints each file written. A record that fails is
// reported and written nowhere, the others still are; the exit code is the
// worst of the records'. The folder is taken at the start: once its path
// names another folder, the run stops.
int RunTemplate(const Invocation& invocation, const Console& console, std::ostream& out) {
  const FolderIdentity folder(invocation.output);
  if (!folder.Known()) {
    console.err << Program << Fill(Tr("cannot write into '%1': not a folder"), {invocation.output}) << '\n';
    return ExitUnwritable;
  }
  const FileRead read =
      invocation.csv == StandardInput ? ReadStandardInput(console.in) : ReadPlainFile(invocation.csv);
  if (const int code = ExitOfRead(invocation.csv, read.status, read.error, console.err); code != ExitOk) return code;
  const CsvTable table = ParseCsv(read.bytes);
  if (table.unclosedQuote) {
    console.err << Program << invocation.csv << ": "
                << Fill(Tr("line %1: a quoted field is not closed"), {std::to_string(*table.unclosedQuote)}) << '\n';
    return ExitBadData;
  }
  if (table.records.empty()) {
    console.err << Program << invocation.csv << ": " << Tr("no header line of ITEMs") << '\n';
    return ExitBadData;
  }
  Columns columns;
  if (const std::string message = ReadHeader(table.records.front(), columns); !message.empty()) {
    console.err << Program << invocation.csv << ": " << message << '\n';
    return ExitBadData;
  }
  OpenedConfig opened;
  const std::string& file = invocation.files[0];
  if (const int code = OpenConfigFile(file, invocation.key, console.in, opened, console.err); code != ExitOk)
    return code;
  ReportEndingNul(file, opened, console.err);
  SiteWriter writer(invocation, console, out, opened.document, folder);
  int worst = ExitOk;
  for (auto record = table.records.begin() + 1; record != table.records.end() && !writer.FolderLost(); ++record)
    worst = std::max(worst, writer.Write(*record, columns));
  return worst;
}

}  // namespace zhelvin::cli
