/*
 * Runs the command-line tool on files made for each test and compares its exit code, standard
 * output and error text with what is expected. RunTool takes the arguments as typed and returns
 * the three in one Result. The CliFiles fixture writes plain texts and enciphered containers into
 * a temporary folder, so tests can compare what the tool makes of the same text in both forms. Two
 * encodings meet here: arguments and messages are UTF-8, while configuration texts and the output
 * of normalize are Windows-1251, so a string has to be converted before it is searched for on the
 * other side. The golden test at the end ties the container maker used here to a stored sample.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/Utf8.h"
#include "support/CryptoFixtures.h"
#include "support/FileCallFaults.h"
#include "RunTool.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

// The lines of a written configuration without their padding, in UTF-8.
std::vector<std::string> Lines(const std::string& written) {
  // The split is at the line feed, so the trim has to take the carriage return together with the
  // padding: "lm1-4.90   \r" becomes "lm1-4.90". For a line of blanks only, find_last_not_of gives
  // npos, npos + 1 wraps to 0, and the result is an empty string.
  std::vector<std::string> lines;
  std::istringstream in(Cp1251ToUtf8(written));
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
  return lines;
}

// Held in UTF-8, while Text below is held as file bytes. Compare or store it in file bytes only
// after Utf8ToCp1251.
const std::string Key = "Ключ 1";  // as typed in the terminal
// The name and identifier here are the same as in the header that ContainerBytes makes, so info
// prints one line for either form. There is no ks line, which lets the tests see the key being
// added.
const std::string Text = std::string("oa-Склад-1\r\nlm1-4.90\r\ngi-00A1B2C3D4E5\r\n"_w);
const std::string SignatureError =
    "the configuration file's check signature is wrong: the file is not one of the \"Zhelvin\" 8 GSM/IP panel\n"
    "check the source of the file\n";

// GoogleTest makes a new fixture object for each test, so each has a folder of its own and the
// same file names can be used again without clashing.
class CliFiles : public ::testing::Test {
 protected:
  // The bytes of a container enciphered with Key. The device name is padded with blanks to ten
  // characters, which the info test relies on to show that the padding is dropped. Static and
  // apart from Container, so that tests can cut the bytes short before writing them.
  static std::string ContainerBytes(const std::string& text = Text) {
    test::ContainerParts parts;
    parts.text = text;
    parts.keyText = *Utf8ToCp1251(Key);
    parts.deviceName = std::string("Склад-1   "_w);
    parts.identifier = "00A1B2C3D4E5";
    return test::MakeContainer(parts);
  }
  // The extension in the name matters: a .cry name, in whatever case, has the tool treat the file
  // as a container.
  std::string Container(const std::string& name, const std::string& text = Text) const {
    return dir.Write(name, ContainerBytes(text));
  }
  // Writes the bytes untouched, which also serves for files whose content does not fit their
  // extension.
  std::string File(const std::string& name, std::string_view bytes) const { return dir.Write(name, bytes); }

  test::TempDir dir;
};

// The plain file with the same text gives the expected lines, so only the ks lines may differ. The
// second spelling of the key has blanks before it and a tab after it: it must open the container
// too and be stored without them.
TEST_F(CliFiles, NormalizeEncipheredFileReadsItsTextAndStoresTheKey) {
  const std::vector<std::string> plain = Lines(RunTool({"normalize", File("plain.ini", Text)}).out);
  for (const std::string& key : {Key, "  " + Key + "\t"}) {
    const Result r = RunTool({"normalize", "--key", key, Container("config.cry")});
    ASSERT_EQ(r.code, ExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ks1-" + Key), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ks2-" + Key), 1);
    // Has to stop the test on a mismatch, since the loop below indexes plain by the length of
    // lines.
    ASSERT_EQ(lines.size(), plain.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Lines has cut the padding, so an empty key line is just "ks1-" and adding Key gives
      // "ks1-Ключ 1".
      if (plain[i].starts_with("ks"))
        EXPECT_EQ(lines[i], plain[i] + Key);  // "ks1-" and "ks2-" gain the trimmed key
      else
        EXPECT_EQ(lines[i], plain[i]);
    }
  }
}

// The text brings its own ks1 value, different from the key that opens the container. Equal output
// for the plain file shows that the opening key replaces nothing, in ks2 either.
TEST_F(CliFiles, KeyOfTheTextIsKeptAndTheTypedKeyShownNowhere) {
  const std::string text = Text + std::string("ks1-Другой\r\n"_w);
  const Result r = RunTool({"normalize", "--key", Key, Container("own-key.CRY", text)});
  ASSERT_EQ(r.code, ExitOk) << r.err;
  EXPECT_EQ(r.out, RunTool({"normalize", File("own-key.ini", text)}).out);
  // Searched in Windows-1251 because normalize writes its output so; a search for the UTF-8 form
  // could not find the key even if it were there.
  EXPECT_EQ(r.out.find(*Utf8ToCp1251(Key)), std::string::npos);
}

// A key given for a file that needs none is neither an error nor stored: the output is the same to
// the byte as without it.
TEST_F(CliFiles, KeyIsIgnoredForPlainFiles) {
  const std::string plain = File("plain.gsm", Text);
  const Result withKey = RunTool({"normalize", "--key", Key, plain});
  EXPECT_EQ(withKey.code, ExitOk);
  EXPECT_EQ(withKey.out, RunTool({"normalize", plain}).out);
}

TEST_F(CliFiles, ExitCodesAndMessages) {
  const std::string container = Container("config.cry");
  const std::string bytes = ContainerBytes();
  // Cutting the last byte leaves the signature at the start whole, so the file passes that test
  // and fails on its size.
  const std::string wrongSize = File("size.cry", bytes.substr(0, bytes.size() - 1));
  // The folder has a container's extension and is given with a valid key, so only its being a
  // folder can make the command fail.
  const std::string folder = (dir.Path() / "folder.cry").string();
  std::filesystem::create_directory(folder);
  const std::string notContainer = File("plain.cry", Text);
  const std::string missing = (dir.Path() / "missing.cry").string();
  const struct {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string err;  // exact, in UTF-8; "*" + text: contains the text
  } cases[] = {
      {"no key", {"normalize", container}, ExitKey,
       "zhelvincfg-cli: " + container + ": the file is enciphered: give its key with --key KEY\n"},
      {"blank key", {"normalize", "--key", "  ", container}, ExitKey, "*give its key with --key KEY"},
      {"wrong key", {"normalize", "--key", "Ключ 2", container}, ExitKey,
       "zhelvincfg-cli: " + container + ": (the current key is wrong)\nwrong key or damaged file\n"},
      {"not a container", {"normalize", "--key", Key, notContainer}, ExitSignature,
       "zhelvincfg-cli: " + notContainer + ": " + SignatureError},
      {"wrong size", {"normalize", "--key", Key, wrongSize}, ExitSize,
       "zhelvincfg-cli: " + wrongSize +
           ": the configuration file's size is wrong: the file is not right\ncheck the source of the file\n"},
      {"missing container", {"normalize", "--key", Key, missing}, ExitUnreadable,
       "zhelvincfg-cli: cannot read file '" + missing + "': " + std::strerror(ENOENT) + "\n"},
      {"missing container, info", {"info", missing}, ExitUnreadable, "*cannot read file"},
      {"container is a folder", {"normalize", "--key", Key, folder}, ExitUnreadable,
       "*cannot read file"},
      {"key without Windows-1251 code", {"normalize", "--key", "Ключ ☃", container}, ExitUsage,
       "*the key has a character without a Windows-1251 code"},
      {"key given twice", {"normalize", "--key", Key, "--key", Key, container}, ExitUsage, "*--key given twice"},
      {"key without value", {"normalize", container, "--key"}, ExitUsage, "*--key needs a value"},
      // Joined to an empty value the option must not take the next argument as its value.
      {"--key= without value", {"diff", "--key=", container, container}, ExitUsage, "*--key needs a value"},
      {"--key-file= without value", {"normalize", "--key-file=", container}, ExitUsage,
       "*--key-file needs a file name"},
      {"empty key", {"normalize", "--key", "", container}, ExitUsage, "*--key needs a value"},
      {"empty output name", {"normalize", container, "-o", ""}, ExitUsage, "*-o needs a file name"},
      {"standard input twice", {"diff", "-", "-"}, ExitUsage, "*standard input can be read only once"},
      {"info takes no key", {"info", "--key", Key, container}, ExitUsage, "*unknown option '--key'"},
      {"unknown option", {"normalize", "--quiet", container}, ExitUsage, "*unknown option '--quiet'"},
      {"two files", {"normalize", container, container}, ExitUsage, "*several FILEs and -r need --check"},
      {"no file", {"normalize", "--key", Key}, ExitUsage, "*no file given"},
      {"unknown command", {"check-all", container}, ExitUsage, "*unknown command 'check-all'"},
      {"no command", {}, ExitUsage, "*no command given"},
      {"sheet without -o", {"sheet", "--key", Key, container}, ExitUsage, "*no output file given (-o OUT)"},
      {"-o without name", {"sheet", "--key", Key, container, "-o"}, ExitUsage, "*-o needs a file name"},
      {"-o given twice", {"sheet", container, "-o", "a.pdf", "-o", "b.pdf"}, ExitUsage, "*-o given twice"},
      {"sheet into a missing folder", {"sheet", "--key", Key, container, "-o", missing + "/sheet.pdf"},
       ExitUnwritable, "zhelvincfg-cli: cannot write file '" + missing + "/sheet.pdf': No such file or directory\n"},
      {"sheet of a missing file", {"sheet", missing, "-o", "a.pdf"}, ExitUnreadable, "*cannot read file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, c.code);
    // A failed command must leave standard output empty, so that nothing half-made reaches a pipe
    // or a redirected file.
    EXPECT_EQ(r.out, "");
    // For example "*--key needs a value" passes if the message has that text somewhere, while an
    // entry without the star must match the whole message, program name and final line feed
    // included.
    if (c.err.starts_with("*"))
      EXPECT_NE(r.err.find(c.err.substr(1)), std::string::npos) << r.err;
    else
      EXPECT_EQ(r.err, c.err);
    // Both encodings are searched, since a message could carry the key as typed or as converted.
    // "Ключ" is the part shared by the right key, the wrong one and the one that cannot be
    // converted, so one search covers them.
    for (const std::string& key : {std::string("Ключ"), *Utf8ToCp1251("Ключ")})
      EXPECT_EQ(r.err.find(key), std::string::npos) << "the key must not appear in a message";
  }
}

// -o OUT with a failure at each step of its write: before the renaming OUT
// is as it was (exit 7); after it OUT holds the output, and exit 8 says the
// disk did not confirm it.
// A file that is not read says why, in the system's words: a missing file
// and one the user may not read are told apart, for every file the tool reads.
TEST_F(CliFiles, ReadErrorsGiveTheSystemsReason) {
  // The content is a valid configuration, so the missing permission is the only reason for the
  // read to fail. It is written first and locked afterwards.
  const std::string locked = File("locked.ini", Text);
  const std::string missing = (dir.Path() / "missing.ini").string();
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Stays readable, so in the cases that name two files the error must come from the locked one.
  const std::string plain = File("plain.ini", Text);
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"missing", {"check", missing}, "cannot read file '" + missing + "': " + std::strerror(ENOENT)},
      {"not permitted", {"check", locked}, "cannot read file '" + locked + "': " + std::strerror(EACCES)},
      {"a key file not permitted", {"check", "--key-file", locked, plain},
       "cannot read key file '" + locked + "': " + std::strerror(EACCES)},
      {"a table of sites not permitted", {"template", plain, "--csv", locked, "-o", dir.Path().string()},
       "cannot read file '" + locked + "': " + std::strerror(EACCES)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Permission bits do not hold back root, so with plain RunTool the locked file could be read
    // when the tests run as root.
    const Result r = RunToolAsOtherUser(dir.Path(), c.args);
    EXPECT_EQ(r.code, ExitUnreadable);
    EXPECT_EQ(r.err, "zhelvincfg-cli: " + c.err + "\n");
  }
}

// Each entry of FileSteps makes one file call fail while an existing OUT is being replaced. The
// exit code, the message, the content of OUT and the folder's listing must then agree with that
// entry's outcome.
TEST_F(CliFiles, EachFailingStepOfWritingOutIsTold) {
  const std::string input = File("plain.ini", Text);
  const std::string normalized = RunTool({"normalize", input}).out;
  // The faults are laid out for an output longer than one WritePiece; if the output gets shorter
  // than that, the test stops here.
  ASSERT_GT(normalized.size(), test::FileCallFaults::WritePiece);
  for (const test::FileStepCase& c : test::FileSteps) {
    SCOPED_TRACE(c.name);
    // A folder for each step, apart from the input's, so OUT starts as "old" every time and the
    // count of entries below is exact.
    const test::TempDir disk;
    const std::string out = disk.Write("out.ini", "old");
    Result r{};
    {
      // The faults last only to the end of this block, so the reading and listing below run
      // without them. This is why r is declared outside.
      const test::FileCallFaults faults(disk.Path(), c);
      r = RunTool({"normalize", input, "-o", out});
      // Without this a step that never came up would look like a success, and the case would prove
      // nothing.
      EXPECT_TRUE(faults.Reached());
    }
    const std::string reason = std::strerror(c.error);
    // The rows are picked by the numeric value of StepOutcome, so their order must follow that
    // enum.
    const Result expected[] = {
        {ExitUnwritable, "", "zhelvincfg-cli: cannot write file '" + out + "': " + reason + "\n"},
        {ExitOk, "", ""},
        {ExitUnconfirmed, "",
         "zhelvincfg-cli: file '" + out + "' was written, but the disk did not confirm it (" + reason +
             "): check the disk and the file before using it\n"},
    };
    EXPECT_EQ(r.code, expected[static_cast<int>(c.outcome)].code);
    EXPECT_EQ(r.err, expected[static_cast<int>(c.outcome)].err);
    std::ifstream in(out, std::ios::binary);
    // OUT holds either the old bytes or the complete new ones, never a part. An unconfirmed write
    // counts as new: the content is there although the exit code is not ExitOk.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              c.outcome == test::StepOutcome::Unchanged ? "old" : normalized);
    // Only out.ini may remain; a temporary file left behind would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Path()), std::filesystem::directory_iterator()),
              1)
        << "a temporary file left";
  }
}

// The container gives the name and identifier from its header and the plain file from its oa and
// gi lines, yet both print the same. The identifier is shown in groups of four: 00A1B2C3D4E5
// becomes 00A1-B2C3-D4E5.
TEST_F(CliFiles, InfoShowsTheClearHeaderWithoutAKey) {
  const struct {
    const char* name;
    std::string file;
    std::string out;
  } cases[] = {
      {"container, its name without the header's padding", Container("config.cry"), "Склад-1\t00A1-B2C3-D4E5\n"},
      {"upper-case extension", Container("CONFIG.Cry"), "Склад-1\t00A1-B2C3-D4E5\n"},
      {"plain file", File("plain.ini", Text), "Склад-1\t00A1-B2C3-D4E5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool({"info", c.file});
    EXPECT_EQ(r.code, ExitOk);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// A file named as a container is judged by its form before any key, by
// every command alike: no key opens a text or a cut-off file.
TEST_F(CliFiles, EveryCommandTellsAFileWithoutAContainersFormBeforeAskingForItsKey) {
  const std::string sizeError = "the configuration file's size is wrong: the file is not right\ncheck the source of the file\n";
  // This is a right start with nothing after it, so it gets the size error, whereas a file too
  // short to hold the signature gets the signature error.
  const std::string signatureLine = std::string(test::ContainerSignature()) + "\r\n";
  const struct {
    const char* name;
    std::string file;
    int code;
    std::string error;
  } files[] = {
      {"a configuration text", File("plain.cry", Text), ExitSignature, SignatureError},
      {"seven bytes", File("seven.cry", "oa-Shop"), ExitSignature, SignatureError},
      {"an empty file", File("empty.cry", ""), ExitSignature, SignatureError},
      {"the signature line alone", File("short.cry", signatureLine), ExitSize, sizeError},
      {"a cipher text of 7 bytes", File("cut.cry", ContainerBytes().substr(0, ContainerBytes().size() - 1)), ExitSize,
       sizeError},
  };
  const std::string pdf = (dir.Path() / "sheet.pdf").string();
  // "FILE" stands for the file under test and is replaced in the loop below. Some commands come
  // without a key and check comes both ways, so a tool that asked for the key first would show
  // ExitKey here. The second file of diff is a good one, leaving the first as the only cause of
  // failure.
  const std::vector<std::vector<std::string>> commands = {
      {"info", "FILE"},        {"check", "FILE"},         {"check", "--key", Key, "FILE"},
      {"normalize", "FILE"},   {"normalize", "--check", "FILE"}, {"get", "FILE", "lm1.1"},
      {"set", "FILE", "lm1.1=2"}, {"sheet", "FILE", "-o", pdf}, {"diff", "FILE", File("a.ini", Text)},
  };
  for (const auto& file : files)
    for (std::vector<std::string> args : commands) {
      // args is a copy for each round, so replacing "FILE" leaves the table intact for the next
      // file.
      SCOPED_TRACE(std::string(file.name) + ": " + args[0] + " " + args[1]);
      std::replace(args.begin(), args.end(), std::string("FILE"), file.file);
      const Result r = RunTool(args);
      EXPECT_EQ(r.code, file.code);
      EXPECT_EQ(r.err, "zhelvincfg-cli: " + file.file + ": " + file.error);
    }
}

// Looks for fragments only, so the help may grow freely. One fragment spans a line break, "a line
// of\nSITES.csv is wrong", so wrapping that paragraph anew also fails the test.
TEST(Cli, HelpDescribesCommandsKeyAndExitCodes) {
  const Result r = RunTool({"--help"});
  EXPECT_EQ(r.code, ExitOk);
  for (const char* part : {"normalize [--key KEY] FILE", "info [-r] [--format json] FILE...", ".cry", "--key KEY", "4 an enciphered",
                           "5 an enciphered", "6 an enciphered", "not a regular file", "plain file over 1048576",
                           "the rest is not read", "sheet [--key KEY] FILE -o OUT.pdf", "OUT then left as it was",
                           "refused with exit code 7", "history [--panel ID]", "a folder of the history cannot be read",
                           "A FILE that is a folder stands for the config.ini",
                           "(normalize --check) a file is not as saved", "10 (template) a line of\nSITES.csv is wrong", "141 standard output is a pipe its reader closed",
                           "get [--key KEY] FILE ITEM...", "set [--key KEY] FILE ITEM=VALUE...",
                           "template [--key KEY] TEMPLATE --csv"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

// A file that cannot be opened gives an empty string and no error, so callers have to rule that
// out themselves. Binary mode keeps the line ends as stored, which a comparison byte for byte
// needs.
std::string GoldenFile(const std::string& name) {
  std::ifstream in(std::string(ZHELVIN_CLI_GOLDEN) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed container is what the test encipherer makes of the committed
// text, so the golden files stay reproducible and check the program's
// decipherment independently of the encipherer's current state.
TEST(CliGolden, SampleContainerIsTheTextEncipheredWithItsKey) {
  test::ContainerParts parts;
  parts.text = GoldenFile("sample-cry.txt");
  parts.keyText = std::string("Ключ 1"_w);
  parts.deviceName = std::string("Склад-1   "_w);
  parts.identifier = "00A1B2C3D4E5";
  // Catches a missing or empty sample text here, before it is enciphered and reported as a
  // puzzling difference between containers.
  ASSERT_FALSE(parts.text.empty());
  EXPECT_EQ(test::MakeContainer(parts), GoldenFile("sample.cry"));
}

TEST_F(CliFiles, CheckListsEveryBrokenRuleAndExitsOne) {
  // A control loop in a partition that keys control, SMS phone 5 in use
  // without a number, a balance period without its request, and no file key:
  // every broken rule is listed, in the order of the check.
  const std::string broken = File("broken.ini", "lm16-15.90\r\nsn5-2.\r\ncb1-12.\r\n");
  // The lines lead to the findings one by one: lm16 to the first, the empty part after the dot in
  // "sn5-2." to "sn 5 text 2", the one in "cb1-12." to "cb 1 text 2", and the absent ks1 line to
  // the last.
  const Result result = RunTool({"check", broken});
  EXPECT_EQ(result.code, ExitRulesBroken);
  // Compared whole, so an extra finding or another order fails as well. Each finding is one line
  // of four fields parted by tabs: section, item, what is wrong and what to do. Findings are
  // results, so they go to standard output and the error stream stays empty.
  EXPECT_EQ(result.out,
            "Шлейфы\tlm 16 value 1\tДля управления разделом задан ключ и управляющий шлейф.\t"
            "Одновременное управление разделом при помощи шлейфа и ключа недопустимо\n"
            "SMS\tsn 5 text 2\tНе заданы номера для задействованных телефонов.\t"
            "Необходимо задать номера для используемых телефонов\n"
            "Общие\tcb 1 text 2\tНе заданы команды для выполнения контроля баланса\t"
            "При установленном ненулевом периоде контроля баланса должна быть задана команды, "
            "соответсвтующая GSM-оператору, предоставившему SIM-карту\n"
            "Общие\tks 1 text 1\tНе задан ключ шифрования файла конфигурации\t"
            "Для защиты информации в приборе следует задать ключ шифрования\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(CliFiles, CheckPassesAnOpenedContainerWithItsKey) {
  // The key that opens the container becomes the file key, so the key rule passes.
  const Result result = RunTool({"check", "--key", Key, Container("good.cry")});
  // The findings are printed on failure, as they name the rule that did not pass.
  EXPECT_EQ(result.code, ExitOk) << result.out;
  EXPECT_EQ(result.out, "");
  // Without the key the rules cannot be checked at all, and the exit code must say so instead of
  // reporting broken rules.
  EXPECT_EQ(RunTool({"check", Container("other.cry")}).code, ExitKey);
}


}  // namespace
}  // namespace zhelvin::cli
