// The sheets a customer gets, read as the customer reads them: every text
// whole in its place or visibly shortened, none over another, none crossed
// by a line, nothing off the page; the same sheet whether the window or the
// tool prints it.
#include "SheetLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "format/CryptoContainer.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "print/ConfigSheet.h"
#include "print/PrintJob.h"
#include "support/SaveCorpus.h"
#include "support/TestSupport.h"

namespace zhelvin::test {
namespace {

// The configuration of a file as it is opened; empty when it cannot be.
std::optional<T_Command_DEVICE> Opened(const CorpusFile& file) {
  std::string text = file.bytes;
  if (!file.key.empty() && DecipherContainer(file.bytes, MakeCipherKey(file.key), text) != CryLoaded) return {};
  TLexPipe lexer;
  T_Command_DEVICE config;
  LoadConfigText(lexer, ToTextBuffer(text), config, std::string(TrimBlanks(file.key)));
  return config;
}

// What the print command draws: the identifier grouped, then the sheet.
RecordingCanvas Sheet(T_Command_DEVICE config) {
  GroupIdentifierForPrint(config);
  RecordingCanvas canvas = RecordingCanvas::PrintableA4();
  DrawConfigSheet(canvas, config, "01.02.2026");
  return canvas;
}

void ExpectReadable(const RecordingCanvas& canvas, const std::string& name) {
  for (const std::string& fault : LayoutFaults(canvas)) ADD_FAILURE() << name << ": " << fault;
}

std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const DrawnText& t : canvas.texts) texts.push_back(t.text);
  return texts;
}

// The texts drawn shortened, ending in "…".
std::vector<std::string> Shortened(const RecordingCanvas& canvas) {
  std::vector<std::string> shortened;
  for (const DrawnText& t : canvas.texts)
    if (t.text.ends_with("…"_w)) shortened.push_back(t.text);
  return shortened;
}

// The tool prints a file as it is read; the window prints it after its pages
// have taken their values back, addresses and access points then stored
// with commas. Both print the same sheet. Only the names longer than their
// pages let one type are shortened: every number, code, port and time
// prints whole.
TEST(SheetLayout, EveryExampleIsReadableAndTheSameFromTheWindowAndTheTool) {
  const std::map<std::string, std::vector<std::string_view>> shortened = {
      {"config.ini", {}},
      {"flat-sms.ini", {}},
      {"office-ethernet.ini",
       {"КТС_ресеп…"_w, "Дым_приём…"_w, "Дым_серве…"_w, "Тепло_сер…"_w, "Администр…"_w}},  // 11 to 15 letters
      {"shop-gprs.ini", {"Торговый_…"_w}},
      {"sklad.cry", {}},
  };
  const std::vector<CorpusFile> files = ExampleFiles();
  ASSERT_EQ(files.size(), shortened.size());
  for (const CorpusFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string name = std::filesystem::path(file.name).filename().string();
    ASSERT_TRUE(shortened.contains(name));
    const std::optional<T_Command_DEVICE> opened = Opened(file);
    ASSERT_TRUE(opened.has_value());
    T_Command_DEVICE takenBack = *opened;
    NormaliseAsSaved(takenBack);

    const RecordingCanvas fromTool = Sheet(*opened);
    const RecordingCanvas fromWindow = Sheet(takenBack);
    ExpectReadable(fromTool, file.name);
    const std::vector<std::string_view>& expected = shortened.at(name);
    EXPECT_EQ(Shortened(fromTool), std::vector<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(TextsOf(fromWindow), TextsOf(fromTool));
  }
}

// Generated configurations hold texts of up to 24 characters in every text
// value and numbers now and then out of their ranges.
TEST(SheetLayout, GeneratedConfigurationsAreReadable) {
  for (const CorpusFile& file : GeneratedCorpus(20261221, 300))
    if (const std::optional<T_Command_DEVICE> opened = Opened(file)) ExpectReadable(Sheet(*opened), file.name);
}

}  // namespace
}  // namespace zhelvin::test
