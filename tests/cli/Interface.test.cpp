// The tool as scripts use it: the key kept off the command line, standard
// input and output, and failed writes reported.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "support/CryptoFixtures.h"
#include "support/PdfFiles.h"
#include "RunTool.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string Key = "Ключ 1";
const std::string Text = std::string("oa-Склад-1\r\ngs1-192.168.001.010.10001\r\n"_w);

class CliInterface : public ::testing::Test {
 protected:
  CliInterface() {
    test::ContainerParts parts;
    parts.text = Text;
    parts.keyText = *Utf8ToCp1251(Key);
    parts.deviceName = std::string("Склад-1   "_w);
    parts.identifier = "00A1B2C3D4E5";
    container = dir.Write("config.cry", test::MakeContainer(parts));
    plain = dir.Write("config.ini", Text);
  }
  test::TempDir dir;
  std::string container;
  std::string plain;
};

TEST_F(CliInterface, KeyComesFromTheOptionTheKeyFileOrTheEnvironment) {
  const std::string expected = RunTool({"normalize", "--key", Key, container}).out;
  ASSERT_FALSE(expected.empty());
  const std::string keyFile = dir.Write("key.txt", Key + "\r\nsecond line\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::optional<std::string> environment;
  } cases[] = {
      {"--key=KEY", {"normalize", "--key=" + Key, container}, "", std::nullopt},
      {"key file", {"normalize", "--key-file", keyFile, container}, "", std::nullopt},
      {"key file on standard input", {"normalize", "--key-file", "-", container}, Key + "\n", std::nullopt},
      {"environment", {"normalize", container}, "", Key},
      {"the option before the environment", {"normalize", "--key", Key, container}, "", "Ключ 2"},
      {"the key file before the environment", {"normalize", "--key-file=" + keyFile, container}, "", "Ключ 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool(c.args, c.input, c.environment);
    EXPECT_EQ(r.code, ExitOk) << r.err;
    EXPECT_EQ(r.out, expected);
  }
}

TEST_F(CliInterface, KeyFaultsNeverShowTheKey) {
  const std::string missing = (dir.Path() / "missing-key").string();
  const std::string keyFile = dir.Write("key.txt", "Ключ ☃\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> environment;
    int code;
    std::string err;
  } cases[] = {
      {"unreadable key file", {"normalize", "--key-file", missing, container}, std::nullopt, ExitUnreadable,
       "zhelvincfg-cli: cannot read key file '" + missing + "'\n"},
      {"key file without Windows-1251 code", {"normalize", "--key-file", keyFile, container}, std::nullopt, ExitUsage,
       "zhelvincfg-cli: the key has a character without a Windows-1251 code\n"},
      {"environment without Windows-1251 code", {"check", container}, "Ключ ☃", ExitUsage,
       "zhelvincfg-cli: the key has a character without a Windows-1251 code\n"},
      {"wrong key in the environment", {"check", container}, "Ключ 2", ExitKey, "*wrong key or damaged file"},
      {"key and key file", {"normalize", "--key", Key, "--key-file", keyFile, container}, std::nullopt, ExitUsage,
       "*give the key once: --key or --key-file"},
      {"key and file both on standard input", {"normalize", "--key-file", "-", "-"}, std::nullopt, ExitUsage,
       "*standard input cannot hold both the key and the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool(c.args, {}, c.environment);
    EXPECT_EQ(r.code, c.code);
    if (c.err.starts_with("*"))
      EXPECT_NE(r.err.find(c.err.substr(1)), std::string::npos) << r.err;
    else
      EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.err.find("Ключ"), std::string::npos) << "the key must not appear in a message";
  }
}

TEST_F(CliInterface, StandardInputDashDashAndOutputFile) {
  const std::string expected = RunTool({"normalize", plain}).out;
  EXPECT_EQ(RunTool({"normalize", "-"}, Text).out, expected);
  EXPECT_EQ(RunTool({"normalize", "--", dir.Write("-dash.ini", Text)}).out, expected);
  EXPECT_EQ(RunTool({"info", "-"}, Text).out, "Склад-1\t0000-0000-0000\n");

  const std::string output = (dir.Path() / "out.ini").string();
  const Result written = RunTool({"normalize", plain, "-o", output});
  EXPECT_EQ(written.code, ExitOk) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(FileText(output), expected);
}

TEST(CliRequests, HelpOfACommandAndVersion) {
  const Result help = RunTool({"diff", "--help"});
  EXPECT_EQ(help.code, ExitOk);
  for (const char* part : {"diff", "--key-file", "ZHELVINCFG_KEY", "FILE_A FILE_B"}) EXPECT_NE(help.out.find(part), std::string::npos) << part;
  const Result version = RunTool({"--version"});
  EXPECT_EQ(version.code, ExitOk);
  EXPECT_EQ(version.out, "zhelvincfg-cli " ZHELVIN_VERSION "\n");
}

// The built tool, as a shell runs it: a write that fails is never a success.
TEST_F(CliInterface, FailedWritesExitSeven) {
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  const std::string codeFile = (dir.Path() / "code").string();
  const struct {
    const char* name;
    std::string command;
    std::string err;
  } cases[] = {
      {"full disk", tool + " normalize '" + plain + "' >/dev/full", "cannot write standard output"},
      {"closed pipe", "(sleep 0.3; " + tool + " normalize '" + plain + "'; echo $? >'" + codeFile + "') | true",
       "cannot write standard output"},
      {"unwritable -o", tool + " normalize '" + plain + "' -o '" + dir.Path().string() + "/missing/out.ini'",
       "cannot write file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(codeFile);
    const test::ProgramRun run = test::RunProgram("{ " + c.command + "; } 2>&1; echo \" exit $?\"");
    std::string code = run.out.substr(run.out.rfind(" exit ") + 6);
    if (std::filesystem::exists(codeFile)) code = FileText(codeFile);
    EXPECT_EQ(code, "7\n") << run.out;
    EXPECT_NE(run.out.find(c.err), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace zhelvin::cli
