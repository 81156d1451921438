// The configuration sheet as drawn on a recording canvas: what each block
// shows for the awkward values, where the blocks go, and the second page.
#include "print/ConfigSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingCanvas.h"
#include "support/TestSupport.h"

namespace zhelvin::test {
namespace {

// Draws the configuration sheet onto a canvas that records its texts and shapes, then checks the
// recorded positions, pages and wording. The tests start from Defaults(), change a few fields
// where needed and pass the configuration to Draw, which returns the filled canvas. Row reads a
// table back by its position under the title, so expectations are written in multiples of L and W.
// A text's y counts as the bottom of its line, so y - L is its top, and pages are numbered from 0.
constexpr int L = RecordingCanvas::LineHeight;
constexpr int W = RecordingCanvas::CharWidth;
// Fixed, so that the printed date line can be found by its exact text on whatever day the tests
// run.
const std::string Date = "01.02.2026";

// The canvas is taken by value: a caller can choose the page height and offset, and each call
// draws on its own canvas.
RecordingCanvas Draw(const T_Command_DEVICE& config, RecordingCanvas canvas = RecordingCanvas()) {
  DrawConfigSheet(canvas, config, Date);
  return canvas;
}

// The texts of data row k of the table under the title, left to right; only
// those left of xEnd when another table stands beside it.
std::vector<std::string> Row(const RecordingCanvas& canvas, std::string_view title, int k, int xEnd = 1 << 20) {
  // The header line lies between the title and the data, hence k + 1: k = 1 reads two lines below
  // the title, and k = 0 would read the headers. An empty cell leaves no entry, so the cells after
  // it move forward in the result.
  const DrawnText& t = canvas.Find(title);
  std::vector<std::string> row;
  for (const DrawnText& text : canvas.TextsOnLine(t.page, t.y + (k + 1) * L))
    if (text.x >= t.x && text.x < xEnd) row.push_back(text.text);
  return row;
}

std::vector<std::string> Texts(std::initializer_list<std::string_view> texts) { return {texts.begin(), texts.end()}; }

TEST(ConfigSheet, AnEmptyIdentifierPrintsAsZerosInTheHeaderAndTheGprsBlock) {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_oa, 0, 1, std::string("Склад"_w));
  const RecordingCanvas canvas = Draw(config, RecordingCanvas(4000));  // one page

  // The stored identifier is empty, yet both the title and the GPRS block are expected to show
  // twelve zeros in groups of four.
  const DrawnText& header = canvas.Find("Конфигурация устройства:(\"Склад\"/0000-0000-0000)"_w);
  EXPECT_EQ(header.x, 0);
  EXPECT_EQ(header.y, L);  // wholly below the sheet's top
  EXPECT_EQ(header.style, TextStyle::BoldUnderlined);
  EXPECT_EQ(canvas.Find("0000-0000-0000").style, TextStyle::Bold);
  EXPECT_EQ(std::count_if(canvas.texts.begin(), canvas.texts.end(),
                          [](const DrawnText& t) { return t.text == "00-00-00-00-00-00-00-00"; }),
            4);
}

TEST(ConfigSheet, LoopModesWithoutASheetTextLeaveTheModeCellEmpty) {
  // Mode 1 works the delay of 45 set below into its text. Mode 12 has the same delay stored but
  // prints none.
  const struct {
    int mode;
    std::string_view text;  // empty: none
  } cases[] = {
      {1, "охранный с задержк.на вход(45сек.)"_w},
      {7, ""},
      {12, "пож.тип2(дым+тепл с контр.сбросом)"_w},
      {14, ""},
      {15, ""},
      {16, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_lm, 5, 1, c.mode);
    config.SetValue(R_lm, 5, 2, 45);
    config.SetText(R_la, 5, 1, "Door");
    // Loop 6 keeps a mode with a known text in every case, which shows that an empty mode cell in
    // row 5 does not disturb the row below.
    config.SetValue(R_lm, 6, 1, 6);
    const RecordingCanvas canvas = Draw(config);
    // A mode without a text draws nothing, not an empty string, so the name follows the loop
    // number directly: "5", "Door". The limit of 40 characters keeps out what stands to the right
    // of the loops table.
    EXPECT_EQ(Row(canvas, "Шлейфы:"_w, 5, 40 * W),
              c.text.empty() ? Texts({"5", "Door"}) : Texts({"5", c.text, "Door"}));
    EXPECT_EQ(Row(canvas, "Шлейфы:"_w, 6, 40 * W), Texts({"6", "охранный КТС"_w}));
  }
}

TEST(ConfigSheet, RelayRowsShowTheModeAndTheTimeOfEveryModeButZero) {
  T_Command_DEVICE config = Defaults();
  // Three kinds of row: mode 0 prints its text without a time, mode 10 prints its time of 120
  // without a mode text, and mode 4 prints both, its 90 seconds coming from Defaults().
  config.SetValue(R_rm, 1, 1, 0);
  config.SetValue(R_rm, 2, 1, 10);
  config.SetValue(R_rm, 2, 2, 120);
  config.SetValue(R_rm, 3, 1, 4);
  const RecordingCanvas canvas = Draw(config);
  EXPECT_EQ(Row(canvas, "Реле:"_w, 1), Texts({"1", "SMS-управление"_w}));
  EXPECT_EQ(Row(canvas, "Реле:"_w, 2), Texts({"2", "120 сек"_w}));
  EXPECT_EQ(Row(canvas, "Реле:"_w, 3), Texts({"3", "Сирена 1"_w, "90 сек"_w}));
}

TEST(ConfigSheet, RelayOnPanicLoopReadsAsTheRelaysPageShowsIt) {
  for (const auto& [value, text] : {std::pair{1, "Вкл"_w}, std::pair{0, "Выкл"_w}}) {
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_br, 0, 1, value);
    const RecordingCanvas canvas = Draw(config);
    const DrawnText& label = canvas.Find("Реле при нарушении КТС:"_w);
    // The value is the rightmost text on the label's line, so anything drawn further right on that
    // line would be picked up here in its place. The label is expected on the first page.
    EXPECT_EQ(canvas.TextsOnLine(0, label.y).back().text, text);
  }
}

TEST(ConfigSheet, SmsRowsWithoutANumberOrMessagesShowOnlyTheirNumber) {
  // A row needs both parts: with either the number or the message set missing, even the part that
  // is present stays off the sheet.
  const struct {
    const char* name;
    std::string_view number;
    int set;
    std::vector<std::string> smsRow;
  } smsCases[] = {
      {"number, no messages", "+79001234567", 0, Texts({"3"})},
      {"messages, no number", "", 3, Texts({"3"})},
      {"number and messages", "+79001234567", 3, Texts({"3", "+79001234567", "Трев.+Вз/Сн"_w})},
  };
  for (const auto& c : smsCases) {
    SCOPED_TRACE(c.name);
    T_Command_DEVICE config = Defaults();
    config.SetText(R_sn, 3, 2, std::string(c.number));
    config.SetValue(R_sn, 3, 1, c.set);
    // No xEnd is needed: the table of messages by key stands to the left, and Row drops whatever
    // starts left of the title.
    EXPECT_EQ(Row(Draw(config), "Передача SMS-сообщений:"_w, 3), c.smsRow);
  }

  const struct {
    const char* name;
    std::string_view number;
    std::vector<std::string> row;
  } keyCases[] = {
      {"keys, no number", "", Texts({"4"})},
      {"number and keys", "+79001234567", Texts({"4", "+79001234567", "(1,4,,,)"})},
  };
  for (const auto& c : keyCases) {
    SCOPED_TRACE(c.name);
    T_Command_DEVICE config = Defaults();
    config.SetText(R_su, 4, 2, std::string(c.number));
    // Two list items are filled and the rest left alone. The sheet prints five places with the
    // empty ones kept, hence "(1,4,,,)".
    config.At(R_su, 4).SetListItem(1, 1);
    config.At(R_su, 4).SetListItem(2, 4);
    const RecordingCanvas canvas = Draw(config);
    // Here the neighbour stands on the right, so the row is cut off where the SMS table's title
    // begins.
    EXPECT_EQ(Row(canvas, "Передача SMS-сообщений по ключам:"_w, 4, canvas.Find("Передача SMS-сообщений:"_w).x), c.row);
  }
}

// Addresses and access points as the pages show them, with dots, in
// whichever form the model holds them: saved (commas) or as read.
TEST(ConfigSheet, ServersAndAccessPointsPrintWithDotsAndPortZeroLeavesTheAddressAlone) {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_gs, 1, 1, "192,168,001,010");
  config.SetText(R_gs, 2, 1, "10.0.0.1");
  config.SetValue(R_gs, 2, 2, 0);
  config.SetText(R_ga, 1, 1, "internet,mts,ru");
  config.SetText(R_ga, 2, 1, "m2m.beeline.ru");
  config.SetText(R_gl, 1, 1, "user,1");
  const RecordingCanvas canvas = Draw(config);
  const std::string_view servers = "Серверы приема сообщений:"_w;
  EXPECT_EQ(Row(canvas, servers, 1, 32 * W), Texts({"Сервер №1"_w, "192.168.001.010", "10001"}));
  EXPECT_EQ(Row(canvas, servers, 2, 32 * W), Texts({"Сервер №2"_w, "010.000.000.001"}));

  // Entry 0 on the line is the label itself; entries 1 and 2 are the values of the two columns.
  const DrawnText& apn = canvas.Find("APN-сервер"_w);
  EXPECT_EQ(canvas.TextsOnLine(apn.page, apn.y)[1].text, "internet.mts.ru");
  EXPECT_EQ(canvas.TextsOnLine(apn.page, apn.y)[2].text, "m2m.beeline.ru");
  const DrawnText& login = canvas.Find("Логин     "_w);
  EXPECT_EQ(canvas.TextsOnLine(login.page, login.y)[1].text, "user,1");  // a login is printed as stored
}

TEST(ConfigSheet, KeyTablesStartBelowTheLoopsTableWithTheirHeadersOnOneLine) {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_ua, 15, 1, "*Guard");
  const RecordingCanvas canvas = Draw(config);
  const DrawnText& repeats = canvas.Find("Число повторов тревог:"_w);
  const DrawnText& keys = canvas.Find("Ключи:"_w);
  EXPECT_EQ(keys.x, 0);
  // Subtracting L turns the bottom of the key title into its top edge.
  EXPECT_GT(keys.y - L, repeats.y);  // the key block's top lies below the loops' last line

  std::vector<DrawnText> headers;
  for (const DrawnText& t : canvas.texts)
    if (t.text == "№ Псевдоним  Код ключа     "_w) headers.push_back(t);
  // Checked before all_of, which would also hold for an empty list.
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_TRUE(std::all_of(headers.begin(), headers.end(), [&](const DrawnText& h) { return h.y == keys.y + L; }));
  // The three key tables stand side by side and continue the numbering by fives, so row 5 holds
  // keys 5, 10 and 15. Keys 5 and 10 have no name set and show just their number.
  EXPECT_EQ(Row(canvas, "Ключи:"_w, 5), Texts({"05", "10", "15", "*Guard"}));
}

TEST(ConfigSheet, WhatAPageCannotHoldContinuesWholeOnTheNext) {
  const struct {
    const char* name;
    int pageHeight;
    int offset;
    int pages;
  } cases[] = {
      {"A4", RecordingCanvas::A4Height, 0, 2},
      {"A4 with unprintable margins", RecordingCanvas::A4Height - 100, 50, 2},
      {"a page taller than the sheet", 4000, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordingCanvas canvas = Draw(Defaults(), RecordingCanvas(c.pageHeight, c.offset));
    EXPECT_EQ(canvas.pages, c.pages);
    for (const DrawnText& t : canvas.texts) {
      // Both edges of the text must lie on the page: its top, y - L, not above 0, and its bottom
      // not below the page height.
      EXPECT_GE(t.y - L, 0) << t.text;
      EXPECT_LE(t.y, c.pageHeight) << t.text;
    }
    // The larger y is compared, so the check does not depend on which end of a shape was given
    // first.
    for (const DrawnShape& s : canvas.shapes) EXPECT_LE(std::max(s.y1, s.y2), c.pageHeight);

    const DrawnText& servers = canvas.Find("Серверы приема сообщений:"_w);
    const DrawnText& date = canvas.Find(std::string("Дата печати: "_w) + Date);
    // Pages count from 0, so pages - 1 is the last one: 1 for the A4 cases and 0 when all fits on
    // a single page.
    EXPECT_EQ(servers.page, c.pages - 1);
    EXPECT_EQ(date.page, c.pages - 1);
    EXPECT_EQ(date.x, c.offset);
  }
}

// A page after the first tells whose it is: the device name and identifier,
// as the sheet's title gives them, and the page's number, which every page
// of a longer sheet carries at the title's right.
TEST(ConfigSheet, EveryPageOfALongerSheetCarriesTheTitleAndItsNumber) {
  T_Command_DEVICE config = Defaults();
  config.SetText(R_oa, 0, 1, std::string("Склад"_w));
  config.SetText(R_gi, 0, 1, "00A1-B2C3-D4E5");
  const std::string title("Конфигурация устройства:(\"Склад\"/00A1-B2C3-D4E5)"_w);

  const RecordingCanvas a4 = Draw(config);
  ASSERT_EQ(a4.pages, 2);
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    const std::vector<DrawnText> top = a4.TextsOnLine(page, L);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].text, title);
    EXPECT_EQ(top[0].x, 0);
    EXPECT_EQ(top[1].text, std::string("Лист "_w) + std::to_string(page + 1) + std::string(" из 2"_w));
    // ending where the signature line ends
    const DrawnText& signature = a4.Find("Подпись:           /                    /"_w);
    // Compares right edges, each the start plus the number of characters times the fixed width W.
    EXPECT_EQ(top[1].x + static_cast<int>(top[1].text.size()) * W,
              signature.x + static_cast<int>(signature.text.size()) * W);
  }
  // The second page's own part starts below its heading, with the servers table.
  const DrawnText& servers = a4.Find("Серверы приема сообщений:"_w);
  EXPECT_EQ(servers.page, 1);
  // The heading's bottom is at L. The servers title starts half a line and one unit below that,
  // and its own bottom is a further L down.
  EXPECT_EQ(servers.y, 2 * L + L / 2 + 1);
  EXPECT_EQ(a4.Find("Параметр   SIM-карта №1:                    SIM-карта №2:                     "_w).page, 0);

  const RecordingCanvas onePage = Draw(config, RecordingCanvas(4000));
  EXPECT_EQ(onePage.TextsOnLine(0, L).size(), 1u);  // no number on a sheet of one page
}

}  // namespace
}  // namespace zhelvin::test
