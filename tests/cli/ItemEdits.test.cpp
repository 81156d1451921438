// get and set: items read and changed by name through the tool, values
// checked as the pages' edits check them, the panel's rules after the change,
// and nothing written when the command fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/Utf8.h"
#include "format/ItemNames.h"
#include "format/TextBuffer.h"
#include "RunTool.h"
#include "support/CryptoFixtures.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "support/WriteFaults.h"

namespace zhelvin::cli {
namespace {

using namespace literals;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A configuration that passes every rule: the factory defaults with a file key.
std::string ValidText() {
  T_Command_DEVICE config = test::Defaults();
  config.SetText(R_ks, 1, 1, "KEY");
  return WriteConfigText(config);
}

const std::string Key = "Ключ 1";

class CliItems : public ::testing::Test {
 protected:
  CliItems() : valid(dir.Write("valid.ini", ValidText())) {}

  std::string Output(const std::string& name) const { return (dir.Path() / name).string(); }

  test::TempDir dir;
  std::string valid;
};

// A value set by either name reads back by the other, from the written file,
// in the form the page shows it; and the written file is as saved.
TEST_F(CliItems, SetThenGetRoundTripsOverThePages) {
  const struct {
    const char* set;  // the name set
    const char* get;  // the other name
    std::string value;
    std::string shown;
  } cases[] = {
      {"mode.exit_delay", "xo.1", "45", "45"},
      {"lm5.2", "loops.loop[5].delay", "120", "120"},
      {"loops.loop[16].name", "la16.1", "Склад2", "Склад2"},
      {"relays.relay[2].mode", "rm2.1", "0", "0"},
      {"keys.key[15].name", "ua15.1", "*Охрана", "*Охрана"},
      {"sms.phone[3].number", "sn3.2", "+79161234567", "+79161234567"},
      {"su9.2", "smsk.phone[9].number", "#31#", "#31#"},
      {"sms.phone[1].number", "sn1.2", "*100#", "*100#"},
      {"gs8.1", "ethernet.server[8].address", "10.0.0.5", "010.000.000.005"},
      {"gprs.sim[2].apn", "ga2.1", "internet.mts.ru", "internet.mts.ru"},
      {"gprs.sim[1].login", "gl1.1", "a,b\"c", "a,b\"c"},
      {"gi.1", "ipudp.identifier", "0000-0000-12ab", "0000-0000-12AB"},  // saved in upper case
      {"ipudp.key[4]", "gk4.1", "7c3ae59d48b6f25e", "7C-3A-E5-9D-48-B6-F2-5E"},
      {"ethernet.address[3]", "ip3.1", "255.255.255.0", "255.255.255.000"},
      {"common.key[1]", "ks1.1", Key, Key},
      {"common.balance[2].threshold", "ct2.1", "255", "255"},
      {"loops.partition[2].loops", "zn2.1", "3,4", "3,4"},
      {"indication.indicator.partition", "ez.1", "2", "2"},
      {"sg.1", "sms.sms_duplication", "0", "0"},  // the SMS page's "резервирование GPRS/CSD"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set) + "=" + c.value);
    const std::string out = Output("out.ini");
    const Result set = RunTool({"set", valid, std::string(c.set) + "=" + c.value, "-o", out});
    ASSERT_EQ(set.code, ExitOk) << set.err;
    EXPECT_EQ(set.out, "");
    const Result get = RunTool({"get", out, c.get});
    EXPECT_EQ(get.code, ExitOk) << get.err;
    EXPECT_EQ(get.out, c.shown + "\n");
    EXPECT_EQ(RunTool({"normalize", out}).out, FileText(out)) << "written as saved";
  }
}

TEST_F(CliItems, GetPrintsEveryItemInTheOrderAsked) {
  const Result r = RunTool({"get", valid, "lm1.1", "sms.phone[1].number", "ipudp.identifier", "loops.loop[1].mode",
                            "zn1.1", "keys.key[1].code", "text.version"});
  EXPECT_EQ(r.code, ExitOk) << r.err;
  EXPECT_EQ(r.out, "1\n\n0000-0000-0000\n1\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n\nConfig ZV4 soft v.3.0\n");
}

// A value the page's box would not let in, or an item no page changes: one
// message naming the item, exit 2, nothing written anywhere.
TEST_F(CliItems, BadValuesAreRefusedAndNothingIsWritten) {
  const struct {
    std::string assignment;
    std::string message;
  } cases[] = {
      {"lm5.2=181", "lm5.2: 181 is out of the range 1..180"},
      {"loops.loop[5].delay=0", "loops.loop[5].delay: 0 is out of the range 1..180"},
      {"xo.1=ten", "xo.1: 'ten' is not a number (decimal digits only)"},
      {"xo.1=", "xo.1: '' is not a number (decimal digits only)"},
      {"rm1.1=-1", "rm1.1: '-1' is not a number (decimal digits only)"},
      {"loops.loop[1].name=Склад 2", "loops.loop[1].name: the character ' ' cannot stand in this item"},
      {"la1.1=Склад@1", "la1.1: the character '@' cannot stand in this item"},
      {"la1.1=Склад123456", "la1.1: 'Склад123456' is longer than 10 characters"},
      {"gt.2=100", "gt.2: '100' is longer than 2 characters"},  // within the range, beyond the box's digits
      {"lm5.2=0120", "lm5.2: '0120' is longer than 3 characters"},
      {"sn1.2=+7 916", "sn1.2: the character ' ' cannot stand in this item"},
      {"gs1.1=192.168.1", "gs1.1: '192.168.1' is not an address of four groups of up to three digits (192.168.1.10)"},
      {"gi.1=12", "gi.1: '12' is not an identifier of 12 hexadecimal digits (0000-0000-12AB)"},
      {"zn1.1=1,1", "zn1.1: '1,1' is not a list of up to 16 different numbers 1..16 separated by commas"},
      {"la1.1=中", "la1.1: the value '中' has a character that Windows-1251 lacks"},
      {"text.version=x", "text.version is read only: no page of the configurator changes it"},
      {"keys.key[1].code=1", "keys.key[1].code is read only: no page of the configurator changes it"},
      {"sms.phone[10].number=1", "unknown item 'sms.phone[10].number'; did you mean 'sms.phone[1].number'?"},
      {"nonesuch=1",
       "unknown item 'nonesuch': name it as 'zhelvincfg-cli get --help' tells (sms.phone[3].number or sn3.2)"},
      {"xo.1", "'xo.1' is not ITEM=VALUE"},
      // Values saving would store otherwise: a free dialling phone keeps no
      // number, GPRS use is stored as 1, arming without GPRS only with GPRS on.
      {"gsm.phone[1].number=+7916", "gsm.phone[1].number: '+7916' is saved as '' (the configurator stores it so); nothing is written"},
      {"gprs.send_mode=3", "gprs.send_mode: '3' is saved as '1' (the configurator stores it so); nothing is written"},
      {"mode.arm_without_gprs=1", "mode.arm_without_gprs: '1' is saved as '0' (the configurator stores it so); nothing is written"},
  };
  const std::string before = FileText(valid);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    const std::string out = Output("refused.ini");
    for (const std::vector<std::string>& where : {std::vector<std::string>{"-o", out}, {"-i"}, {}}) {
      std::vector<std::string> args = {"set", valid, "lm1.2=45", c.assignment};
      args.insert(args.end(), where.begin(), where.end());
      const Result r = RunTool(args);
      EXPECT_EQ(r.code, ExitUsage);
      const std::string hint = "Try 'zhelvincfg-cli set --help'.\n";
      EXPECT_TRUE(r.err == "zhelvincfg-cli: " + c.message + "\n" + hint ||
                  r.err == "zhelvincfg-cli: " + valid + ": " + c.message + "\n" + hint)
          << r.err;
      EXPECT_EQ(r.out, "");
      EXPECT_FALSE(std::filesystem::exists(out));
      EXPECT_TRUE(FileText(valid) == before) << "FILE changed";
    }
  }
  EXPECT_EQ(RunTool({"get", valid, "xo.2"}).code, ExitUsage);
  const Result twice = RunTool({"set", valid, "xo.1=45", "mode.exit_delay=50"});
  EXPECT_EQ(twice.code, ExitUsage);
  EXPECT_EQ(twice.err, "zhelvincfg-cli: mode.exit_delay is given twice (as xo.1 too)\nTry 'zhelvincfg-cli set --help'.\n");
}

// A value the box lets in may still break a rule of the panel: the rule's
// message, exit 1, nothing written; --no-check writes it all the same.
TEST_F(CliItems, BrokenRuleFailsUnlessNoCheck) {
  const std::string out = Output("out.ini");
  const std::string before = FileText(valid);
  // An SMS phone that is used but has no number.
  for (const std::vector<std::string>& where : {std::vector<std::string>{"-o", out}, {"-i"}, {}}) {
    std::vector<std::string> args = {"set", valid, "sms.phone[2].mode=1"};
    args.insert(args.end(), where.begin(), where.end());
    const Result r = RunTool(args);
    EXPECT_EQ(r.code, ExitRulesBroken);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("zhelvincfg-cli: " + valid + ": a rule of the panel is broken; nothing is written"))
        << r.err;
    EXPECT_NE(r.err.find("\nSMS\tsn 2 text 2\tНе заданы номера для задействованных телефонов."), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(FileText(valid), before);
  }
  // An address group over 255, which the box lets in and the rule does not.
  const std::vector<std::string> badAddress = {"set", valid, "ethernet.enabled=1", "ethernet.address[1]=999.1.1.1"};
  std::vector<std::string> args = badAddress;
  args.insert(args.end(), {"-o", out});
  const Result broken = RunTool(args);
  EXPECT_EQ(broken.code, ExitRulesBroken);
  EXPECT_NE(broken.err.find("\nEthernet\tip 1 text 1\tНедопустимый IP-адрес устройства."), std::string::npos) << broken.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  args.push_back("--no-check");
  const Result forced = RunTool(args);
  EXPECT_EQ(forced.code, ExitOk) << forced.err;
  EXPECT_EQ(RunTool({"get", out, "ip1.1"}).out, "999.001.001.001\n");
  EXPECT_EQ(RunTool({"check", out}).code, ExitRulesBroken);
  // The number given with it keeps the rule.
  EXPECT_EQ(RunTool({"set", valid, "sms.phone[2].mode=1", "sms.phone[2].number=+7916", "-o", out}).code, ExitOk);
}

TEST_F(CliItems, OutputGoesToStandardOutputToOutOrOverFile) {
  const std::string before = FileText(valid);
  const Result toStdout = RunTool({"set", valid, "xo.1=45"});
  ASSERT_EQ(toStdout.code, ExitOk) << toStdout.err;
  EXPECT_EQ(FileText(valid), before);
  const std::string out = Output("out.ini");
  ASSERT_EQ(RunTool({"set", valid, "xo.1=45", "-o", out}).code, ExitOk);
  EXPECT_EQ(FileText(out), toStdout.out);
  EXPECT_EQ(FileText(valid), before);
  ASSERT_EQ(RunTool({"set", valid, "xo.1=45", "-i"}).code, ExitOk);
  EXPECT_EQ(FileText(valid), toStdout.out);
  EXPECT_EQ(RunTool({"set", "-", "xo.1=50"}, before).code, ExitOk);

  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{"set", valid, "xo.1=45", "-i", "-o", out}, "give -i or -o OUT, not both"},
      {{"set", "-", "xo.1=45", "-i"}, "-i needs a FILE to write over, not standard input"},
      {{"set", valid}, "no ITEM=VALUE given"},
      {{"get", valid}, "no ITEM given"},
  };
  for (const auto& c : refused) {
    const Result r = RunTool(c.args);
    EXPECT_EQ(r.code, ExitUsage);
    EXPECT_TRUE(r.err.starts_with("zhelvincfg-cli: " + c.error + "\n")) << r.err;
  }
}

// An enciphered file is read with the key; what set writes is plain text,
// never a container: -i on it and an OUT ending in .cry are refused.
TEST_F(CliItems, EncipheredFilesAreReadWithTheKeyAndNeverWritten) {
  test::ContainerParts parts;
  parts.text = std::string("oa-Склад-1\r\nlm1-4.90\r\n"_w);
  parts.keyText = *Utf8ToCp1251(Key);
  const std::string container = dir.Write("site.cry", test::MakeContainer(parts));
  const std::string before = FileText(container);
  const Result get = RunTool({"get", "--key", Key, container, "sms.device_name", "lm1.1", "common.key[1]"});
  EXPECT_EQ(get.code, ExitOk) << get.err;
  EXPECT_EQ(get.out, "Склад-1\n4\n" + Key + "\n");
  EXPECT_EQ(RunTool({"get", container, "lm1.1"}).code, ExitKey);

  const std::string out = Output("site.ini");
  ASSERT_EQ(RunTool({"set", "--key", Key, container, "lm1.1=2", "-o", out}).code, ExitOk);
  EXPECT_EQ(RunTool({"get", out, "lm1.1", "common.key[1]"}).out, "2\n" + Key + "\n");
  for (const std::vector<std::string>& where : {std::vector<std::string>{"-i"}, {"-o", Output("copy.cry")}}) {
    std::vector<std::string> args = {"set", "--key", Key, container, "lm1.1=2"};
    args.insert(args.end(), where.begin(), where.end());
    const Result r = RunTool(args);
    EXPECT_EQ(r.code, ExitUsage);
    EXPECT_NE(r.err.find("the tool writes plain texts only"), std::string::npos) << r.err;
  }
  EXPECT_EQ(FileText(container), before);
  EXPECT_FALSE(std::filesystem::exists(Output("copy.cry")));
}

// set -o and set -i, run as a shell runs the tool: a write that fails for
// real leaves the old file byte for byte and no temporary file, and exits 7.
TEST_F(CliItems, FailedWritesLeaveTheOldFile) {
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  const std::string text = ValidText();
  for (const test::WriteFaultCase& c : test::WriteFaults) {
    for (const bool inPlace : {false, true}) {
      if (inPlace && c.fault == test::WriteFault::TargetIsFolder) continue;  // a folder is no FILE to read
      SCOPED_TRACE(std::string(c.name) + (inPlace ? ", -i" : ", -o"));
      const std::string name = c.fault == test::WriteFault::TargetIsFolder ? "folder" : "out.ini";
      const test::FaultyFolder folder(c.fault, dir.Path() / (std::string(c.name) + (inPlace ? "-i" : "-o")),
                                      {{"out.ini", text}, {"other.ini", "other"}}, name);
      if (!folder.Unavailable().empty()) {
        std::cout << "[ SKIPPED  ] " << c.name << ": " << folder.Unavailable() << '\n';
        continue;
      }
      // Two lines longer than the old file, so that the size limit is met.
      std::string run = tool + " set '" + (inPlace ? folder.Target() : valid) +
                        "' 'keys.key[1].name=Охрана' 'loops.loop[1].name=Вход' " +
                        (inPlace ? "-i" : "-o '" + folder.Target() + "'");
      if (c.fault == test::WriteFault::SizeLimit) run = test::UnderSizeLimit(run);
      const test::ProgramRun result = test::RunProgram("{ " + run + "; } 2>&1; echo \" exit $?\"");
      EXPECT_TRUE(result.out.ends_with(" exit 7\n")) << result.out;
      EXPECT_NE(result.out.find("cannot write file '" + folder.Target() + "'"), std::string::npos) << result.out;
      EXPECT_EQ(folder.Changes(), "");
    }
  }
}

// Edits in place of one file, run side by side as scripts run them: each
// waits for the one before, and no change is lost.
TEST_F(CliItems, EditsInPlaceAtOnceLoseNoChange) {
  const std::string tool = "'" + std::string(ZHELVIN_CLI_TOOL) + "'";
  constexpr int Loops = 16;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string edits;
    std::vector<std::string> get = {"get", valid};
    std::string expected;
    for (int loop = 1; loop <= Loops; ++loop) {
      const std::string item = "lm" + std::to_string(loop) + ".2";
      const std::string delay = std::to_string(10 + round * Loops + loop);
      edits += tool + " set '" + valid + "' " + item + "=" + delay + " -i & ";
      get.push_back(item);
      expected += delay + "\n";
    }
    EXPECT_EQ(test::RunProgram("{ " + edits + "wait; } 2>&1").out, "");
    EXPECT_EQ(RunTool(get).out, expected);
  }
  EXPECT_EQ(RunTool({"check", valid}).code, ExitOk);
}

// Both names of every item are documented where a user looks for them: the
// help of the commands that take items and the manual page.
TEST(CliItemNames, HelpAndManualPageListEveryItem) {
  const std::string page = FileText(ZHELVIN_CLI_MAN_PAGE);
  ASSERT_FALSE(page.empty());
  for (const char* command : {"get", "set", "template"}) {
    const Arguments help = ParseArguments({command, "--help"});
    ASSERT_EQ(help.request, Arguments::CommandHelp);
    for (const ItemNamePattern& pattern : ItemNamePatterns()) {
      SCOPED_TRACE(std::string(command) + " " + pattern.readable);
      const std::size_t line = help.help.find("\n  " + pattern.readable + " ");
      ASSERT_NE(line, std::string::npos);
      const std::string text = help.help.substr(line + 1, help.help.find('\n', line + 1) - line - 1);
      EXPECT_EQ(page.find("\n" + text.substr(2) + "\n") != std::string::npos, true) << text;
      EXPECT_NE(text.find(" " + pattern.raw), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace zhelvin::cli
