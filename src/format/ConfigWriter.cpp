#include "format/ConfigWriter.h"

#include <charconv>

#include "format/TextHelpers.h"

namespace zhelvin {

namespace {

constexpr std::size_t KeyNameWidth = 15;
const std::string kWrittenKeyCode(8, '*');

void AppendNumber(std::string& line, std::int32_t number) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  line.append(digits, end);
}

std::string NewLine(std::string_view start) {
  std::string line;
  line.reserve(WrittenLineWidth + 3);
  line.append(start);
  return line;
}

// A learned key code is never written in clear.
std::string KeyLine(const T_Command& key, int position) {
  std::string line = NewLine("ua");
  line += PadNumber(position, 2, '0');
  line += '-';
  line += key.GetText(1);
  if (line.size() < KeyNameWidth) line.append(KeyNameWidth - line.size(), ' ');
  line += '.';
  if (!key.GetText(2).empty()) line += kWrittenKeyCode;
  return line;
}

// The balance period is written only together with its request command.
std::string BalanceLine(const T_Command& balance) {
  std::string line = NewLine("cb");
  AppendNumber(line, balance.GetNumber());
  line += '-';
  AppendNumber(line, balance.GetText(2).empty() ? 0 : balance.GetValue(1));
  line += '.';
  line += balance.GetText(2);
  return line;
}

}  // namespace

void PadLine(std::string& line) {
  if (line.size() < WrittenLineWidth) line.append(WrittenLineWidth - line.size(), ' ');
}

std::string FormatLine(const T_Command_DEVICE& config, int row, int position) {
  const TParamImage& image = CommandTable[row];
  if (image.code.empty()) return {};
  std::string line = NewLine(image.code);
  if (image.param1.kind == PK_None && image.param2.kind == PK_None) return line;
  const T_Command& c = config.Instances(row)[position];
  if (image.HasInstanceNumbers()) AppendNumber(line, c.GetNumber());
  line += '-';
  switch (image.param1.kind) {
    case PK_Number:
      // An empty phone slot drops its mode: "sn3-."
      if (!(image.param2.kind == PK_Text && c.GetText(2).empty())) AppendNumber(line, c.GetValue(1));
      break;
    case PK_Text:
    case PK_Line:
      line += c.GetText(1);
      break;
    case PK_List: {
      bool first = true;
      for (int e = 1; e <= T_Command::ListSize; ++e) {
        if (c.GetListItem(e) == 0) continue;  // holes left by the partition bindings
        if (!first) line += ',';
        AppendNumber(line, c.GetListItem(e));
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
    if (v >= p2.min && v <= p2.max) {
      line += '.';
      AppendNumber(line, v);
    }
  } else if (p2.kind != PK_None) {
    line += '.';
    line += c.GetText(2);
  }
  return line;
}

std::string InstanceLine(const T_Command_DEVICE& config, int row, int position) {
  const T_Command& instance = config.Instances(row)[position];
  if (row == R_ua) return KeyLine(instance, position + 1);
  if (row == R_cb) return BalanceLine(instance);
  return FormatLine(config, row, position);
}

void WriteConfig(const T_Command_DEVICE& config, std::vector<std::string>& lines) {
  lines.reserve(lines.size() + 174);
  for (int row = 0; row < CommandCount; ++row) {
    const int count = static_cast<int>(config.Instances(row).size());
    for (int j = 0; j < count; ++j) {
      // The old key is written before the current one.
      std::string line = InstanceLine(config, row, row == R_ks ? count - 1 - j : j);
      if (line.empty()) continue;
      PadLine(line);
      lines.push_back(std::move(line));
    }
  }
}

}  // namespace zhelvin
