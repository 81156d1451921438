/*
 * Draws the parts of the sheet that are not tables: the title, the key line, the GPRS identifier
 * and key, and the closing date and signature. The label blocks are only described here, as
 * constant lists pairing a label with a function that reads its value from the configuration when
 * the block is drawn. All positions are multiples of the line height L or measured text widths,
 * and y names a text's bottom edge. The functions that report a height must agree with what the
 * drawing functions use, because the caller reserves page space by them before drawing.
 */
#include "print/SheetBlocks.h"

#include <array>

#include "format/TextHelpers.h"
#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// A number of seconds as the blocks write it.
std::string Seconds(int value) { return std::to_string(value) + std::string(" сек."_w); }

// The state also shows in the case of the letters, capitals for on and small letters for off.
std::string OnOff(bool on) { return Quoted(on ? "ВКЛЮЧЕНО"_w : "выключено"_w); }

// The lambdas capture nothing, which lets the whole list be a constant; each gets the
// configuration as its argument.
constexpr std::array DeviceItems = {
    LabelledValue{"Псевдоним     :"_w, [](const T_Command_DEVICE& c) { return Quoted(c.Text(R_oa, 0, 1)); }},
    LabelledValue{"Пароль доступа:"_w, [](const T_Command_DEVICE& c) { return Quoted(c.Text(R_Password, 0, 1)); }},
};

constexpr std::array SignallingItems = {
    LabelledValue{"Время работы выносн инд.   :"_w,
                  [](const T_Command_DEVICE& c) { return Seconds(c.Value(R_el, 0, 1)); }},
    LabelledValue{"Уровень встроенного зуммера:"_w,
                  [](const T_Command_DEVICE& c) { return std::to_string(c.Value(R_bv, 0, 1)); }},
    LabelledValue{
        "Внешний зуммер             :"_w,
        [](const T_Command_DEVICE& c) { return std::string(c.Value(R_eb, 0, 1) != 0 ? "ВКЛЮЧЕН"_w : "выключен"_w); }},
};

// The ban on arming without GPRS reads as on only when both R_ci and R_cm are nonzero; either one
// at zero shows it as off.
constexpr std::array GeneralItems = {
    LabelledValue{
        "Кодировка SMS         :"_w,
        [](const T_Command_DEVICE& c) { return Quoted(c.Value(R_sk, 0, 1) != 0 ? "Кириллица"_w : "Транслит"_w); }},
    LabelledValue{"\"Дежурный режим\"      :"_w,
                  [](const T_Command_DEVICE& c) {
                    // Zero hours means no control, so words replace the number: 12 gives "12 ч.",
                    // 0 gives "Нет контр.".
                    const int hours = c.Value(R_om, 0, 1);
                    return hours != 0 ? std::to_string(hours) + std::string(" ч."_w) : std::string("Нет контр."_w);
                  }},
    LabelledValue{"Задержка на выход     :"_w, [](const T_Command_DEVICE& c) { return Seconds(c.Value(R_xo, 0, 1)); }},
    LabelledValue{
        "Запрет взятия без GPRS:"_w,
        [](const T_Command_DEVICE& c) { return OnOff(c.Value(R_ci, 0, 1) != 0 && c.Value(R_cm, 0, 1) != 0); }},
    LabelledValue{"Ведение LOG-файла     :"_w,
                  [](const T_Command_DEVICE& c) { return OnOff(c.Value(R_lf, 0, 1) != 0); }},
};

constexpr std::array LinkItems = {
    LabelledValue{"Период сообщ. \"деж.реж.\"тип 1:      "_w,
                  [](const T_Command_DEVICE& c) { return Seconds(c.Value(R_gd, 0, 1)); }},
    LabelledValue{"Период сообщ. \"деж.реж.\"тип 2:"_w,
                  [](const T_Command_DEVICE& c) { return Seconds(c.Value(R_gd, 0, 2)); }},
    LabelledValue{"Время ожидания ответа        :"_w,
                  [](const T_Command_DEVICE& c) { return Seconds(c.Value(R_gt, 0, 1)); }},
    LabelledValue{"Макс.число неотв. на сообщ.  :"_w,
                  [](const T_Command_DEVICE& c) { return std::to_string(c.Value(R_gt, 0, 2)); }},
};

constexpr std::string_view KeyLabel = "Ключ шифрации :"_w;
constexpr std::string_view GprsTitle = "Параметры GPRS:"_w;

// A part of the GPRS key as eight pairs of hexadecimal digits ("00-00-...").
std::string KeyPartText(std::string part) {
  // Sixteen digits in groups of two make eight pairs with seven hyphens, 23 characters; the blank
  // pattern measured in DrawGprsBlocks has the same length and must change with this.
  FormatDigitGroups(part, HexDigits, '-', 16, 2, '0', true);
  return part;
}

}  // namespace

// The header's extern declarations give these constants external linkage; without them a const
// here would be visible in this file alone.
const LabelBlockForm DeviceBlock = {"Тип устройства:\"Желвин\"VAVOZ-8 IDI/DU"_w, 16, TextStyle::Bold, DeviceItems};
const LabelBlockForm SignallingBlock = {"Сигнализация и индикация:           "_w, 29, TextStyle::Bold, SignallingItems};
const LabelBlockForm GeneralBlock = {"Общие параметры:                     "_w, 25, TextStyle::Bold, GeneralItems};
const LabelBlockForm LinkBlock = {"Параметры сеансов связи:"_w, 31, TextStyle::Normal, LinkItems};

void DrawSheetTitle(SheetSurface& sheet, const T_Command_DEVICE& config, int y) {
  int right = sheet.PageWidth();
  // In the measuring pass the count is still 0, so no page number is drawn; the title takes one
  // line either way, so the page breaks stay the same.
  if (sheet.PageCount() > 1) {
    const std::string page = std::string("Лист "_w) + std::to_string(sheet.Page()) + std::string(" из "_w) +
                             std::to_string(sheet.PageCount());
    const int x = sheet.RightEnd() - sheet.Width(page, TextStyle::Normal);
    sheet.Text(x, y, page, TextStyle::Normal);
    // The title must end two character widths before the page number.
    right = x - 2 * sheet.W();
  }
  // A long device name is shortened; the identifier stays whole.
  constexpr TextStyle style = TextStyle::BoldUnderlined;
  const std::string before = std::string("Конфигурация устройства:(\""_w);
  const std::string after = "\"/" + FormatIdentifier(config.Text(R_gi, 0, 1)) + ")";
  // The name gets what the fixed texts leave: with right at 4000 and 2500 for the rest, 1500
  // pixels remain.
  const int nameWidth = right - sheet.Width(before + after, style);
  sheet.Text(0, y, before + sheet.Fitted(config.Text(R_oa, 0, 1), style, nameWidth) + after, style);
}

// One line for the title and half a line of space below it: 150 for a line height of 100.
int PageHeadingHeight(const SheetSurface& sheet) { return sheet.L() + RoundHalfAway(sheet.L() / 2.0); }

// Laid out like every other block, its first line's bottom one line below
// the sheet's top: a first line with its bottom on the top edge would lie
// wholly above the sheet, in the margin a printer cannot print.
int DrawSheetHeader(SheetSurface& sheet, const T_Command_DEVICE& config) {
  const int L = sheet.L();
  DrawSheetTitle(sheet, config, L);
  sheet.Text(0, 2 * L, KeyLabel, TextStyle::Normal);
  // The key line's bottom edge is also the height used, as the sheet starts at 0.
  return 2 * L;
}

// Title, identifier and four key parts: the last part's bottom is at y + 2L + 4L.
int GprsBlocksHeight(const SheetSurface& sheet) { return 6 * sheet.L(); }

// The values stand one blank after their labels.
void DrawGprsBlocks(SheetSurface& sheet, const T_Command_DEVICE& config, int x, int y) {
  const int L = sheet.L();
  sheet.Text(x, y + L, GprsTitle, TextStyle::Bold);
  sheet.Text(x, y + 2 * L, "Идентификатор :"_w, TextStyle::Normal);
  // The bold title's width serves as the label width: both texts have 15 characters, which a
  // fixed-pitch font sets equally wide. Changing one of them alone would shift the value.
  sheet.Text(x + sheet.Width(GprsTitle, TextStyle::Bold) + sheet.W(), y + 2 * L,
             FormatIdentifier(config.Text(R_gi, 0, 1)), TextStyle::Bold);

  const int top = y + 2 * L;  // of the key block
  const int k = sheet.Width(KeyLabel, TextStyle::Normal) + sheet.W();
  const int p = sheet.Width("  -  -  -  -  -  -  -  ", TextStyle::Bold);
  sheet.Text(x, top + L, KeyLabel, TextStyle::Normal);
  // Parts 1 and 3 get a grey band, from top to top + L and from top + 2L to top + 3L. The bands
  // come before the texts, since a fill drawn later would cover them.
  for (int part = 1; part <= 4; part += 2) sheet.Shade(x + k, top + (part - 1) * L, x + k + p, top + part * L);
  for (int part = 1; part <= 4; ++part)
    sheet.Text(x + k, top + part * L, KeyPartText(config.Text(R_gk, part, 1)), TextStyle::Bold);
}

// The date stands one blank after its label, as every value of the sheet does.
void DrawDateAndSignature(SheetSurface& sheet, int y, std::string_view date) {
  constexpr std::string_view signature = "Подпись:           /                    /"_w;
  sheet.Text(0, y, std::string("Дата печати: "_w) + std::string(date), TextStyle::Normal);
  // Measured back from the right end, so a changed signature text still ends there.
  sheet.Text(sheet.RightEnd() - sheet.Width(signature, TextStyle::Normal), y, signature, TextStyle::Normal);
}

}  // namespace zhelvin
