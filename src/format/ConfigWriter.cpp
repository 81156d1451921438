/*
 * Turns a configuration into its text, one line per instance. ForEachWrittenInstance sets the
 * order and AppendInstanceLine picks the form: ua and cb rows have their own, the others follow
 * the parameter kinds in CommandTable. The helpers append to the caller's string, so the same code
 * fills separate lines for WriteConfig and one running text for AppendConfigText.
 */
#include "format/ConfigWriter.h"

#include <charconv>

#include "format/TextHelpers.h"

namespace zhelvin {

namespace {

// Counts the whole start of the line, not the name alone: "ua01-" takes 5 characters, so names
// shorter than 10 are padded and longer ones push the dot right.
constexpr std::size_t KeyNameWidth = 15;
// Shows only that a code exists; the reader replaces any non-empty second text of a ua line with
// its own mask.
const std::string kWrittenKeyCode(8, '*');

void AppendNumber(std::string& line, std::int32_t number) {
  // The longest 32-bit number, "-2147483648", takes 11 characters, so the conversion cannot run
  // out of room.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  line.append(digits, end);
}

// A learned key code is never written in clear.
void AppendKeyLine(std::string& text, const T_Command& key, int position) {
  const std::size_t start = text.size();
  text += "ua";
  text += PadNumber(position, 2, '0');
  text += '-';
  text += key.GetText(1);
  if (text.size() - start < KeyNameWidth) text.append(KeyNameWidth - (text.size() - start), ' ');
  text += '.';
  if (!key.GetText(2).empty()) text += kWrittenKeyCode;
}

// The balance period is written only together with its request command.
void AppendBalanceLine(std::string& text, const T_Command& balance) {
  text += "cb";
  AppendNumber(text, balance.GetNumber());
  text += '-';
  // Without a request the period becomes 0 rather than blank: instance 1 gives "cb1-0."
  AppendNumber(text, balance.GetText(2).empty() ? 0 : balance.GetValue(1));
  text += '.';
  text += balance.GetText(2);
}

// Appends the line of one instance in the general form; nothing for a row without a code.
void AppendFormatLine(std::string& text, const T_Command_DEVICE& config, int row, int position) {
  const TParamImage& image = CommandTable[row];
  if (image.code.empty()) return;
  text += image.code;
  if (image.param1.kind == PK_None && image.param2.kind == PK_None) return;
  const T_Command& c = config.Instances(row)[position];
  if (image.HasInstanceNumbers()) AppendNumber(text, c.GetNumber());
  text += '-';
  switch (image.param1.kind) {
    case PK_Number:
      // An empty phone slot drops its mode: "sn3-."
      if (!(image.param2.kind == PK_Text && c.GetText(2).empty())) AppendNumber(text, c.GetValue(1));
      break;
    case PK_Text:
    case PK_Line:
      text += c.GetText(1);
      break;
    case PK_List: {
      // The first entry may itself be a hole, so the comma depends on what was written, not on the
      // index: 0,3,0,5 gives "3,5", which reads back into positions 1 and 2.
      bool first = true;
      for (int e = 1; e <= T_Command::ListSize; ++e) {
        if (c.GetListItem(e) == 0) continue;  // holes left by the partition bindings
        if (!first) text += ',';
        AppendNumber(text, c.GetListItem(e));
        first = false;
      }
      break;
    }
    default:
      break;
  }
  const TParamInfo& p2 = image.param2;
  if (p2.kind == PK_Number) {
    const std::int32_t v = c.GetValue(2);
    // A second number out of range is left out together with its dot; no default is put in its
    // place.
    if (v >= p2.min && v <= p2.max) {
      text += '.';
      AppendNumber(text, v);
    }
  } else if (p2.kind != PK_None) {
    text += '.';
    text += c.GetText(2);
  }
}

void AppendInstanceLine(std::string& text, const T_Command_DEVICE& config, int row, int position) {
  const T_Command& instance = config.Instances(row)[position];
  // Keys are numbered by their place in the row, not by their stored number as the other rows are.
  if (row == R_ua) AppendKeyLine(text, instance, position + 1);
  else if (row == R_cb) AppendBalanceLine(text, instance);
  else AppendFormatLine(text, config, row, position);
}

// Calls write(row, position) for every instance in the order of the written
// text: command-table order, the old file key before the current one.
template <class Write>
void ForEachWrittenInstance(const T_Command_DEVICE& config, Write&& write) {
  for (int row = 0; row < CommandCount; ++row) {
    const int count = static_cast<int>(config.Instances(row).size());
    // The position handed on still indexes Instances: with two file keys, write gets 1, then 0.
    for (int j = 0; j < count; ++j) write(row, row == R_ks ? count - 1 - j : j);
  }
}

}  // namespace

void PadLine(std::string& line) {
  if (line.size() < WrittenLineWidth) line.append(WrittenLineWidth - line.size(), ' ');
}

// Bypasses the special forms, so a ua line made here has neither the asterisks nor the name
// padding; InstanceLine gives what saving writes.
std::string FormatLine(const T_Command_DEVICE& config, int row, int position) {
  std::string line;
  AppendFormatLine(line, config, row, position);
  return line;
}

std::string InstanceLine(const T_Command_DEVICE& config, int row, int position) {
  std::string line;
  AppendInstanceLine(line, config, row, position);
  return line;
}

void WriteConfig(const T_Command_DEVICE& config, std::vector<std::string>& lines) {
  lines.reserve(lines.size() + 174);
  ForEachWrittenInstance(config, [&](int row, int position) {
    std::string line;
    line.reserve(WrittenLineWidth + 3);
    AppendInstanceLine(line, config, row, position);
    // Tested before padding, or a row without a code would become a line of 45 blanks.
    if (line.empty()) return;
    PadLine(line);
    lines.push_back(std::move(line));
  });
}

void AppendConfigText(const T_Command_DEVICE& config, std::string& text) {
  // Room for 174 lines of 47 bytes, 8178 in all; longer lines merely make the string grow.
  text.reserve(text.size() + 174 * (WrittenLineWidth + 2));
  ForEachWrittenInstance(config, [&](int row, int position) {
    // Earlier lines are already in text, so the width is measured from here; PadLine would measure
    // the whole string.
    const std::size_t start = text.size();
    AppendInstanceLine(text, config, row, position);
    if (text.size() == start) return;
    if (text.size() - start < WrittenLineWidth) text.append(WrittenLineWidth - (text.size() - start), ' ');
    text += "\r\n";
  });
}

}  // namespace zhelvin
