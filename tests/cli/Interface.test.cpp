// The tool as scripts use it: the key kept off the command line, standard
// input and output, and failed writes reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Utf8.h"
#include "support/CryptoFixtures.h"
#include "support/PdfFiles.h"
#include "RunTool.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

namespace zhelvin::cli {
namespace {

using namespace literals;
namespace fs = std::filesystem;

// Runs the command-line tool and compares its exit code, output and messages, mostly exactly. Most
// tests go through RunTool with arguments, optional standard input and an optional key in the
// environment; the tests of failed writes and of the closed pipe start the built program instead,
// since they need real redirections, limits and signals. The fixture writes one configuration
// twice, plain and enciphered under Key, and the expected text is often the tool's own output from
// a simpler call, so those tests show that two ways agree. FileText reads a written file back byte
// for byte.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Held in UTF-8, as a command line passes it: ten bytes, four Cyrillic letters of two bytes each,
// a blank and a digit. In Windows-1251 the same key has six bytes.
const std::string Key = "Ключ 1";
// It has no gi line, so info on this text prints the identifier as 0000-0000-0000, although the
// container made from it carries one in its parts.
const std::string Text = std::string("oa-Склад-1\r\ngs1-192.168.001.010.10001\r\n"_w);

// GoogleTest builds a new fixture for each test, so a test may add files to dir without disturbing
// the next one.
class CliInterface : public ::testing::Test {
 protected:
  CliInterface() {
    test::ContainerParts parts;
    parts.text = Text;
    // The container takes its key in Windows-1251, while the tests hand over UTF-8. The
    // dereference needs a Key whose characters all have a code there.
    parts.keyText = *Utf8ToCp1251(Key);
    // Seven characters and three blanks: ten in all.
    parts.deviceName = std::string("Склад-1   "_w);
    parts.identifier = "00A1B2C3D4E5";
    container = dir.Write("config.cry", test::MakeContainer(parts));
    plain = dir.Write("config.ini", Text);
  }
  test::TempDir dir;
  std::string container;
  std::string plain;
};

// The reference is the output with --key. In the two rows on precedence the environment holds
// "Ключ 2", a key that does not open this container, so success there proves that the environment
// was passed over.
TEST_F(CliInterface, KeyComesFromTheOptionTheKeyFileOrTheEnvironment) {
  const std::string expected = RunTool({"normalize", "--key", Key, container}).out;
  // Without this, two failed runs with empty output would compare as equal.
  ASSERT_FALSE(expected.empty());
  // The CR LF and the second line must not become part of the key, or the container would not
  // open.
  const std::string keyFile = dir.Write("key.txt", Key + "\r\nsecond line\n");
  // The row with 10000 characters after the key's line puts more on standard input than the 4096
  // bytes a first line may have. It passes only if what follows the line end is neither counted
  // nor taken into the key.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    // std::nullopt runs the tool without a key in the environment.
    std::optional<std::string> environment;
  } cases[] = {
      {"--key=KEY", {"normalize", "--key=" + Key, container}, "", std::nullopt},
      {"key file", {"normalize", "--key-file", keyFile, container}, "", std::nullopt},
      {"key file on standard input", {"normalize", "--key-file", "-", container}, Key + "\n", std::nullopt},
      {"key typed at the terminal, nothing after it read", {"normalize", "--key-file", "-", container},
       Key + "\r\n" + std::string(10000, 'x'), std::nullopt},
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

// A key file says its key in the encoding its editor saved it in; every
// encoding of the same key opens the container alike.
TEST_F(CliInterface, KeyFileInUtf8OrWindows1251GivesTheSameKey) {
  const std::string expected = RunTool({"normalize", "--key", Key, container}).out;
  ASSERT_FALSE(expected.empty());
  // If these three bytes stayed in front of the key, it would be a different key and the container
  // would not open.
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  // The encodings can be told apart by the bytes alone: this form begins CA EB, and in UTF-8 a
  // lead byte CA must be followed by a byte from 80 to BF, so it is not valid UTF-8.
  const std::string cp1251 = *Utf8ToCp1251(Key);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8", Key + "\n"},
      {"UTF-8 with a byte-order mark", byteOrderMark + Key + "\r\n"},
      {"UTF-8 with a byte-order mark, no line end", byteOrderMark + Key},
      {"Windows-1251", cp1251 + "\r\n"},
      {"Windows-1251 with blanks around it", " " + cp1251 + " \r\nsecond line\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows write over the same key.txt, one after the other, so it has to be read before the
    // next row begins.
    const std::string keyFile = dir.Write("key.txt", c.bytes);
    const Result fromFile = RunTool({"normalize", "--key-file", keyFile, container});
    EXPECT_EQ(fromFile.code, ExitOk) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    // The same bytes once more through standard input: the decoding must not depend on where the
    // key file comes from.
    const Result fromInput = RunTool({"normalize", "--key-file", "-", container}, c.bytes);
    EXPECT_EQ(fromInput.code, ExitOk) << fromInput.err;
    EXPECT_EQ(fromInput.out, expected);
  }
}

TEST_F(CliInterface, KeyFaultsNeverShowTheKey) {
  const std::string missing = (dir.Path() / "missing-key").string();
  // The snowman has no Windows-1251 code, so the key is refused. The Cyrillic word before it is
  // what the last check of the loop looks for in the message.
  const std::string keyFile = dir.Write("key.txt", "Ключ ☃\n");
  // Opening a FIFO for reading normally waits for a writer, and none comes here; the tool has to
  // find out what kind of file it is without waiting.
  const std::string fifo = (dir.Path() / "key.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = (dir.Path() / "zero").string();
  std::filesystem::create_symlink("/dev/zero", zero);
  // The first line has 10 + 4096 = 4106 bytes, over the limit of 4096.
  const std::string longLine = dir.Write("long.txt", Key + std::string(4096, 'x') + "\n");
  // Exactly 4096 bytes before the CR LF, which does not count. The key is read and then fails to
  // open the container, so ExitKey instead of ExitUnreadable shows that the limit itself is still
  // allowed.
  const std::string longest = dir.Write("longest.txt", std::string(4096, 'x') + "\r\n");
  // Starts with the quote that closes the path, so the rows append it directly to the file name.
  const std::string notRegular = "': not a regular file (a folder, FIFO, socket or device)\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> environment;
    int code;
    // With a leading "*" the rest need only occur somewhere in the message; without it the whole
    // of standard error must match.
    std::string err;
  } cases[] = {
      {"unreadable key file", {"normalize", "--key-file", missing, container}, std::nullopt, ExitUnreadable,
       "zhelvincfg-cli: cannot read key file '" + missing + "': " + std::strerror(ENOENT) + "\n"},
      {"key file is a FIFO without a writer", {"normalize", "--key-file", fifo, container}, std::nullopt,
       ExitUnreadable, "zhelvincfg-cli: cannot read key file '" + fifo + notRegular},
      {"key file links to an endless device", {"normalize", "--key-file", zero, container}, std::nullopt,
       ExitUnreadable, "zhelvincfg-cli: cannot read key file '" + zero + notRegular},
      {"key file is a device that reads as empty", {"normalize", "--key-file", "/dev/null", container}, std::nullopt,
       ExitUnreadable, "zhelvincfg-cli: cannot read key file '/dev/null" + notRegular},
      {"key file is a folder", {"normalize", "--key-file", dir.Path().string(), container}, std::nullopt,
       ExitUnreadable, "zhelvincfg-cli: cannot read key file '" + dir.Path().string() + notRegular},
      {"key file's first line too long", {"normalize", "--key-file", longLine, container}, std::nullopt,
       ExitUnreadable,
       "zhelvincfg-cli: cannot read key file '" + longLine +
           "': its first line has more than 4096 bytes; the key stands alone on the first line\n"},
      {"key file's first line at the limit is read", {"normalize", "--key-file", longest, container}, std::nullopt,
       ExitKey, "*wrong key or damaged file"},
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
    // Checked for every row, also where the message is compared only in part. It looks for the
    // key's first word, so a key quoted in part is caught too; the file names used here must not
    // hold that word.
    EXPECT_EQ(r.err.find("Ключ"), std::string::npos) << "the key must not appear in a message";
  }
}

TEST_F(CliInterface, StandardInputDashDashAndOutputFile) {
  const std::string expected = RunTool({"normalize", plain}).out;
  EXPECT_EQ(RunTool({"normalize", "-"}, Text).out, expected);
  EXPECT_EQ(RunTool({"normalize", "--", dir.Write("-dash.ini", Text)}).out, expected);
  // For a single file info prints no file name, only the device name and the identifier.
  EXPECT_EQ(RunTool({"info", "-"}, Text).out, "Склад-1\t0000-0000-0000\n");

  const std::string output = (dir.Path() / "out.ini").string();
  for (const char* option : {"-o", "--output"}) {
    SCOPED_TRACE(option);
    // Otherwise the file from the "-o" pass would still be there and let "--output" pass without
    // writing anything. Removing a file that does not exist is no error.
    fs::remove(output);
    const Result written = RunTool({"normalize", plain, option, output});
    EXPECT_EQ(written.code, ExitOk) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(FileText(output), expected);
  }
}

// With -0 the FILE of the line per file ends at a NUL byte, so that a name
// holding a TAB or a line end is read whole.
TEST_F(CliInterface, NullEndsEachFileNameOfTheLinePerFile) {
  // POSIX file names may hold a TAB or a line end. With the usual TAB after the name, a script
  // could not tell where this one stops.
  const std::string odd = dir.Write("tab\tand\nline.ini", Text);
  for (const char* option : {"-0", "--null"}) {
    SCOPED_TRACE(option);
    const Result r = RunTool({"info", option, plain, odd});
    EXPECT_EQ(r.code, ExitOk) << r.err;
    // The NUL is added as a character of its own, because inside a string literal it would end the
    // text at that point. Only the separator after the name changes; the remaining fields keep
    // their TABs and the line its LF.
    EXPECT_EQ(r.out, plain + '\0' + "ok\tСклад-1\t0000-0000-0000\n" + odd + '\0' + "ok\tСклад-1\t0000-0000-0000\n");
  }
  EXPECT_EQ(RunTool({"info", plain, odd}).out,
            plain + "\tok\tСклад-1\t0000-0000-0000\n" + odd + "\tok\tСклад-1\t0000-0000-0000\n");
}

// "-o -" is standard output, for a text and a PDF alike; no file named "-" appears.
TEST_F(CliInterface, DashAsOutIsStandardOutput) {
  const fs::path before = fs::current_path();
  // A file wrongly named "-" would appear in the working folder, so the runs take place in the
  // temporary one, where it can be looked for.
  fs::current_path(dir.Path());
  const Result normalized = RunTool({"normalize", plain, "-o", "-"});
  const Result sheet = RunTool({"sheet", plain, "-o", "-"});
  const bool dashWritten = fs::exists(dir.Path() / "-");
  // The working folder belongs to the whole process. It is restored before the checks, so that
  // later code finds its relative paths unchanged.
  fs::current_path(before);
  EXPECT_EQ(normalized.code, ExitOk) << normalized.err;
  EXPECT_EQ(normalized.out, RunTool({"normalize", plain}).out);
  EXPECT_EQ(sheet.code, ExitOk) << sheet.err;
  EXPECT_TRUE(sheet.out.starts_with("%PDF-")) << sheet.out.substr(0, 20);
  EXPECT_FALSE(dashWritten);
}

// A usage error is told in one line and a pointer to the help of the
// command called, not the whole usage text: errors of the arguments and those
// of the ITEMs, values and identifiers that the command refuses alike. A
// mistyped name is answered with the nearest known one.
TEST_F(CliInterface, UsageErrorIsOneLineAndAPointerToHelp) {
  // The test creates no a.ini, b.ini or sites, so the errors in those rows have to come from the
  // arguments before a file is read. The rows for get and set name a real file.
  const struct {
    std::vector<std::string> args;
    std::string message;
    std::string help;  // the command whose --help the hint names; empty: the tool's -h
  } cases[] = {
      {{}, "no command given", ""},
      {{"chek", "a.ini"}, "unknown command 'chek'; did you mean 'check'?", ""},
      {{"frobnicate"}, "unknown command 'frobnicate'", ""},
      {{"help", "chek"}, "unknown command 'chek'; did you mean 'check'?", ""},
      {{"--version", "extra"}, "unexpected argument 'extra'", ""},
      {{"help", "check", "extra"}, "unexpected argument 'extra'", ""},
      {{"normalize", "--quiet", "a.ini"}, "unknown option '--quiet'", "normalize"},
      {{"check", "--fromat", "json", "a.ini"}, "unknown option '--fromat'; did you mean '--format'?", "check"},
      {{"normalize", "a.ini", "b.ini"}, "several FILEs and -r need --check", "normalize"},
      {{"normalize", "-r", "sites"}, "several FILEs and -r need --check", "normalize"},
      {{"normalize", "--check", "a.ini", "-o", "b.ini"}, "--check writes nothing: leave out -o", "normalize"},
      {{"normalize", "--format", "json", "a.ini"}, "unknown option '--format'", "normalize"},
      {{"check", "--format", "xml", "a.ini"}, "--format takes text or json", "check"},
      {{"check", "--format=", "a.ini"}, "--format needs text or json", "check"},
      {{"info", "--format", "json", "--format", "text", "a.ini"}, "--format given twice", "info"},
      {{"diff", "-r", "a.ini", "b.ini"}, "unknown option '-r'", "diff"},
      {{"sheet", "--check", "a.ini", "-o", "a.pdf"}, "unknown option '--check'", "sheet"},
      {{"get", plain, "sms.phone[3].numbr"}, "unknown item 'sms.phone[3].numbr'; did you mean 'sms.phone[3].number'?",
       "get"},
      {{"get", plain, "lm5.2x"}, "unknown item 'lm5.2x'; did you mean 'lm5.2'?", "get"},
      {{"set", plain, "loops.loop[5].delay=999"}, "loops.loop[5].delay: 999 is out of the range 1..180", "set"},
      {{"history", "--panel", "xyz"},
       "--panel xyz: not a panel: give its folder as history prints it (00000000A17B, unknown) or its identifier as "
       "info prints it (0000-0000-A17B)",
       "history"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, ExitUsage);
    EXPECT_EQ(r.out, "");
    // Both lines are compared whole. With help "check" the second is "Try 'zhelvincfg-cli check
    // --help'."; with an empty help it is "Try 'zhelvincfg-cli -h'."
    EXPECT_EQ(r.err, "zhelvincfg-cli: " + c.message + "\nTry 'zhelvincfg-cli " + (c.help.empty() ? "-h" : c.help + " --help") +
                         "'.\n");
  }
}

TEST(CliRequests, HelpOfACommandAndVersion) {
  const Result help = RunTool({"diff", "--help"});
  EXPECT_EQ(help.code, ExitOk);
  for (const char* part : {"diff", "--key-file", "ZHELVINCFG_KEY", "FILE_A FILE_B"}) EXPECT_NE(help.out.find(part), std::string::npos) << part;
  // help COMMAND and --help COMMAND are COMMAND --help; each command's usage is
  // its lines of --help, what it requires standing bare.
  const struct {
    const char* command;
    std::string usage;
  } usages[] = {
      {"check", "Usage:\n  zhelvincfg-cli check [-r] [--format json] [--key KEY] FILE...\n"},
      {"template",
       "Usage:\n  zhelvincfg-cli template [--key KEY] TEMPLATE --csv SITES.csv -o DIR [--no-check] [--force]\n"},
      {"normalize",
       "Usage:\n  zhelvincfg-cli normalize [--key KEY] FILE [-o OUT]\n"
       "  zhelvincfg-cli normalize --check [-r] [--key KEY] FILE...\n"},
  };
  for (const auto& c : usages) {
    SCOPED_TRACE(c.command);
    const Result own = RunTool({c.command, "--help"});
    // The usage ends with a line end, so the added one demands a blank line after it. An extra
    // usage line would therefore fail the test as well as a missing one.
    EXPECT_NE(own.out.find("\n" + c.usage + "\n"), std::string::npos) << own.out;
    EXPECT_EQ(RunTool({"help", c.command}).out, own.out);
    EXPECT_EQ(RunTool({"--help", c.command}).out, own.out);
  }
  const Result version = RunTool({"--version"});
  EXPECT_EQ(version.code, ExitOk);
  // The literals are joined at compile time, so ZHELVIN_VERSION must be defined as a quoted
  // string.
  EXPECT_EQ(version.out, "zhelvincfg-cli " ZHELVIN_VERSION "\n");
}

// -h is short: a usage line for every command and the commonest options;
// --help and help tell everything, their usage the same lines.
TEST(CliRequests, ShortAndFullHelp) {
  const Result brief = RunTool({"-h"});
  const Result full = RunTool({"--help"});
  EXPECT_EQ(brief.code, ExitOk);
  EXPECT_EQ(full.code, ExitOk);
  EXPECT_EQ(RunTool({"help"}).out, full.out);
  // The usage is the part before the first blank line. Adding 1 keeps the line end of its last
  // line, so the full help must end that line at the same place. Without a blank line, npos + 1
  // wraps to 0 and the usage is empty, which the search for the commands then reports.
  const std::string usage = brief.out.substr(0, brief.out.find("\n\n") + 1);
  EXPECT_TRUE(full.out.starts_with(usage)) << full.out.substr(0, 400);
  // Goes through the tool's own table, so a command added there without a line in the short help
  // fails here. The blank after the name keeps it from matching the beginning of a longer one.
  for (const Command& command : Commands)
    EXPECT_NE(usage.find("\n  zhelvincfg-cli " + std::string(command.name) + " "), std::string::npos) << command.name;
  for (const char* option : {"--key KEY", "-o, --output OUT", "-r, --recursive", "--format json", "-0, --null"})
    EXPECT_NE(brief.out.find(option), std::string::npos) << option;
  // The commands' descriptions and the exit codes are the full help's only.
  for (const char* part : {"Exit codes:", "Read FILE as the configurator opens it"}) {
    EXPECT_EQ(brief.out.find(part), std::string::npos) << part;
    EXPECT_NE(full.out.find(part), std::string::npos) << part;
  }
}

// The built tool, as a shell runs it: a write that fails is never a success.
TEST_F(CliInterface, FailedWritesExitSeven) {
  // Quoted for the shell, so that a path with blanks stays one word; the path itself must hold no
  // single quote.
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  // On Linux a write to /dev/full fails as on a full disk. The second row names an output folder
  // that does not exist.
  const struct {
    const char* name;
    std::string command;
    std::string err;
  } cases[] = {
      {"full disk", tool + " normalize '" + plain + "' >/dev/full", "cannot write standard output"},
      {"unwritable -o", tool + " normalize '" + plain + "' -o '" + dir.Path().string() + "/missing/out.ini'",
       "cannot write file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The outer 2>&1 catches the messages even where the command sends its own standard output to
    // /dev/full. The echo then adds the exit code, so one captured text holds both.
    const test::ProgramRun run = test::RunProgram("{ " + c.command + "; } 2>&1; echo \" exit $?\"");
    EXPECT_TRUE(run.out.ends_with(" exit 7\n")) << run.out;
    EXPECT_NE(run.out.find(c.err), std::string::npos) << run.out;
  }
}

// A reader that went away, as "tool | head" leaves it: the built tool writes
// into a pipe whose reading end is closed before it starts, with the default
// action of SIGPIPE, and ends quietly with the code of its own.
TEST_F(CliInterface, WritingIntoAClosedPipeEndsQuietly) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  // Standard error goes to a file that can be read once the child has ended.
  const std::string errFile = (dir.Path() / "err").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // An ignored signal stays ignored in a started program, so without this the result would depend
  // on how the test itself was started.
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  // argv takes pointers to writable characters, hence strings of its own in place of literals.
  std::string tool = ZHELVIN_CLI_TOOL;
  std::string command = "normalize";
  char* argv[] = {tool.data(), command.data(), plain.data(), nullptr};
  pid_t child = 0;
  // Returns an error number instead of setting errno, and child is valid only when it is 0. The
  // path is used as given, without a search in PATH.
  const int spawned = ::posix_spawn(&child, argv[0], &files, &attributes, argv, environ);
  // Released before the result is asserted, because a failed ASSERT leaves the function at once.
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[1]);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  // Waiting leaves no zombie and makes sure that the child has finished with the error file before
  // it is read.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // SIGPIPE's default action would end the child by signal, so a normal exit shows that the tool
  // deals with the closed pipe itself.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), ExitClosedPipe);
  EXPECT_EQ(FileText(errFile), "");
}

// -o OUT, run as a shell runs the tool: a write that fails for real leaves
// OUT byte for byte and no temporary file, and exits 7. The size limit is the
// shell's: the tool itself must ignore SIGXFSZ to report it.
TEST_F(CliInterface, FailedOutputWritesLeaveOutAsItWas) {
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  // The input itself as OUT too, as in "normalize c.ini -o c.ini".
  const struct {
    const char* name;
    const char* command;
    bool inPlace;
  } commands[] = {{"normalize", "normalize", false}, {"normalize in place", "normalize", true}, {"sheet", "sheet", false}};
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(c.name) + ", " + command.name);
      // For the fault where the target is a folder, the name differs from the file "out" that is
      // set up beside it.
      const std::string name = c.fault == test::WriteFault::TargetIsFolder ? "folder" : "out";
      // Each pair of fault and command gets a folder of its own, so a fault set up for one run
      // cannot affect another.
      const test::FaultyFolder folder(c.fault, dir.Path() / (std::string(c.name) + command.name),
                                      {{"out", Text}, {"other.ini", "other"}}, name);
      // A fault that cannot be produced on this machine is reported and passed over. GTEST_SKIP
      // would leave the whole test and drop the remaining faults with it.
      if (!folder.Unavailable().empty()) {
        std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
        continue;
      }
      // In place, the target is also the input. Where it is a folder the expected code is still 7,
      // not the one for an unreadable input, so OUT has to be examined before the input is read.
      const std::string input = command.inPlace ? folder.Target() : plain;
      std::string run = tool + " " + command.command + " '" + input + "' -o '" + folder.Target() + "'";
      if (c.fault == test::WriteFault::SizeLimit) run = test::UnderSizeLimit(run);
      const test::ProgramRun result = test::RunProgram("{ " + run + "; } 2>&1; echo \" exit $?\"");
      EXPECT_TRUE(result.out.ends_with(" exit 7\n")) << result.out;
      EXPECT_NE(result.out.find("cannot write file '" + folder.Target() + "'"), std::string::npos) << result.out;
      // An empty text means no change. It covers other.ini beside the target as well as the
      // target.
      EXPECT_EQ(folder.Changes(), "");
    }
  }
}

// An OUT that is no regular file is refused before any work, and left as it
// was: a device, even for the superuser, a FIFO without a reader (which would
// make the write wait), a dangling link.
TEST_F(CliInterface, OutThatIsNoRegularFileIsRefused) {
  const std::string fifo = (dir.Path() / "out.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string dangling = (dir.Path() / "dangling.ini").string();
  // A relative target is looked up from the link's own folder, so a write that followed the link
  // would create missing.ini in dir.
  std::filesystem::create_symlink("missing.ini", dangling);
  // /dev/null would accept the data and /dev/full would fail only on writing; both must be refused
  // for what they are, with the same message.
  for (const std::string& out : {std::string("/dev/full"), std::string("/dev/null"), fifo, dangling}) {
    for (const std::string command : {"normalize", "sheet"}) {
      SCOPED_TRACE(out + ", " + command);
      const Result r = RunTool({command, plain, "-o", out});
      EXPECT_EQ(r.code, ExitUnwritable);
      EXPECT_EQ(r.err, "zhelvincfg-cli: cannot write file '" + out +
                           "': not a regular file (a folder, FIFO, socket, device or dangling link)\n");
    }
  }
  // Writing by way of a temporary file and a rename could put a regular file in the place of the
  // device, FIFO or link. These checks show that each kind is still there.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // is_symlink looks at the link itself, while exists in the next check would follow one.
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing.ini"));
}

}  // namespace
}  // namespace zhelvin::cli
