/*
 * Makes random configurations in two forms: file texts, written line by line from the command
 * table, and models, filled in over the factory defaults. The helpers for texts take the generator
 * as an argument, while the member functions draw from the one the object holds. That generator
 * moves on with each draw, so a result depends on the seed and on the calls made before it.
 * Adding, removing or reordering a draw changes what an old seed produces from that point on.
 */
#include "support/ConfigurationMaker.h"

#include <algorithm>
#include <vector>

#include "model/CommandTable.h"
#include "model/Cp1251.h"
#include "support/TestSupport.h"

namespace zhelvin::test {

namespace {

using namespace literals;

// A text from the given characters, `length` of them.
std::string Pick(std::mt19937& rng, std::string_view alphabet, int length) {
  // The alphabet must not be empty, or the upper bound wraps round to a huge index. A character
  // listed twice is drawn twice as often.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[pick(rng)];
  return text;
}

// Characters of one-token texts (names, phones, addresses, identifiers) and
// of whole-line texts (the version, the keys). The dots, blanks, ";" and "$"
// of the first end a token on reading, which saving then keeps as read.
const std::string TokenChars = std::string("abcXYZ0123456789,-*#+_!@\"()Склад"_w) + ". ;$";
// Three blanks and three dots among 21 characters make runs of them likely.
const std::string LineChars = std::string("aZ09v.,-   ..Ключ№"_w) + ";$\t";

// Four draws in twenty give an unusual number, the other sixteen a value within the range. A
// minimum of 1 makes the low case "0"; a minimum of 0 also makes it "0", which is then within the
// range, since no negative number is written. A maximum of 250 gives "0250" for the leading zero.
std::string Number(std::mt19937& rng, const TParamInfo& info) {
  std::uniform_int_distribution<int> chance(0, 19);
  switch (chance(rng)) {
    case 0: return "";                                  // an empty number
    case 1: return std::to_string(info.max + 1);        // above the range
    case 2: return std::to_string(info.min - 1 < 0 ? 0 : info.min - 1);
    case 3: return "0" + std::to_string(info.max);      // a leading zero
    default: return std::to_string(std::uniform_int_distribution<int>(info.min, info.max)(rng));
  }
}

std::string List(std::mt19937& rng, const TParamInfo& info) {
  std::uniform_int_distribution<int> count(0, 17);
  std::uniform_int_distribution<int> entry(0, info.max);
  std::string text;
  // The count is drawn once, before the loop. The comma is written even when the entry is 0, so 3,
  // 0, 5 becomes "3,,5" and the later entries keep their positions.
  for (int i = 0, n = count(rng); i < n; ++i) {
    if (i > 0) text += ',';
    if (const int value = entry(rng); value > 0) text += std::to_string(value);  // 0: an empty position
  }
  return text;
}

// The limits in the table matter for numbers and lists only; texts take any length from 0 to 24,
// so they may be empty.
std::string Parameter(std::mt19937& rng, const TParamInfo& info) {
  std::uniform_int_distribution<int> length(0, 24);
  switch (info.kind) {
    case PK_Number: return Number(rng, info);
    case PK_Text: return Pick(rng, TokenChars, length(rng));
    case PK_Line: return Pick(rng, LineChars, length(rng));
    case PK_List: return List(rng, info);
    default: return {};
  }
}

std::string Code(std::mt19937& rng, std::string_view code) {
  std::string text(code);
  // One code in four is written in capitals. The lambda takes an unsigned char because toupper is
  // undefined for negative values other than EOF.
  if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Joins code, instance number, "-", first parameter, "." and second parameter. A code xx at
// instance 3 with the values 7 and 90 gives "xx3-7.90", or "xx03-7.90" in the one case in five
// that adds a zero. Without a first parameter the line ends after the number, and the second is
// not looked at.
std::string Line(std::mt19937& rng, const TParamImage& image, int position) {
  std::string line = Code(rng, image.code);
  if (image.HasInstanceNumbers()) {
    if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) line += '0';
    line += std::to_string(image.InstanceNumber(position));
  }
  if (image.param1.kind == PK_None) return line;
  line += '-' + Parameter(rng, image.param1);
  if (image.param2.kind != PK_None) line += '.' + Parameter(rng, image.param2);
  return line;
}

std::string Configuration(std::mt19937& rng) {
  std::uniform_int_distribution<int> chance(0, 9);
  std::vector<std::string> lines;
  for (const TParamImage& image : CommandTable) {
    if (image.code.empty()) continue;
    // Each instance is left out two times in ten, so a text seldom names everything and the reader
    // has to cope with gaps.
    for (int position = 0; position < image.InstanceCount(); ++position)
      if (chance(rng) < 8) lines.push_back(Line(rng, image, position));
  }
  if (chance(rng) < 3) lines.insert(lines.begin(), Pick(rng, LineChars, 20));  // a free first line
  if (chance(rng) < 3) lines.push_back(";" + Pick(rng, LineChars, 10));        // a comment line
  // Half of the texts are shuffled, and then the free line and the comment line can land anywhere
  // among the others.
  if (chance(rng) < 5) std::shuffle(lines.begin(), lines.end(), rng);
  const char* const ends[] = {"\r\n", "\n", "\r"};
  // One line end serves the whole text: "\r\n" six times in ten, the other two about twice each.
  const std::string end = ends[chance(rng) < 6 ? 0 : 1 + chance(rng) % 2];
  std::string text;
  for (const std::string& line : lines)
    text += line + std::string(chance(rng) < 5 ? 0 : chance(rng), ' ') + end;
  // The last line has its line end too, and about half of the lines carry up to nine blanks before
  // theirs.
  return text;
}

}  // namespace

ConfigurationMaker::ConfigurationMaker(unsigned seed) : seed_(seed), random_(seed) {}

std::string ConfigurationMaker::Seed() const { return "seed " + std::to_string(seed_); }

int ConfigurationMaker::Number(int min, int max) { return std::uniform_int_distribution<int>(min, max)(random_); }

// The list must not be empty. Repeating a value raises its odds, as Relays() does with 10, which
// takes three places of sixteen.
int ConfigurationMaker::Pick(std::initializer_list<int> values) {
  return values.begin()[Number(0, static_cast<int>(values.size()) - 1)];
}

// The length is settled first and refused bytes are drawn again, so the filter does not shorten
// the text. The loop ends only if `allowed` accepts at least one code from `lowest` up.
std::string ConfigurationMaker::Bytes(bool (*allowed)(int), int maxLength, int lowest) {
  std::string text;
  const int length = Number(0, maxLength);
  while (static_cast<int>(text.size()) < length) {
    const int code = Number(lowest, 0xFF);
    if (allowed(code)) text += static_cast<char>(code);
  }
  return text;
}

// Every slot is written, those past `length` with 0, so nothing of the earlier list remains. A
// drawn value can be 0 as well, which also leaves a hole.
void ConfigurationMaker::FillList(T_Command& list, int length, int largest) {
  for (int slot = 1; slot <= T_Command::ListSize; ++slot)
    list.SetListItem(slot, slot <= length && Number(0, 3) != 0 ? Number(0, largest) : 0);
}

namespace {

// Every byte but the line ends; the key is the rest of its line.
bool AnyByte(int code) { return code >= 0x20; }
// Everything from "A" up passes, including brackets, the underscore and the upper half of the code
// page.
bool NameByte(int code) { return (code >= '0' && code <= '9') || code >= 65; }
// What a text token of a file can hold: no blank, dot, semicolon or "$".
bool TokenByte(int code) { return code > 0x20 && code != '.' && code != ';' && code != '$'; }
// Only 13 codes pass, so Bytes() refuses most of its draws before it has a phone's worth.
bool PhoneByte(int code) { return (code >= '0' && code <= '9') || code == '#' || code == '*' || code == '+'; }

}  // namespace

// Each value is drawn on its own, so combinations arise that no rule between the fields would
// allow for.
T_Command_DEVICE ConfigurationMaker::PanelWide() {
  T_Command_DEVICE config = Defaults();
  for (const int key : {1, 2}) config.SetText(R_ks, key, 1, Bytes(AnyByte, 40, 0x20));
  config.SetText(R_Password, 0, 1, Bytes(NameByte, 8, 0x20));
  for (const int sim : {1, 2}) {
    config.SetText(R_ph, sim, 1, Bytes(PhoneByte, 20, 0x20));
    config.SetText(R_cb, sim, 2, Bytes(PhoneByte, 20, 0x20));
    config.SetValue(R_cb, sim, 1, Number(-1, 60));
    config.SetValue(R_ct, sim, 1, Number(0, 300));
  }
  config.SetValue(R_xo, 0, 1, Number(0, 250));
  config.SetValue(R_cm, 0, 1, Number(1, 2));
  config.SetValue(R_cm, 0, 2, Number(0, 200));
  config.SetValue(R_ca, 0, 1, Number(0, 30));
  config.SetValue(R_ms, 0, 1, Number(-1, 2));
  for (const Row row : {R_ci, R_lf, R_es, R_em, R_eb}) config.SetValue(row, 0, 1, Number(0, 1));
  config.SetValue(R_om, 0, 1, Number(0, 60));
  config.SetValue(R_el, 0, 1, Number(0, 1200));
  config.SetIndicZone(Number(0, 20));
  config.SetValue(R_bv, 0, 1, Number(0, 4));
  return config;
}

T_Command_DEVICE ConfigurationMaker::Loops() {
  T_Command_DEVICE config = Defaults();
  for (int loop = 1; loop <= T_Command_DEVICE::Loops; ++loop) {
    config.SetValue(R_lm, loop, 1, Pick({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 200}));
    config.SetValue(R_lm, loop, 2, Pick({-5, 0, 1, 30, 90, 180, 181, 999, 5000}));
    // Starting at 0x21 keeps blanks out of the aliases, although AnyByte would accept them.
    config.SetText(R_la, loop, 1, Bytes(AnyByte, 14, 0x21));
  }
  // Three entries in four are 0 and the rest are drawn independently, which is how repeats and
  // loops shared by two partitions come about.
  for (int partition = 1; partition <= T_Command_DEVICE::Partitions; ++partition)
    for (int entry = 1; entry <= T_Command::ListSize; ++entry)
      config.At(R_zn, partition).SetListItem(entry, Number(0, 3) == 0 ? Number(0, 20) : 0);
  // The reader keeps the repetition count within 0..9.
  config.SetValue(R_lc, 0, 1, Number(0, 9));
  return config;
}

T_Command_DEVICE ConfigurationMaker::Relays() {
  T_Command_DEVICE config = Defaults();
  for (int relay = 1; relay <= T_Command_DEVICE::Relays; ++relay) {
    std::vector<int> list;
    // The start value is drawn once and counted down, giving 0 to 16 entries, most of them holes.
    for (int entry = Number(0, 16); entry > 0; --entry) list.push_back(Number(0, 3) == 0 ? Number(0, 20) : 0);
    config.SetValue(R_rm, relay, 1, Pick({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 11, 255}));
    config.SetValue(R_rm, relay, 2, Pick({-3, 0, 1, 90, 999, 1000}));
    // Slots count from 1 and the vector from 0. Slots past its end are set to 0.
    for (int entry = 1; entry <= T_Command::ListSize; ++entry)
      config.At(R_rz, relay).SetListItem(entry, entry <= static_cast<int>(list.size()) ? list[entry - 1] : 0);
  }
  // Each switch is stored as 0 or 1.
  config.SetValue(R_br, 0, 1, Number(0, 1));
  config.SetValue(R_tb, 0, 1, Number(0, 1));
  return config;
}

T_Command_DEVICE ConfigurationMaker::KeysAndPhones() {
  constexpr int phones = 9;
  T_Command_DEVICE config = Defaults();
  for (int key = 1; key <= T_Command_DEVICE::Keys; ++key) {
    std::string name = Bytes(TokenByte, 14, 0x21);
    // The mark replaces the first character, so the length stays the same; an empty name has none
    // to replace. Unmarked names may still begin with "!" or "*", as TokenByte accepts both.
    if (Number(0, 2) == 0 && !name.empty()) name[0] = Number(0, 1) == 0 ? '!' : '*';
    config.SetText(R_ua, key, 1, name);
    config.SetText(R_ua, key, 2, Number(0, 1) == 0 ? std::string() : std::string(12, '*'));
    FillList(config.At(R_uz, key), Number(0, T_Command::ListSize), 20);
  }
  for (int phone = 1; phone <= phones; ++phone) {
    config.SetValue(R_sn, phone, 1, Number(0, 4));
    config.SetText(R_sn, phone, 2, Bytes(PhoneByte, 20, 0x21));
    // The largest entry is 17 here and 20 for the keys above.
    FillList(config.At(R_su, phone), Number(0, T_Command::ListSize), 17);
    config.SetText(R_su, phone, 2, Bytes(PhoneByte, 20, 0x21));
  }
  config.SetText(R_oa, 0, 1, Bytes(TokenByte, 14, 0x21));
  config.SetValue(R_sk, 0, 1, Number(0, 1));
  config.SetValue(R_sg, 0, 1, Number(0, 1));
  return config;
}

T_Command_DEVICE ConfigurationMaker::DialPhones() {
  constexpr int phones = 9;
  T_Command_DEVICE config = Defaults();
  // The index drawn below runs from 0 to 4, so its upper bound has to follow the size of this
  // array.
  const std::string numbers[] = {"", "+79161234567", "112", "*100#", "12345678901234567890"};
  for (int phone = 1; phone <= phones; ++phone) {
    config.SetValue(R_dn, phone, 1, Number(0, 7));
    config.SetText(R_dn, phone, 2, numbers[Number(0, 4)]);
  }
  config.SetValue(R_ds, 0, 1, Number(0, 2));
  config.SetValue(R_dp, 0, 1, Number(0, 4));
  config.SetValue(R_dp, 0, 2, Number(0, 1));
  return config;
}

// Starts from the command table and not from the defaults. A second call continues the same
// generator and gives another text.
std::string ConfigurationMaker::FileText() { return Configuration(random_); }

}  // namespace zhelvin::test
