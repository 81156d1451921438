// normalize is what saving writes, so normalize of its own output must give
// that output back byte for byte: open → save → open → save is open → save.
// Checked over the examples, the fuzz corpora and generated configurations,
// in this process and with the built tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "RunTool.h"
#include "support/PdfFiles.h"
#include "support/SaveCorpus.h"
#include "support/TempDir.h"

namespace zhelvin::cli {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's name in the folder: its own for a stored file (".cry" tells an
// enciphered one), a plain name for a generated one.
std::string FileName(const test::CorpusFile& file) {
  const std::string name = std::filesystem::path(file.name).filename().string();
  return file.name.rfind("generated", 0) == 0 ? "generated.ini" : name;
}

std::vector<std::string> KeyArguments(const test::CorpusFile& file) {
  if (file.key.empty()) return {};
  return {"--key", Cp1251ToUtf8(file.key)};
}

// Normalizes each file into a file with -o, then that file to standard
// output; returns how many files the tool opened.
int ExpectNormalizeTwiceChangesNothing(const std::vector<test::CorpusFile>& files) {
  int opened = 0;
  for (const test::CorpusFile& file : files) {
    const test::TempDir dir;
    const std::string input = dir.Write(FileName(file), file.bytes);
    const std::string once = (dir.Path() / "once.ini").string();
    std::vector<std::string> args = {"normalize", input, "-o", once};
    for (const std::string& arg : KeyArguments(file)) args.push_back(arg);
    if (RunTool(args).code != ExitOk) continue;  // not a container the key opens
    ++opened;
    const Result twice = RunTool({"normalize", once});
    EXPECT_EQ(twice.code, ExitOk) << file.name << twice.err;
    EXPECT_EQ(twice.out, FileText(once)) << file.name;
  }
  return opened;
}

TEST(CliNormalizeTwice, ExamplesAndFuzzCorpus) {
  const std::vector<test::CorpusFile> files = test::StoredCorpus();
  EXPECT_GT(ExpectNormalizeTwiceChangesNothing(files), 200);
}

TEST(CliNormalizeTwice, GeneratedConfigurations) {
  EXPECT_EQ(ExpectNormalizeTwiceChangesNothing(test::GeneratedCorpus(20261219, 300)), 300);
}

// The built tool, as a shell runs it: each file normalized into a file of its
// own, then every such file checked in one run to be what normalize writes.
TEST(CliNormalizeTwice, BuiltTool) {
  std::vector<test::CorpusFile> files = test::StoredCorpus();
  for (test::CorpusFile& file : test::GeneratedCorpus(20261220, 40)) files.push_back(std::move(file));
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  const test::TempDir dir;
  std::string onceFiles;
  int opened = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const test::CorpusFile& file = files[i];
    const std::string input = dir.Write(std::to_string(i) + "-" + FileName(file), file.bytes);
    const std::string once = (dir.Path() / (std::to_string(i) + "-once.ini")).string();
    const std::string key = file.key.empty() ? "" : " --key '" + Cp1251ToUtf8(file.key) + "'";
    if (test::RunProgram(tool + " normalize '" + input + "'" + key + " -o '" + once + "' 2>/dev/null").exitCode != 0)
      continue;
    ++opened;
    onceFiles += " '" + once + "'";
  }
  EXPECT_GT(opened, 240);
  const test::ProgramRun twice = test::RunProgram(tool + " normalize --check" + onceFiles);
  EXPECT_EQ(twice.exitCode, 0) << twice.out;
  std::size_t checked = 0;
  for (std::size_t at = twice.out.find("\tok\n"); at != std::string::npos; at = twice.out.find("\tok\n", at + 1)) ++checked;
  EXPECT_EQ(checked, static_cast<std::size_t>(opened)) << twice.out;
}

}  // namespace
}  // namespace zhelvin::cli
