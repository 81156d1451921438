// info, check and normalize --check over several files and folders: one line
// (or JSON object) per file, a file that fails among them, and the exit code
// the highest of the files'.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunTool.h"
#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "format/PlainFile.h"
#include "support/CryptoFixtures.h"
#include "support/SaveCorpus.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps the fields in the order written
using namespace literals;

// UTF-8, passed to the tool unchanged. The container fixture takes its key text in Windows-1251,
// so the constructor converts it first.
const std::string Key = "Ключ 1";  // as typed in the terminal
// Four broken rules (see CliFiles.CheckListsEveryBrokenRuleAndExitsOne).
const std::string BrokenText = "lm16-15.90\r\nsn5-2.\r\ncb1-12.\r\n";

// The slash in the suffix keeps out names that merely end in config.ini, such as old-config.ini.
// With no match it throws, so the fixture fails at once instead of running its tests on an empty
// configuration.
std::string ExampleConfig() {
  for (const test::CorpusFile& file : test::ExampleFiles())
    if (file.name.ends_with("/config.ini")) return file.bytes;
  throw std::runtime_error("no examples/config.ini");
}

// Splits at line feeds and drops them. A final line feed adds no empty element, so "a\nb\n" gives
// two lines and an empty text none; a last line without a line feed still counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A folder of sites as an installer keeps them, with every kind of file that
// fails among the good ones:
//   a.ini         saved as the configurator saves it, no rule broken
//   b.GSM         four rules broken, not as saved
//   big.ini       over the size limit
//   c.cry         a's text enciphered with Key
//   damaged.cry   plain text: no container
//   mem.ini       a link to a regular file whose read fails (even for root)
//   fifo.ini      a FIFO: no regular file, so no configuration to the walk
//   x.ini/        a folder with a configuration's name, deep.ini in it
//   notes.txt     no configuration name
//   loop/         a link to the folder itself, never walked into
class ManyFiles : public ::testing::Test {
 protected:
  // Builds the tree anew for each test, as gtest makes a new fixture object every time. A test may
  // therefore add files of its own, but one added here shows up in the exact listings the tests
  // expect of the whole folder.
  ManyFiles() {
    // Must come first: a.ini, c.cry, x.ini/deep.ini and notes.txt are all made from this text.
    // Being normalize's own output, it is what lets normalize --check answer "ok" for them.
    saved = RunTool({"normalize", "-"}, ExampleConfig()).out;
    const fs::path& root = dir.Path();
    Site("a.ini", saved);
    Site("b.GSM", BrokenText);
    dir.Write("big.ini", {});
    // One byte over the limit is the smallest size to be refused. Growing the empty file just
    // written avoids building its contents in memory, and resize_file needs the file to exist
    // already.
    fs::resize_file(root / "big.ini", PlainFileSizeLimit + 1);
    test::ContainerParts parts;
    parts.text = saved;
    // The conversion's result is dereferenced, so Key has to stay within the characters
    // Windows-1251 can hold.
    parts.keyText = *Utf8ToCp1251(Key);
    // The trailing spaces are padding that info leaves out: it prints "Склад_1". This name and the
    // identifier below match those in the example configuration, so a.ini and c.cry can share one
    // expected text.
    parts.deviceName = std::string("Склад_1   "_w);
    parts.identifier = "00A1B2C3D4E5";
    Site("c.cry", test::MakeContainer(parts));
    Site("damaged.cry", BrokenText);
    // Reading starts at offset 0, an address the process has not mapped, so it fails whoever runs
    // the test. Taking away the file's permissions would not stop the superuser.
    fs::create_symlink("/proc/self/mem", root / "mem.ini");
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // rather than fail it.
    if (::mkfifo((root / "fifo.ini").c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
    fs::create_directory(root / "x.ini");
    Site("x.ini/deep.ini", saved);
    Site("notes.txt", saved);
    // Were the link followed, the -r runs would list the same files again under loop/ and no
    // longer match their expected lines.
    fs::create_directory_symlink(root, root / "loop");
  }
  std::string Site(const std::string& name, const std::string& bytes) const { return dir.Write(name, bytes); }
  // Only builds the path; the file need not exist, as with missing.gsm.
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }

  test::TempDir dir;
  std::string saved;
};

TEST_F(ManyFiles, EachFileHasItsLineAndTheWorstCodeIsTheExitCode) {
  const std::string folder = dir.Path().string();
  const std::string name = "Склад_1\t00A1-B2C3-D4E5";
  const struct {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::vector<std::string> lines;  // each after the folder's path and "/"
    std::vector<std::string> failed;  // the files named on standard error
  } cases[] = {
      {"info over a folder: the header needs no key, damaged.cry is no container",
       {"info", folder},
       ExitSize,
       {"/a.ini\tok\t" + name, "/b.GSM\tok\t\t0000-0000-0000", "/big.ini\tsize", "/c.cry\tok\t" + name,
        "/damaged.cry\tsignature", "/mem.ini\tunreadable"},
       {"big.ini", "damaged.cry", "mem.ini"}},
      {"check over a folder without a key: no key opens damaged.cry, so none is asked for it",
       {"check", folder},
       ExitKey,
       {"/a.ini\tok\t0", "/b.GSM\tbroken\t4", "/big.ini\tsize", "/c.cry\tkey", "/damaged.cry\tsignature",
        "/mem.ini\tunreadable"},
       {"big.ini", "c.cry", "damaged.cry", "mem.ini"}},
      {"check -r with the key",
       {"check", "-r", "--key", Key, folder + "/"},
       ExitSize,
       {"/a.ini\tok\t0", "/b.GSM\tbroken\t4", "/big.ini\tsize", "/c.cry\tok\t0", "/damaged.cry\tsignature",
        "/mem.ini\tunreadable", "/x.ini/deep.ini\tok\t0"},
       {"big.ini", "damaged.cry", "mem.ini"}},
      {"normalize --check -r",
       {"normalize", "--check", "--recursive", "--key", Key, folder},
       ExitSize,
       {"/a.ini\tok", "/b.GSM\tdiffers", "/big.ini\tsize", "/c.cry\tok", "/damaged.cry\tsignature",
        "/mem.ini\tunreadable", "/x.ini/deep.ini\tok"},
       {"big.ini", "damaged.cry", "mem.ini"}},
      {"files named one by one: a FIFO refused, a named folder's own files taken without -r",
       {"check", Path("b.GSM"), Path("fifo.ini"), Path("x.ini"), Path("a.ini")},
       ExitUnreadable,
       {"/b.GSM\tbroken\t4", "/fifo.ini\tunreadable", "/x.ini/deep.ini\tok\t0", "/a.ini\tok\t0"},
       {"fifo.ini"}},
      {"a missing file among good ones", {"info", Path("missing.gsm"), Path("a.ini")}, ExitUnreadable,
       {"/missing.gsm\tunreadable", "/a.ini\tok\t" + name}, {"missing.gsm"}},
      {"only findings: 1", {"check", Path("a.ini"), Path("b.GSM")}, ExitRulesBroken,
       {"/a.ini\tok\t0", "/b.GSM\tbroken\t4"}, {}},
      {"normalize --check of one file has its line too", {"normalize", "--check", Path("b.GSM")}, ExitRulesBroken,
       {"/b.GSM\tdiffers"}, {}},
      {"a folder named like a configuration", {"check", Path("x.ini"), "-r"}, ExitOk, {"/x.ini/deep.ini\tok\t0"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, c.code);
    std::string expected;
    for (const std::string& line : c.lines) expected += folder + line + '\n';
    EXPECT_EQ(r.out, expected);
    for (const std::string& failed : c.failed)
      EXPECT_NE(r.err.find(failed), std::string::npos) << failed << '\n' << r.err;
    EXPECT_EQ(static_cast<std::size_t>(std::count(r.err.begin(), r.err.end(), '\n')) > 0, !c.failed.empty()) << r.err;
  }
}

// A subfolder that cannot be listed is a line of its own; the walk goes on.
TEST_F(ManyFiles, FolderThatCannotBeListedIsReportedAndTheWalkGoesOn) {
  fs::create_directory(dir.Path() / "locked");
  Site("locked/inside.ini", saved);
  fs::permissions(dir.Path() / "locked", fs::perms::none);
  const Result r = RunToolAsOtherUser(dir.Path(), {"check", "-r", Path("locked"), Path("a.ini")});
  fs::permissions(dir.Path() / "locked", fs::perms::owner_all);
  EXPECT_EQ(r.code, ExitUnreadable);
  EXPECT_EQ(r.out, Path("locked") + "\tunreadable\n" + Path("a.ini") + "\tok\t0\n");
  EXPECT_EQ(r.err, "zhelvincfg-cli: cannot list folder '" + Path("locked") + "'\n");
}

// A single file gets no path or status column: info prints just name and identifier, and check
// prints a line per broken rule where the many-file form has "broken" and the count 4.
TEST_F(ManyFiles, OneFileAloneKeepsItsOwnForm) {
  EXPECT_EQ(RunTool({"info", Path("c.cry")}).out, "Склад_1\t00A1-B2C3-D4E5\n");
  const Result broken = RunTool({"check", Path("b.GSM")});
  EXPECT_EQ(broken.code, ExitRulesBroken);
  EXPECT_EQ(Lines(broken.out).size(), 4u);
  EXPECT_TRUE(broken.out.starts_with("Шлейфы\tlm 16 value 1\t")) << broken.out;
  // Standard input among several files is one of them.
  EXPECT_EQ(RunTool({"info", "-", Path("a.ini")}, BrokenText).out,
            "-\tok\t\t0000-0000-0000\n" + Path("a.ini") + "\tok\tСклад_1\t00A1-B2C3-D4E5\n");
}

TEST_F(ManyFiles, JsonLinesParseBackWithStableFields) {
  const Result check = RunTool({"check", "--format", "json", "-r", "--key", Key, dir.Path().string()});
  EXPECT_EQ(check.code, ExitSize);
  const std::vector<std::string> lines = Lines(check.out);
  ASSERT_EQ(lines.size(), 7u) << check.out;
  std::vector<Json> objects;
  for (const std::string& line : lines) objects.push_back(Json::parse(line));
  for (const Json& object : objects) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "status", "exit", "nul_offset", "warnings", "rules"})) << object;
  }
  const Json& good = objects[0];
  EXPECT_EQ(good["file"], Path("a.ini"));
  EXPECT_EQ(good["status"], "ok");
  EXPECT_EQ(good["exit"], 0);
  EXPECT_EQ(good["rules"], Json::array());
  EXPECT_TRUE(good["nul_offset"].is_null());
  const Json& broken = objects[1];
  EXPECT_EQ(broken["status"], "broken");
  EXPECT_EQ(broken["exit"], 1);
  ASSERT_EQ(broken["rules"].size(), 4u);
  EXPECT_EQ(broken["rules"][0],
            Json({{"page", "Шлейфы"},
                  {"item", "lm 16 value 1"},
                  {"error", "Для управления разделом задан ключ и управляющий шлейф."},
                  {"recommendation", "Одновременное управление разделом при помощи шлейфа и ключа недопустимо"}}));
  const Json& big = objects[2];
  EXPECT_EQ(big["status"], "size");
  EXPECT_EQ(big["exit"], 5);
  EXPECT_TRUE(big["rules"].is_null());
  EXPECT_EQ(objects[4]["status"], "signature");
  EXPECT_EQ(objects[5]["status"], "unreadable");
  EXPECT_EQ(objects[5]["exit"], 3);

  // A text cut short at a NUL byte, and a file name that is no UTF-8.
  const std::string nul = Site("nul.ini", std::string("oa-X\r\n\0rest\r\n", 13));
  const std::string latin1 = Site("caf\xe9.ini", saved);
  const Result odd = RunTool({"check", "--format=json", nul, latin1});
  const std::vector<std::string> oddLines = Lines(odd.out);
  ASSERT_EQ(oddLines.size(), 2u) << odd.out;
  const Json cut = Json::parse(oddLines[0]);
  EXPECT_EQ(cut["nul_offset"], 6);
  EXPECT_EQ(cut["status"], "broken");
  EXPECT_EQ(Json::parse(oddLines[1])["file"], Path("caf\xef\xbf\xbd.ini"));

  const Result info = RunTool({"info", "--format", "json", Path("c.cry"), Path("mem.ini")});
  EXPECT_EQ(info.code, ExitUnreadable);
  const std::vector<std::string> infoLines = Lines(info.out);
  ASSERT_EQ(infoLines.size(), 2u) << info.out;
  EXPECT_EQ(Json::parse(infoLines[0]), Json::parse(R"({"file":")" + Path("c.cry") +
                                                   R"(","status":"ok","exit":0,"name":"Склад_1","identifier":"00A1-B2C3-D4E5"})"));
  EXPECT_EQ(Json::parse(infoLines[1]), Json::parse(R"({"file":")" + Path("mem.ini") +
                                                   R"(","status":"unreadable","exit":3,"name":null,"identifier":null})"));
}

TEST_F(ManyFiles, DiffAsJsonIsOneObject) {
  // What the "differences" field must hold: an empty array, the same entries as the text form, or
  // null when a file could not be read.
  enum Differences { None, AsInText, NotCompared };
  const struct {
    const char* name;
    std::vector<std::string> files;
    int code;
    std::string status;
    Differences differences;
  } cases[] = {
      {"same", {Path("a.ini"), Path("x.ini/deep.ini")}, ExitOk, "same", None},
      {"different", {Path("a.ini"), Path("b.GSM")}, ExitRulesBroken, "differs", AsInText},
      {"one not read", {Path("a.ini"), Path("big.ini")}, ExitSize, "size", NotCompared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"diff", "--format", "json"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const Result r = RunTool(args);
    EXPECT_EQ(r.code, c.code);
    ASSERT_EQ(Lines(r.out).size(), 1u) << r.out;
    const Json object = Json::parse(r.out);
    EXPECT_EQ(object["a"], c.files[0]);
    EXPECT_EQ(object["b"], c.files[1]);
    EXPECT_EQ(object["status"], c.status);
    EXPECT_EQ(object["exit"], c.code);
    if (c.differences == NotCompared) {
      EXPECT_TRUE(object["differences"].is_null());
    } else if (c.differences == None) {
      EXPECT_EQ(object["differences"], Json::array());
    } else {
      // As many as the text form lists, each with the same four fields.
      const std::vector<std::string> text = Lines(RunTool({"diff", c.files[0], c.files[1]}).out);
      // Without this, two empty lists would agree and the comparison would prove nothing.
      ASSERT_FALSE(text.empty());
      ASSERT_EQ(object["differences"].size(), text.size());
      for (std::size_t i = 0; i < text.size(); ++i) {
        const Json& d = object["differences"][i];
        // Joined by tabs, the four fields must give back the text form's line, so both forms have
        // to list the same differences in the same order. Each field has to be a string, as get
        // throws on null.
        EXPECT_EQ(d["page"].get<std::string>() + '\t' + d["item"].get<std::string>() + '\t' +
                      d["a"].get<std::string>() + '\t' + d["b"].get<std::string>(),
                  text[i]);
      }
    }
  }
}

}  // namespace
}  // namespace zhelvin::cli
