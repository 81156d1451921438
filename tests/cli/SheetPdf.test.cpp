// zhelvincfg-cli sheet run as installers run it, without a display; the PDF
// read back with poppler's tools.
#include <gtest/gtest.h>

#include "cli/Utf8.h"
#include "support/PdfFiles.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin::test {
namespace {

TEST(CliSheet, WritesAnA4PdfWithTheSheetAsTextWithoutADisplay) {
  const TempDir dir;
  const std::string config = dir.Write(
      "config.ini", "oa-Склад-1\r\nla1-Вход\r\nlm1-6\r\nla2-Окно\r\nlm2-9\r\ngs1-192,168,001,010.10001\r\n"
                    "la3-Приёмная_зал\r\n"_w);
  const std::string pdf = (dir.Path() / "sheet.pdf").string();
  const ProgramRun run = RunProgram("env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" +
                                    std::string(ZHELVIN_CLI_TOOL) + "' sheet '" + config + "' -o '" + pdf + "' 2>&1");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "");

  const std::string text = PdfText(pdf);
  // A loop's name the page leaves room for prints whole.
  for (const char* part : {"Склад-1", "охранный КТС", "Вход", "пож.тип2(дымовые+тепловые)", "Окно", "Дата печати:",
                           "192.168.001.010", "Лист 2 из 2", "Приёмная_зал"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(text.find("192,168"), std::string::npos);
  EXPECT_NE(PdfInfo(pdf, "Page size").find("(A4)"), std::string::npos);
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "2");

  // Courier New, or the font of the same metrics the font system puts in its place.
  const std::string fonts = RunProgram("pdffonts '" + pdf + "'").out;
  EXPECT_TRUE(fonts.find("CourierNew") != std::string::npos || fonts.find("LiberationMono") != std::string::npos)
      << fonts;
}

}  // namespace
}  // namespace zhelvin::test
