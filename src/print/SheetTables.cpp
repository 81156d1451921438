#include "print/SheetTables.h"

#include <string>

#include "format/ShownForms.h"
#include "format/TextHelpers.h"
#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

// The texts of the modes, by mode number; an empty text leaves the cell empty.
constexpr std::array<std::string_view, 13> LoopModeTexts = {
    "",
    "",  // mode 1 carries its entry delay: see LoopModeText
    "охранный без задержки"_w,
    "охранный без задержки,расщепленный"_w,
    "охранный проходной"_w,
    "охранный проходной,расщепленный"_w,
    "охранный КТС"_w,
    "",
    "пож.тип1(дымовые извещатели)"_w,
    "пож.тип2(дымовые+тепловые)"_w,
    "пож.тип3(тепловые)"_w,
    "пож.тип1(дым. c контр.сбросом)"_w,
    "пож.тип2(дым+тепл с контр.сбросом)"_w,
};

// The index is the relay's mode number, so the order is fixed by the stored values.
constexpr std::array<std::string_view, 10> RelayModeTexts = {
    "SMS-управление"_w, "ПЦН-охрана"_w, "Транспарант-охрана"_w, "Лампа"_w,           "Сирена 1"_w,
    "Сирена 2"_w,       "ПЦН-пожар"_w,  "Транспарант-пожар"_w,  "Сирена 1 -пожар"_w, "Сирена 2 -пожар"_w,
};

// Set 0 has no text; SmsRow leaves such a phone's row blank before looking here.
constexpr std::array<std::string_view, 5> SmsSetTexts = {
    "", "Трев."_w, "Трев.+Служ."_w, "Трев.+Вз/Сн"_w, "Все"_w,
};

// A number outside the array gives an empty text instead of reading past its end: 10 has no relay
// mode, as the ten texts end at 9.
template <std::size_t N>
std::string TextOf(const std::array<std::string_view, N>& texts, int number) {
  return number >= 0 && number < static_cast<int>(N) ? std::string(texts[number]) : std::string();
}

// Mode 1 is caught before the lookup because its text holds a number from the configuration: with
// a delay of 30 it reads "охранный с задержк.на вход(30сек.)". The other modes have fixed texts.
std::string LoopModeText(const T_Command_DEVICE& config, int loop) {
  const int mode = config.Value(R_lm, loop, 1);
  if (mode == 1)
    return std::string("охранный с задержк.на вход("_w) + std::to_string(config.Value(R_lm, loop, 2)) +
           std::string("сек.)"_w);
  return TextOf(LoopModeTexts, mode);
}

// The first cell of a numbered row; 0.25 keeps the number off the frame.
SheetText RowNumber(int k) { return {0.25, std::to_string(k), TextStyle::Normal}; }

// A period of 0 means no control, and the stored text of value 2 is then not shown even if there
// is one. With the text "*100#" and a period of 24 the cell reads "*100#(24 ч.)".
std::vector<SheetText> BalanceRow(const T_Command_DEVICE& config, int sim) {
  const int period = config.Value(R_cb, sim, 1);
  std::string control = period != 0 ? config.Text(R_cb, sim, 2) + "(" + std::to_string(period) + std::string(" ч.)"_w)
                                    : std::string("Нет контроля"_w);
  return {RowNumber(sim), {2, config.Text(R_ph, sim, 1), TextStyle::Bold}, {20, std::move(control), TextStyle::Bold}};
}

// The loops' numbers take two digits: the mode starts past the first column
// line after them, the alias past the second, after the longest mode text
// ("охранный с задержк.на вход(180сек.)" ends at 38 widths).
constexpr double LoopNameAt = 39;

std::vector<SheetText> LoopRow(const T_Command_DEVICE& config, int loop) {
  return {RowNumber(loop),
          {3, LoopModeText(config, loop), TextStyle::Bold},
          {LoopNameAt, config.Text(R_la, loop, 1), TextStyle::Bold}};
}

std::vector<SheetText> RelayRow(const T_Command_DEVICE& config, int relay) {
  const int mode = config.Value(R_rm, relay, 1);
  std::vector<SheetText> row = {RowNumber(relay), {2, TextOf(RelayModeTexts, mode), TextStyle::Normal}};
  // Mode 0 gets no time cell, whatever time is stored. The other modes show theirs even when it is
  // 0, as "0 сек".
  if (mode != 0)
    row.push_back({21, std::to_string(config.Value(R_rm, relay, 2)) + std::string(" сек"_w), TextStyle::Normal});
  return row;
}

constexpr double KeyNameAt = 3;

std::vector<SheetText> KeyRow(const T_Command_DEVICE& config, int key) {
  std::vector<SheetText> row = {{0.25, PadNumber(key, 2, '0'), TextStyle::Normal},
                                {KeyNameAt, config.Text(R_ua, key, 1), TextStyle::Bold}};
  if (const std::string& code = config.Text(R_ua, key, 2); !code.empty()) row.push_back({14, code, TextStyle::Bold});
  return row;
}

// "(1,4,,,)": the keys of list slots 1..5, a comma after each of slots 1..4.
std::string SmsKeysText(const T_Command& phone) {
  std::string text = "(";
  for (int slot = 1; slot <= T_Command_DEVICE::PhoneKeys; ++slot) {
    if (const int key = phone.GetListItem(slot); key != 0) text += std::to_string(key);
    if (slot < T_Command_DEVICE::PhoneKeys) text += ',';
  }
  return text + ")";
}

std::vector<SheetText> SmsKeysRow(const T_Command_DEVICE& config, int phone) {
  const T_Command& command = config.At(R_su, phone);
  // Without a phone number the row keeps its own number alone; keys still stored for it are not
  // shown.
  if (command.GetText(2).empty()) return {RowNumber(phone)};
  return {RowNumber(phone), {2, command.GetText(2), TextStyle::Bold}, {20, SmsKeysText(command), TextStyle::Bold}};
}

std::vector<SheetText> SmsRow(const T_Command_DEVICE& config, int phone) {
  const std::string& number = config.Text(R_sn, phone, 2);
  const int set = config.Value(R_sn, phone, 1);
  // Both are needed: a number with set 0, or a set without a number, leaves the row blank but for
  // its own number.
  if (number.empty() || set == 0) return {RowNumber(phone)};
  return {RowNumber(phone), {2, number, TextStyle::Bold}, {20, TextOf(SmsSetTexts, set), TextStyle::Bold}};
}

// Gives the plain texts the same signature as ShownAccessPoint, so that GprsSimRow can call either
// through the item's pointer.
std::string AsStored(std::string_view stored) { return std::string(stored); }

// One line of the GPRS table: its label, the configuration row it is read from and the function
// that makes the stored text fit to show. A new line needs just an entry here, as the table takes
// its row count from the array.
struct GprsSimItem {
  std::string_view label;
  int row;
  std::string (*shown)(std::string_view stored);  // as the GPRS page shows it
};
constexpr std::array<GprsSimItem, 3> GprsSimItems = {{
    {"APN-сервер"_w, R_ga, ShownAccessPoint},
    {"Логин     "_w, R_gl, AsStored},
    {"Пароль    "_w, R_gp, AsStored},
}};

// The labels keep off the frame as the other tables' row numbers do.
std::vector<SheetText> GprsSimRow(const T_Command_DEVICE& config, int item) {
  // Items count from 1 like those of the other tables, the array from 0. The same configuration
  // row is then read twice, for SIM card 1 and for SIM card 2.
  const GprsSimItem& it = GprsSimItems[item - 1];
  return {{0.25, std::string(it.label), TextStyle::Normal},
          {11, it.shown(config.Text(it.row, 1, 1)), TextStyle::Normal},
          {44, it.shown(config.Text(it.row, 2, 1)), TextStyle::Normal}};
}

std::vector<SheetText> ServerRow(const T_Command_DEVICE& config, int server) {
  std::vector<SheetText> row = {{0.25, std::string("Сервер №"_w) + std::to_string(server), TextStyle::Normal},
                                {10, ShownAddress(config.Text(R_gs, server, 1)), TextStyle::Normal}};
  // A port of 0 leaves its cell empty, while the address is shown through ShownAddress whatever
  // the port is.
  if (const int port = config.Value(R_gs, server, 2); port != 0)
    row.push_back({26, std::to_string(port), TextStyle::Normal});
  return row;
}

std::string AlarmRepeats(const T_Command_DEVICE& config) {
  // Read at item 0, as one value for the whole table and not one per loop; 0 stands for all alarms
  // and is shown in words.
  const int repeats = config.Value(R_lc, 0, 1);
  return repeats != 0 ? std::to_string(repeats) : std::string("Все тревоги"_w);
}

// As the Relays page shows it: its box "Активация реле при нарушении шлейфа
// КТС" is ticked for a non-zero value.
std::string RelayOnPanic(const T_Command_DEVICE& config) {
  return std::string(config.Value(R_br, 0, 1) != 0 ? "Вкл"_w : "Выкл"_w);
}

constexpr TableFooter NoFooter{};
constexpr NameColumn NoNames{};

// A header's words start right of their column lines, and its trailing
// blanks give the table the width its longest value needs to keep clear of
// the right edge (a twelve-character key code, a five-digit port, "999 сек").
// The names of loops and keys widen their columns beyond that, into the room
// the page leaves them (NameColumn).
constexpr std::string_view KeyHeader = "№ Псевдоним  Код ключа     "_w;

TableForm KeyTable(int first, std::string_view title) {
  return {title,  KeyHeader, 0.75, first, 5, RowRules::AboveEachRow, {2.5, 13.5}, 8, KeyRow, NoFooter,
          {KeyNameAt, KeyHeader.substr(KeyHeader.find("Код"_w))}};
}

}  // namespace

const TableForm BalanceTable = {{},          "№ Номер             Контроль баланса       "_w,
                                0.25,        1,
                                2,           RowRules::AboveEachRow,
                                {1.5, 19.5}, 2,
                                BalanceRow,  NoFooter,
                                NoNames};

const TableForm LoopsTable = {"Шлейфы:"_w,
                              "№  Режим                               Псевдоним  "_w,
                              0.25,
                              1,
                              T_Command_DEVICE::Loops,
                              RowRules::AboveEachRow,
                              {2.5, 38.5},
                              1,
                              LoopRow,
                              {"Число повторов тревог:"_w, 23, AlarmRepeats},
                              {LoopNameAt, {}}};

const TableForm RelaysTable = {"Реле:"_w,
                               "№ Режим              Время   "_w,
                               0.25,
                               1,
                               T_Command_DEVICE::Relays,
                               RowRules::AboveEachRow,
                               {1.5, 20.5},
                               1,
                               RelayRow,
                               {"Реле при нарушении КТС:"_w, 24, RelayOnPanic},
                               NoNames};

// Only the first table has a title, which makes it seven lines high and the others six. Tables
// drawn side by side from one y therefore have their headers on different lines, unless the
// untitled ones start one line lower.
const std::array<TableForm, 3> KeyTables = {KeyTable(1, "Ключи:"_w), KeyTable(6, {}), KeyTable(11, {})};

const TableForm SmsKeysTable = {"Передача SMS-сообщений по ключам:"_w,
                                "№ Телефон           Ключи             "_w,
                                0.25,
                                1,
                                9,
                                RowRules::AboveEachRow,
                                {1.5, 19.5},
                                1,
                                SmsKeysRow,
                                NoFooter,
                                NoNames};

const TableForm SmsTable = {"Передача SMS-сообщений:"_w,
                            "№ Телефон           Набор сообщений   "_w,
                            0.25,
                            1,
                            9,
                            RowRules::AboveEachRow,
                            {1.5, 19.5},
                            1,
                            SmsRow,
                            NoFooter,
                            NoNames};

const TableForm GprsSimTable = {{},
                                "Параметр   SIM-карта №1:                    SIM-карта №2:                     "_w,
                                0.25,
                                1,
                                static_cast<int>(GprsSimItems.size()),
                                RowRules::UnderHeaderAndEachRow,
                                {10.5, 43.5},
                                1,
                                GprsSimRow,
                                NoFooter,
                                NoNames};

const TableForm ServersTable = {"Серверы приема сообщений:"_w,
                                "          IP-адрес        порт  "_w,
                                0.25,
                                1,
                                3,
                                RowRules::AboveEachRow,
                                {9.5, 25.5},
                                1,
                                ServerRow,
                                NoFooter,
                                NoNames};

}  // namespace zhelvin
