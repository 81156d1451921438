#include "cli/KeySource.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <string_view>

#include "cli/OpenConfig.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/FileRead.h"

namespace zhelvin::cli {

namespace {

// A key is a few dozen characters; a longer first line is no key file.
constexpr std::size_t KeyLineLimit = 4096;

// The first line of the bytes without its line end, or TooLarge when it is
// longer than the limit.
FileRead FirstLine(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > KeyLineLimit) return {FileReadStatus::TooLarge, {}};
  return {FileReadStatus::Read, std::string(line)};
}

// Standard input is read up to the first line end only: a key typed at the
// terminal is taken at Enter.
FileRead FirstLineOf(std::istream& in) {
  std::string bytes;
  char c = 0;
  while (bytes.size() <= KeyLineLimit && in.get(c)) {
    if (c == '\n') break;
    bytes += c;
  }
  if (in.bad()) return {};
  return FirstLine(bytes);
}

// Read as every other file: a regular file only, never more than the limit.
FileRead ReadKeyFile(const std::string& file, std::istream& in) {
  if (file == StandardInput) return FirstLineOf(in);
  const FileRead read = ReadFileStart(file, KeyLineLimit + 2);  // room for CR LF after the longest key line
  if (read.status != FileReadStatus::Read) return read;
  return FirstLine(read.bytes);
}

int ReportKeyFile(const std::string& file, const FileRead& read, std::ostream& err) {
  err << "zhelvincfg-cli: " << Fill(Tr("cannot read key file '%1'"), {file});
  if (read.status == FileReadStatus::Unreadable && read.error != 0) err << ": " << std::strerror(read.error);
  if (read.status == FileReadStatus::NotRegularFile)
    err << ": " << Tr("not a regular file (a folder, FIFO, socket or device)");
  if (read.status == FileReadStatus::TooLarge)
    err << ": " << Tr("its first line has more than ") << KeyLineLimit
        << Tr(" bytes; the key stands alone on the first line");
  err << '\n';
  return ExitUnreadable;
}

}  // namespace

int ResolveKey(const Arguments& arguments, const Console& console, std::string& key) {
  key.clear();
  if (!arguments.command->takesKey) return ExitOk;
  std::optional<std::string> typed = arguments.key;
  if (!typed && arguments.keyFile) {
    const FileRead read = ReadKeyFile(*arguments.keyFile, console.in);
    if (read.status != FileReadStatus::Read) return ReportKeyFile(*arguments.keyFile, read, console.err);
    typed = TextInUtf8(read.bytes);  // in the encoding its bytes show
  }
  if (!typed) typed = console.environmentKey;
  if (!typed) return ExitOk;
  const std::optional<std::string> converted = Utf8ToCp1251(*typed);
  if (!converted) {
    console.err << "zhelvincfg-cli: " << Tr("the key has a character without a Windows-1251 code") << '\n';
    return ExitUsage;
  }
  key = *converted;
  return ExitOk;
}

}  // namespace zhelvin::cli
