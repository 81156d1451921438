/*
 * Collects a shell command's standard output and exit code, and builds on that to read a PDF's
 * text and report fields; the two PDF readers look at the output alone, so a tool that prints
 * nothing gives an empty string.
 */
#include "support/PdfFiles.h"

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

namespace zhelvin::test {

namespace {
std::string Quoted(const std::string& path) { return "'" + path + "'"; }
}  // namespace

ProgramRun RunProgram(const std::string& commandLine) {
  ProgramRun run{-1, {}};
  FILE* pipe = ::popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A shell ended by a signal gives -1, like a pipe that did not open.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string PdfText(const std::string& pdf) { return RunProgram("pdftotext -enc UTF-8 " + Quoted(pdf) + " -").out; }

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  std::istringstream report(RunProgram("pdfinfo -enc UTF-8 " + Quoted(pdf)).out);
  for (std::string line; std::getline(report, line);) {
    if (!line.starts_with(field + ":")) continue;
    // "Pages:   2" is searched from index 6, just past the colon, and gives "2".
    const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? std::string() : line.substr(value);
  }
  return {};
}

}  // namespace zhelvin::test
