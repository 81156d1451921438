#pragma once
// What poppler's tools read from a PDF file, for the tests of the sheet's PDFs.
#include <string>

namespace zhelvin::test {

struct ProgramRun {
  int exitCode;
  std::string out;  // standard output; standard error passes through
};

// Runs the command line through the shell.
ProgramRun RunProgram(const std::string& commandLine);

// The PDF's text as pdftotext finds it (UTF-8, in reading order).
std::string PdfText(const std::string& pdf);

// The value of one field of pdfinfo's report ("Pages", "Page size", "Title"), blanks trimmed.
std::string PdfInfo(const std::string& pdf, const std::string& field);

}  // namespace zhelvin::test
