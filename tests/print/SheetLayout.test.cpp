// The sheets a customer gets, read as the customer reads them: every text
// whole in its place or visibly shortened, none over another, none crossed
// by a line, nothing off the page; the same sheet whether the window or the
// tool prints it.
#include "SheetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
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
RecordingCanvas Sheet(T_Command_DEVICE config, RecordingCanvas canvas = RecordingCanvas::PrintableA4()) {
  GroupIdentifierForPrint(config);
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
// with commas. Both print the same sheet. Only the names longer than the
// room the page leaves them are shortened: every number, code, port and
// time prints whole.
TEST(SheetLayout, EveryExampleIsReadableAndTheSameFromTheWindowAndTheTool) {
  const std::map<std::string, std::vector<std::string_view>> shortened = {
      {"config.ini", {}},
      {"flat-sms.ini", {}},
      {"office-ethernet.ini", {"Дым_серверн…"_w, "Тепло_серве…"_w, "Администра…"_w}},  // 13 to 15 letters
      {"shop-gprs.ini", {}},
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

// A loop's or a key's name is cut only where the page leaves it no room:
// its column widens into the room its row leaves, and what stands right of
// it moves along. The printable A4 of the PDFs leaves the loops' names 12
// characters and the keys' 11; a printer that cannot print only the outer
// 2.5 mm leaves them 16 and 12.
TEST(SheetLayout, NamesAreCutOnlyWhereThePageLeavesNoRoom) {
  constexpr int narrowMargin = 25;  // 2.5 mm
  const RecordingCanvas wider(RecordingCanvas::A4Height - 2 * narrowMargin, narrowMargin,
                              RecordingCanvas::A4Width - 2 * narrowMargin);
  const struct {
    const char* what;
    RecordingCanvas canvas;
    int row;  // R_la or R_ua
    std::size_t length;
    std::size_t fits;
  } cases[] = {
      {"loop, printable A4, fits", RecordingCanvas::PrintableA4(), R_la, 12, 12},
      {"loop, printable A4, one too many", RecordingCanvas::PrintableA4(), R_la, 13, 12},
      {"key, printable A4, fits", RecordingCanvas::PrintableA4(), R_ua, 11, 11},
      {"key, printable A4, one too many", RecordingCanvas::PrintableA4(), R_ua, 12, 11},
      {"loop, narrow margins, fifteen", wider, R_la, 15, 16},
      {"loop, narrow margins, far too long", wider, R_la, 24, 16},
      {"key, narrow margins, fits", wider, R_ua, 12, 12},
      {"key, narrow margins, one too many", wider, R_ua, 13, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    T_Command_DEVICE config = Defaults();
    const std::string name(c.length, 'W');
    config.SetText(c.row, 2, 1, name);
    const RecordingCanvas sheet = Sheet(config, c.canvas);
    ExpectReadable(sheet, c.what);
    const std::string printed = c.length <= c.fits ? name : std::string(c.fits - 1, 'W') + std::string("…"_w);
    const std::vector<std::string> texts = TextsOf(sheet);
    EXPECT_NE(std::find(texts.begin(), texts.end(), printed), texts.end()) << printed;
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
