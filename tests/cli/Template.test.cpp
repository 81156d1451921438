// template: one configuration per site of a CSV table; a site that fails is
// reported and written nowhere while the others are; and the CSV as
// spreadsheets write it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <streambuf>

#include "cli/Cli.h"
#include "cli/Csv.h"
#include "cli/Utf8.h"
#include "format/TextBuffer.h"
#include "RunTool.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

namespace zhelvin::cli {
namespace {

// Binary mode keeps CR LF as it stands, so two results compare byte for byte. A file that cannot
// be opened reads as an empty string, so whether a file exists is checked through FilesIn or
// std::filesystem::exists.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A directory iterator gives entries in no set order, hence the sort; expected lists must stand in
// byte order, ASCII capitals before small letters and both before Greek and Cyrillic. The folder
// must exist, as the iterator throws otherwise.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CliCsv, FieldsAsSpreadsheetsWriteThem) {
  const struct {
    const char* name;
    std::string text;
    std::vector<CsvRecord> records;
    // Cases that leave this out expect a comma, which is also the answer when the header has no
    // separator at all.
    char separator = ',';
  } cases[] = {
      {"plain, LF", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"CR LF, no last line end", "a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"byte-order mark", "\xEF\xBB\xBF" "a\n", {{1, {"a"}}}},
      {"empty fields", ",\n,x,\n", {{1, {"", ""}}, {2, {"", "x", ""}}}},
      {"quoted comma and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{1, {"a,b", "say \"hi\""}}}},
      {"quoted line end keeps the record's line", "\"a\r\nb\",c\nd\n", {{1, {"a\r\nb", "c"}}, {3, {"d"}}}},
      {"blank lines left out", "a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
      {"an empty quoted field is a record", "\"\"\n", {{1, {""}}}},
      {"a quote inside a field is kept", "a\"b,c\n", {{1, {"a\"b", "c"}}}},
      {"semicolons: a comma is a character", "a;b\n1,5;\"x;y\"\n", {{1, {"a", "b"}}, {2, {"1,5", "x;y"}}}, ';'},
      {"TABs", "a\tb\r\n1\t2,3\r\n", {{1, {"a", "b"}}, {2, {"1", "2,3"}}}, '\t'},
      {"the header's most frequent", "a;b;c,d\n1;2;3,4\n", {{1, {"a", "b", "c,d"}}, {2, {"1", "2", "3,4"}}}, ';'},
      {"a quoted separator does not count", "\"a;b;c\",d\n", {{1, {"a;b;c", "d"}}}},
      {"one column: commas", "a\n1;2\n", {{1, {"a"}}, {2, {"1;2"}}}},
      {"byte-order mark and semicolons", "\xEF\xBB\xBF" "a;b\n\xD0\xAF;\n", {{1, {"a", "b"}}, {2, {"Я", ""}}}, ';'},
      {"Windows-1251", "a;b\n\xDF;\xD1\xEA\xEB\xE0\xE4\n", {{1, {"a", "b"}}, {2, {"Я", "Склад"}}}, ';'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvTable table = ParseCsv(c.text);
    EXPECT_FALSE(table.unclosedQuote);
    EXPECT_EQ(table.separator, c.separator);
    // Has to be an ASSERT: the loop below indexes the parsed records by the expected count and
    // would read past the end of a shorter table.
    ASSERT_EQ(table.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(table.records[i].line, c.records[i].line) << i;
      EXPECT_EQ(table.records[i].fields, c.records[i].fields) << i;
    }
  }
  EXPECT_EQ(ParseCsv("a\n\"b,\nc\n").unclosedQuote, 2);
}

// Each test gets a new fixture, so files made by one test cannot meet the names another one
// writes.
class CliTemplate : public ::testing::Test {
 protected:
  // Puts KEY into the R_ks item of the default configuration, saves that as the template all runs
  // start from, and makes the output folder. The folder has to be made here because a run given a
  // missing one fails with ExitUnwritable.
  CliTemplate() {
    T_Command_DEVICE config = test::Defaults();
    config.SetText(R_ks, 1, 1, "KEY");
    templateFile = dir.Write("template.ini", WriteConfigText(config));
    std::filesystem::create_directory(out);
  }

  // Must stay declared before out: members are initialised in the order of declaration, and out
  // takes its path from dir.
  test::TempDir dir;
  std::string templateFile;
  std::filesystem::path out = dir.Path() / "out";
};

// Five sites: two good ones (one named by the mask), one whose value breaks a
// rule, one with a refused value, one whose file name an earlier line took.
TEST_F(CliTemplate, EverySiteWrittenButThoseThatFail) {
  const std::string csv = dir.Write("sites.csv",
                                    "file,sms.device_name,ipudp.identifier,gprs.sim[1].login,lm1.2,ie.1,ip1.1\r\n"
                                    "site1.ini,Склад1,0000-0000-0001,\"a,b\"\"c\",45,,\r\n"
                                    "site2.ini,Офис,0000-0000-0002,,,1,999.1.1.1\r\n"
                                    "site3.ini,Магазин,xyz,,,,\r\n"
                                    ",Дача,0000-0000-00a4,,,,\r\n"
                                    "site1.ini,Другой,0000-0000-0005,,,,\r\n");
  const Result r = RunTool({"template", templateFile, "--csv", csv, "-o", out.string()});
  EXPECT_EQ(r.code, ExitBadData) << "the worst of the sites: a refused value";
  const std::string site1 = (out / "site1.ini").string();
  // With no name in the file column, the name is made from the site's own values: Дача, then the
  // identifier without dashes and in capitals, so 0000-0000-00a4 becomes 0000000000A4.
  const std::string site4 = (out / "DO16_Дача_0000000000A4.ini").string();
  EXPECT_EQ(r.out, site1 + "\n" + site4 + "\n");
  EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"DO16_Дача_0000000000A4.ini", "site1.ini"}));
  const std::string where = "zhelvincfg-cli: " + csv + ": line ";
  EXPECT_NE(r.err.find(where + "3: a rule of the panel is broken"), std::string::npos) << r.err;
  // The broken rule itself is reported on a line of its own after the line that names the site,
  // its parts separated by TABs.
  EXPECT_NE(r.err.find("\nEthernet\tip 1 text 1\t"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(where + "4: ipudp.identifier: 'xyz' is not an identifier"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(where + "6: the file name 'site1.ini' is taken by line 2\n"), std::string::npos) << r.err;

  // Reads the written file back through the tool itself, so CSV quoting and encoding are checked
  // as a user would see them. lm2.2 has no column in the table, so its 90 does not come from the
  // site's line.
  const Result site = RunTool({"get", site1, "sms.device_name", "gi.1", "gprs.sim[1].login", "lm1.2", "lm2.2"});
  EXPECT_EQ(site.out, "Склад1\n0000-0000-0001\na,b\"c\n45\n90\n");
  EXPECT_EQ(RunTool({"check", site1}).code, ExitOk);
  // Normalizing a written site must change nothing: the file already has the form the tool gives a
  // configuration.
  EXPECT_EQ(RunTool({"normalize", site1}).out, FileText(site1)) << "written as saved";
  EXPECT_EQ(RunTool({"get", site4, "sms.device_name", "ipudp.identifier"}).out, "Дача\n0000-0000-00A4\n");

  // --no-check writes the site whose rule is broken as well.
  std::filesystem::remove_all(out);
  // The folder is emptied first because a file already there is refused without --force, which
  // would hide what --no-check does.
  std::filesystem::create_directory(out);
  const Result forced = RunTool({"template", templateFile, "--csv", csv, "-o", out.string(), "--no-check"});
  // Still bad data: --no-check lifts only the rules of the panel. The identifier xyz and the name
  // taken twice are refused as before, so just site2.ini is added.
  EXPECT_EQ(forced.code, ExitBadData);
  EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"DO16_Дача_0000000000A4.ini", "site1.ini", "site2.ini"}));
}

// Faults of the header or of the table as a whole, unlike those of one site, stop the run before
// anything is written, even when a site's line would be good by itself.
TEST_F(CliTemplate, WholeRunRefused) {
  const struct {
    const char* name;
    std::string csv;
    // Searched for as a part of the error output, so a case may give the whole message or only its
    // telling words.
    std::string error;
    int code;
  } cases[] = {
      {"unknown column", "file,lm1.2,nonesuch\nx.ini,1,2\n",
       ": column 3 of the header, 'nonesuch', is no item: the header is a line of ITEMs (named as 'zhelvincfg-cli "
       "get --help' tells) separated by commas, semicolons or TABs\n",
       ExitBadData},
      {"mistyped column", "file,loops.loop[1].dely\nx.ini,45\n",
       ": column 2 of the header, 'loops.loop[1].dely', is no item: the header is a line of ITEMs (named as "
       "'zhelvincfg-cli get --help' tells) separated by commas, semicolons or TABs; did you mean "
       "'loops.loop[1].delay'?\n",
       ExitBadData},
      {"header of another separator", "file,sms.device_name;ipudp.identifier\nx.ini,a;b\n",
       ": column 2 of the header, 'sms.device_name;ipudp.identifier', is no item", ExitBadData},
      {"column twice", "xo.1,mode.exit_delay\n1,2\n", "mode.exit_delay is given twice (as xo.1 too)", ExitBadData},
      {"read-only column", "ma.1\n1\n", "ma.1 is read only", ExitBadData},
      {"unclosed quote", "xo.1\n\"5\n", "line 2: a quoted field is not closed", ExitBadData},
      {"no header", "\n", "no header line of ITEMs", ExitBadData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTool({"template", templateFile, "--csv", dir.Write("sites.csv", c.csv), "-o", out.string()});
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    // Also keeps the cases apart: as the folder stays empty, the x.ini that several of them name
    // can never be refused for being there already.
    EXPECT_TRUE(FilesIn(out).empty());
  }
  const std::string csv = dir.Write("good.csv", "file,xo.1\na.ini,45\n");
  // The table is good in these two runs, so only the output path can fail: a folder that does not
  // exist, then a path that is an ordinary file.
  EXPECT_EQ(RunTool({"template", templateFile, "--csv", csv, "-o", (dir.Path() / "missing").string()}).code,
            ExitUnwritable);
  EXPECT_EQ(RunTool({"template", templateFile, "--csv", csv, "-o", templateFile}).code, ExitUnwritable);
  // Without --csv the command line itself is wrong, which has its own exit code.
  EXPECT_EQ(RunTool({"template", templateFile, "-o", out.string()}).code, ExitUsage);
  const Result badNames = RunTool({"template", templateFile, "--csv",
                                   dir.Write("names.csv", "file,xo.1\n../a.ini,45\nb.cry,45\n"), "-o", out.string()});
  EXPECT_EQ(badNames.code, ExitBadData);
  EXPECT_NE(badNames.err.find("line 2: the file name '../a.ini' is no plain name in the folder"), std::string::npos);
  EXPECT_NE(badNames.err.find("line 3: cannot write 'b.cry'"), std::string::npos) << badNames.err;
  EXPECT_TRUE(FilesIn(out).empty());
  // The name ../a.ini, joined to the output folder, would land one level up, so that place is
  // looked at too.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a.ini"));
}

// A table as spreadsheets save it, whatever its separator and encoding, read
// from a file or from standard input, makes the files a comma-separated
// UTF-8 table makes, byte for byte.
TEST_F(CliTemplate, SpreadsheetTablesMakeTheSameFiles) {
  // The table with "|" where its separator goes.
  const auto table = [](std::string_view separator, std::string_view lineEnd) {
    // Only the bars and line ends are replaced below. The comma inside "a,b" is part of the login
    // and stays, quoted, under every separator.
    std::string text = "file|sms.device_name|ipudp.identifier|gprs.sim[1].login\n"
                       "site.ini|Склад1|0000-0000-0001|\"a,b\"\n"
                       "|Дача|0000-0000-00A4|\n";
    // The position moves past the text just put in. With CR LF as the line end, the replacement
    // itself contains a LF; searching again from the same place would find it and never finish.
    for (std::size_t at = 0; (at = text.find_first_of("|\n", at)) != std::string::npos;) {
      const std::string_view by = text[at] == '|' ? separator : lineEnd;
      text.replace(at, 1, by);
      at += by.size();
    }
    return text;
  };
  // Here value() throws if the text has a character Windows-1251 lacks, so texts added to the
  // table must keep to that code page.
  const auto cp1251 = [](const std::string& utf8) { return Utf8ToCp1251(utf8).value(); };
  const std::string comma = table(",", "\n");
  const std::string expected = (out / "site.ini").string() + "\n" + (out / "DO16_Дача_0000000000A4.ini").string() + "\n";
  // The comma-separated run is the measure for all the cases. If it fails there is nothing to
  // compare with, hence the ASSERT.
  ASSERT_EQ(RunTool({"template", templateFile, "--csv", dir.Write("comma.csv", comma), "-o", out.string()}).out,
            expected);
  // Read into memory now, because each case below deletes the output folder.
  const std::string site = FileText((out / "site.ini").string());
  const std::string masked = FileText((out / "DO16_Дача_0000000000A4.ini").string());
  const struct {
    const char* name;
    std::string bytes;
    bool onStandardInput;
  } cases[] = {
      {"semicolons, Windows-1251", cp1251(table(";", "\r\n")), false},
      {"semicolons, UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + table(";", "\r\n"), false},
      {"TABs, blanks around the header's names",
       " file \t sms.device_name\tipudp.identifier \tgprs.sim[1].login\n" + table("\t", "\n").substr(table("\t", "\n").find('\n') + 1),
       false},
      {"semicolons, Windows-1251, on standard input", cp1251(table(";", "\r\n")), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case writes the same two names, so files left by the case before would be refused as
    // already there.
    std::filesystem::remove_all(out);
    std::filesystem::create_directory(out);
    const std::string csv = c.onStandardInput ? "-" : dir.Write("sites.csv", c.bytes);
    // A dash as the table's path means standard input, which is given the bytes only in that case;
    // for the others it is empty, so the data can only come from the file.
    const Result r = RunTool({"template", templateFile, "--csv", csv, "-o", out.string()}, c.onStandardInput ? c.bytes : "");
    EXPECT_EQ(r.code, ExitOk) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(FileText((out / "site.ini").string()), site);
    EXPECT_EQ(FileText((out / "DO16_Дача_0000000000A4.ini").string()), masked);
  }
  // Template and table cannot both come from standard input, as there is just one stream to read;
  // the pair is refused as a usage error.
  EXPECT_EQ(RunTool({"template", "-", "--csv", "-", "-o", out.string()}).code, ExitUsage);
}

// A file already in the folder is left as it was unless --force is given;
// the other sites are still written.
TEST_F(CliTemplate, ReplacesAFileThereOnlyWhenForced) {
  const std::string csv = dir.Write("sites.csv", "file,xo.1\nold.ini,45\nnew.ini,45\n");
  const std::string old = (out / "old.ini").string();
  // Written straight into the output folder. Its text is no configuration, so a replaced file
  // cannot be mistaken for the kept one.
  dir.Write("out/old.ini", "kept\r\n");
  const Result r = RunTool({"template", templateFile, "--csv", csv, "-o", out.string()});
  EXPECT_EQ(r.code, ExitUnwritable);
  // The whole error output is compared, not a part of it, so new.ini must give no message.
  EXPECT_EQ(r.err, "zhelvincfg-cli: " + csv + ": line 2: file '" + old + "' is there already; --force replaces it\n");
  EXPECT_EQ(r.out, (out / "new.ini").string() + "\n");
  EXPECT_EQ(FileText(old), "kept\r\n");
  const Result forced = RunTool({"template", templateFile, "--csv", csv, "-o", out.string(), "--force"});
  EXPECT_EQ(forced.code, ExitOk) << forced.err;
  // Both sites have the same value and differ only in name, so a full replacement makes the files
  // equal; any rest of the old text would show.
  EXPECT_EQ(FileText(old), FileText((out / "new.ini").string()));
}

// Names that differ only in letter case are one file on Windows and FAT
// disks: the later site is refused as a name taken, in every alphabet of
// names and for names the mask makes too.
TEST_F(CliTemplate, NamesDifferingOnlyInLetterCaseAreOneFile) {
  // The sites come in pairs that differ in letter case, in Latin, Cyrillic, Greek and names made
  // by the mask. In the mask pair a4 and A4 give the same identifier, so only the device name
  // differs. Site2.ini, last, shows that the run goes on after the refusals.
  const std::string csv = dir.Write("sites.csv",
                                    "file,sms.device_name,ipudp.identifier\n"
                                    "Site.ini,,\n"
                                    "SITE.INI,,\n"
                                    "Склад.ini,,\n"
                                    "сКЛАД.ini,,\n"
                                    "Ёлка.ini,,\n"
                                    "ёлка.ini,,\n"
                                    "Ωmega.ini,,\n"
                                    "ωMEGA.ini,,\n"
                                    ",Дача,0000-0000-00a4\n"
                                    ",ДАЧА,0000-0000-00A4\n"
                                    "Site2.ini,,\n");
  const Result r = RunTool({"template", templateFile, "--csv", csv, "-o", out.string()});
  EXPECT_EQ(r.code, ExitBadData);
  // The earlier spelling of each pair is the one kept. The order is that of bytes: Site.ini comes
  // before Site2.ini because a dot sorts before a digit.
  EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"DO16_Дача_0000000000A4.ini", "Site.ini", "Site2.ini",
                                                    "Ωmega.ini", "Ёлка.ini", "Склад.ini"}));
  const std::string where = "zhelvincfg-cli: " + csv + ": line ";
  const std::string oneFile = " only in letter case: Windows and FAT disks take them for one file\n";
  for (const char* refused : {
           "3: the file name 'SITE.INI' differs from 'Site.ini' of line 2",
           "5: the file name 'сКЛАД.ini' differs from 'Склад.ini' of line 4",
           "7: the file name 'ёлка.ini' differs from 'Ёлка.ini' of line 6",
           "9: the file name 'ωMEGA.ini' differs from 'Ωmega.ini' of line 8",
           "11: the file name 'DO16_ДАЧА_0000000000A4.ini' differs from 'DO16_Дача_0000000000A4.ini' of line 10",
       })
    EXPECT_NE(r.err.find(where + refused + oneFile), std::string::npos) << refused << '\n' << r.err;
}

// An error stream that runs an action once, as its first line ends.
class ActOnFirstLine : public std::streambuf {
 public:
  // The action runs inside the write that ends the first line, so the code under test meets the
  // change in the middle of its run, without threads or timing.
  explicit ActOnFirstLine(std::function<void()> action) : action_(std::move(action)) {}
  std::string text;

 protected:
  // No buffer is ever set, so a character written singly arrives here at once and cannot be held
  // back until a later flush.
  int overflow(int c) override {
    if (c != traits_type::eof()) Put(static_cast<char>(c));
    return c;
  }
  // Whole strings arrive here. They go through Put one character at a time, so the action runs at
  // the line end itself, even when more text follows in the same string.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) Put(s[i]);
    return n;
  }

 private:
  void Put(char c) {
    text += c;
    if (c != '\n' || !action_) return;
    // The action is taken out and the member cleared before the call, so it runs once even if it
    // writes to this stream itself. The explicit nullptr matters: a moved-from std::function need
    // not be empty.
    const std::function<void()> action = std::move(action_);
    action_ = nullptr;
    action();
  }
  std::function<void()> action_;
};

// The folder changes while the sites are written (as the second site is
// refused for a broken rule): the disk unmounted, leaving its empty mount point, or the folder
// moved away. The run stops there, and nothing goes where the folder was.
TEST_F(CliTemplate, StopsWhenTheFolderIsNoLongerTheOneItBegan) {
  const struct {
    const char* name;
    bool emptyFolderLeft;
  } cases[] = {{"unmounted, its mount point left", true}, {"moved away", false}};
  // a.ini is written; b.ini breaks a rule, and its error line sets off the change of folder; c.ini
  // and d.ini are good sites that must then not be written.
  const std::string csv = dir.Write("sites.csv", "file,ie.1,ip1.1\na.ini,,\nb.ini,1,999.1.1.1\nc.ini,,\nd.ini,,\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path away = dir.Path() / "away";
    std::filesystem::remove_all(out);
    // The folder moved by the case before has to go, as a rename onto a folder that is not empty
    // fails.
    std::filesystem::remove_all(away);
    std::filesystem::create_directory(out);
    ActOnFirstLine errors([&] {
      // A rename keeps the folder itself and changes only its path, so a.ini goes with it. Making
      // a new folder at the old path then gives one that looks right but is not the same.
      std::filesystem::rename(out, away);
      if (c.emptyFolderLeft) std::filesystem::create_directory(out);
    });
    std::ostream err(&errors);
    std::istringstream in;
    std::ostringstream printed;
    // Called in this process with its own streams, since the error stream has to be the one that
    // acts.
    const int code = RunCli({"template", templateFile, "--csv", csv, "-o", out.string()}, {in, printed, err, {}});
    EXPECT_EQ(code, ExitUnwritable) << errors.text;
    EXPECT_EQ(printed.str(), (out / "a.ini").string() + "\n");
    EXPECT_EQ(FilesIn(away), std::vector<std::string>{"a.ini"});
    // In the second case nothing is left at the old path, and listing a missing folder would
    // throw; both cases then compare with an empty list.
    EXPECT_EQ(std::filesystem::exists(out) ? FilesIn(out) : std::vector<std::string>{}, std::vector<std::string>{});
    EXPECT_NE(errors.text.find("zhelvincfg-cli: cannot write into '" + out.string() +
                               "': it is no longer the folder this run began to write into"),
              std::string::npos)
        << errors.text;
  }
}

// A site whose write fails for real, run as a shell runs the tool, leaves the
// old file byte for byte and no temporary file, and exits 7.
TEST_F(CliTemplate, FailedWriteLeavesTheOldFile) {
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  const std::string old = "old configuration\r\n";
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    SCOPED_TRACE(c.name);
    // When the target is itself a folder, the site must be named after that folder; the other
    // faults strike the existing site.ini.
    const std::string name = c.fault == test::WriteFault::TargetIsFolder ? "folder" : "site.ini";
    const test::FaultyFolder folder(c.fault, dir.Path() / c.name, {{"site.ini", old}}, name);
    // A fault this machine cannot produce is passed over with a printed note. GTEST_SKIP would
    // return from the test and drop the faults after it.
    if (!folder.Unavailable().empty()) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
      continue;
    }
    const std::string csvFaulty = dir.Write("faulty.csv", "file,xo.1\n" + name + ",45\n");
    // --force is needed to reach the write at all: without it the site.ini already there would be
    // refused before.
    std::string faulty = tool + " template '" + templateFile + "' --csv '" + csvFaulty + "' -o '" +
                         (dir.Path() / c.name).string() + "' --force";
    if (c.fault == test::WriteFault::SizeLimit) faulty = test::UnderSizeLimit(faulty);
    // The braces join the error output of the whole command to what is read back, and the echo
    // adds its exit status as the last line, so text and status are checked in one string.
    const test::ProgramRun result = test::RunProgram("{ " + faulty + "; } 2>&1; echo \" exit $?\"");
    EXPECT_TRUE(result.out.ends_with(" exit 7\n")) << result.out;
    EXPECT_NE(result.out.find("cannot write file '" + folder.Target() + "'"), std::string::npos) << result.out;
    EXPECT_EQ(folder.Changes(), "");
  }
}

}  // namespace
}  // namespace zhelvin::cli
