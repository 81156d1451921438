// Files that are no configuration, or a damaged one: the tool refuses them, or
// reads them only up to a NUL byte, and never waits on one or reads one whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "format/PlainFile.h"
#include "support/CryptoFixtures.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

namespace fs = std::filesystem;
using namespace literals;

const std::string NotRegular = ": not a regular file (a folder, FIFO, socket or device)\n";
const std::string NulLine = "the text ends at a NUL byte at offset ";
const std::string NulAdvice = "; the rest is not read\tthe panel stops there too: remove the NUL byte or check "
                              "the source of the file\n";

class HostileFiles : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
  std::string Fifo(const std::string& name) const {
    if (::mkfifo(Path(name).c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
    return Path(name);
  }
  std::string Link(const std::string& name, const fs::path& target) const {
    fs::create_symlink(target, Path(name));
    return Path(name);
  }
  // A file of zeros that takes no disk.
  std::string Sparse(const std::string& name, std::size_t size) const {
    dir.Write(name, {});
    fs::resize_file(Path(name), size);
    return Path(name);
  }
  std::string Container(const std::string& name, const std::string& text) const {
    test::ContainerParts parts;
    parts.text = text;
    parts.keyText = "Key";
    return dir.Write(name, test::MakeContainer(parts));
  }

  test::TempDir dir;
};

TEST_F(HostileFiles, EachEndsAtOnceWithItsExitCodeAndMessage) {
  const std::string fifo = Fifo("fifo.ini");
  const std::string fifoContainer = Fifo("fifo.cry");
  const std::string zero = Link("zero.ini", "/dev/zero");
  const std::string overLimit = Sparse("over.ini", PlainFileSizeLimit + 1);
  const std::string atLimit = Sparse("at-limit.ini", PlainFileSizeLimit);
  const std::string folder = Path("folder.ini");
  fs::create_directory(folder);
  const std::string dangling = Link("dangling.ini", Path("missing.ini"));
  // Bare LF line ends: the offset counts the file's bytes, not the text buffer's.
  const std::string nul = dir.Write("nul.ini", std::string_view("xo-33\nla1-Door\n\0la2-Gate\n", 25));
  // A text that breaks no rule but ends at a NUL byte after its last line.
  const std::string goodText("oa-Sklad\r\ngi-00A1B2C3D4E5\r\nks1-Key\r\n");
  const std::string nulContainer = Container("nul.cry", goodText + std::string(1, '\0') + "xo-33\r\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string out;  // "*" + text: begins with the text
    std::string err;
  } cases[] = {
      {"FIFO", {"check", fifo}, ExitUnreadable, "", "zhelvincfg-cli: cannot read file '" + fifo + "'" + NotRegular},
      {"FIFO named as a container", {"check", "--key", "Key", fifoContainer}, ExitUnreadable, "",
       "zhelvincfg-cli: cannot read file '" + fifoContainer + "'" + NotRegular},
      {"FIFO named as a container, header only", {"info", fifoContainer}, ExitUnreadable, "",
       "zhelvincfg-cli: cannot read file '" + fifoContainer + "'" + NotRegular},
      {"link to an endless device", {"check", zero}, ExitUnreadable, "",
       "zhelvincfg-cli: cannot read file '" + zero + "'" + NotRegular},
      {"one byte over the size limit", {"check", overLimit}, ExitSize, "",
       "zhelvincfg-cli: " + overLimit + ": the file has more than 1048576 bytes, too many for a configuration\n" +
           "the file is larger than 1 MB and cannot be a configuration file: check that it is the file meant\n"},
      {"at the size limit, all zeros", {"check", atLimit}, ExitRulesBroken, "*Текст\toffset 0\t" + NulLine + "0" + NulAdvice,
       ""},
      // check walks a folder it is given; normalize reads one file.
      {"folder", {"normalize", folder}, ExitUnreadable, "", "zhelvincfg-cli: cannot read file '" + folder + "'" + NotRegular},
      {"dangling link", {"check", dangling}, ExitUnreadable, "", "zhelvincfg-cli: cannot read file '" + dangling + "': " + std::strerror(ENOENT) + "\n"},
      {"NUL byte", {"check", nul}, ExitRulesBroken, "*Текст\toffset 15\t" + NulLine + "15" + NulAdvice, ""},
      {"NUL byte in a deciphered text", {"check", "--key", "Key", nulContainer}, ExitRulesBroken,
       "Текст\toffset " + std::to_string(goodText.size()) + "\t" + NulLine + std::to_string(goodText.size()) + NulAdvice,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // A file that would keep the tool waiting (a FIFO) is caught by the test's time limit.
    const int code = RunCli(c.args, {in, out, err, std::nullopt});
    EXPECT_EQ(code, c.code);
    if (c.out.starts_with("*"))
      EXPECT_TRUE(out.str().starts_with(c.out.substr(1))) << out.str();
    else
      EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

// normalize, sheet and diff go on with the text up to a NUL byte, as the
// window does, but say so on standard error; their exit code is unchanged.
TEST_F(HostileFiles, TheOtherCommandsTellOfANulByteOnStandardError) {
  const std::string nul = dir.Write("nul.ini", std::string_view("xo-33\nla1-Door\n\0la2-Gate\n", 25));
  const std::string told = "zhelvincfg-cli: " + nul + ": " + NulLine + "15; the rest is not read\n" +
                           "the panel stops there too: remove the NUL byte or check the source of the file\n";
  const std::string clean = dir.Write("clean.ini", "xo-33\nla1-Door\n");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"normalize", {"normalize", nul}, told},
      {"normalize into a file", {"normalize", nul, "-o", Path("out.ini")}, told},
      {"diff, first file", {"diff", nul, clean}, told},
      {"diff, both files", {"diff", nul, nul}, told + told},
      {"no NUL byte", {"diff", clean, clean}, ""},
      {"sheet", {"sheet", nul, "-o", Path("out.pdf")}, told},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(c.args, {in, out, err, std::nullopt}), ExitOk);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace zhelvin::cli
