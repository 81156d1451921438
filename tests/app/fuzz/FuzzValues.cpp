/*
 * Makes the values the fuzzer enters and works out, without asking the window, what the edit
 * should hold afterwards. MakeValue draws from the codes the item's input accepts, at times going
 * past the limit or adding a refused character. TextAfterEntry applies the rules of the way of
 * entry to that value, and ValueOfText turns the resulting text into the item's value. Acceptance
 * is decided by a character's Windows-1251 code.
 */
#include "FuzzValues.h"

#include <QStringList>
#include <vector>

#include "format/ItemValues.h"
#include "format/ShownForms.h"
#include "platform/Win1251.h"

namespace zhelvin::test::fuzz {

namespace {

// A '?' that comes back for another character is taken as the conversion's substitute, so that
// character has no code and gives -1.
int CodeOf(QChar character) {
  const std::string bytes = platform::ToWin1251(QString(character));
  if (bytes.size() != 1 || (bytes[0] == '?' && character != QLatin1Char('?'))) return -1;
  return static_cast<unsigned char>(bytes[0]);
}

QString CharacterOf(int code) { return platform::FromWin1251(std::string(1, static_cast<char>(code))); }

std::vector<int> Codes(const ItemInput& input, bool accepted) {
  std::vector<int> codes;
  // Starts at the blank: control codes are in neither the accepted nor the refused set.
  for (int code = ' '; code < 256; ++code)
    if (InputAccepts(input, code) == accepted) codes.push_back(code);
  return codes;
}

QString RandomText(const std::vector<int>& codes, int length, std::mt19937& random) {
  QString text;
  if (codes.empty()) return text;
  std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
  for (int i = 0; i < length; ++i) text += CharacterOf(codes[pick(random)]);
  return text;
}

QString WithRefused(QString text, const ItemInput& input, std::mt19937& random) {
  const std::vector<int> refused = Codes(input, false);
  if (refused.empty()) return text;
  // The upper bound is the size itself, so the refused character may also land behind the last
  // one.
  const int at = std::uniform_int_distribution<int>(0, static_cast<int>(text.size()))(random);
  return text.insert(at, RandomText(refused, 1, random));
}

QString MakeNumber(const ItemAddress& item, const ItemInput& input, std::mt19937& random) {
  const auto [low, high] = ItemRange(item);
  const auto number = [&](int value) { return QString::number(value); };
  switch (std::uniform_int_distribution<int>(0, 6)(random)) {
    case 0: return number(low);
    case 1: return number(high);
    case 2: return number(high + 1);
    // Kept from going negative: low 10 gives 9, low 0 gives 0 again.
    case 3: return number(low - 1 < 0 ? 0 : low - 1);
    case 4: return WithRefused(number(std::uniform_int_distribution<int>(low, high)(random)), input, random);
    case 5: return QString();
    default: return number(std::uniform_int_distribution<int>(low, high)(random));
  }
}

}  // namespace

bool IsMasked(ValueForm form) {
  return form == ValueForm::Address || form == ValueForm::Identifier || form == ValueForm::KeyPart;
}

int MaskWidth(ValueForm form) { return form == ValueForm::KeyPart ? 16 : 12; }

QString MakeValue(const ItemAddress& item, const ItemInput& input, std::mt19937& random) {
  if (input.form == ValueForm::Number) return MakeNumber(item, input, random);
  const std::vector<int> accepted = Codes(input, true);
  // For a mask the limit counts characters without the separators.
  const int limit = IsMasked(input.form) ? MaskWidth(input.form) : input.length;
  switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0: return RandomText(accepted, limit, random);
    case 1: return RandomText(accepted, limit + 1, random);
    case 2: return WithRefused(RandomText(accepted, std::uniform_int_distribution<int>(0, limit)(random), random),
                               input, random);
    // A mask gets a full value here instead of an empty one, and also in the default case instead
    // of a shorter one.
    case 3: return IsMasked(input.form) ? RandomText(accepted, limit, random) : QString();
    default:
      return RandomText(accepted,
                        IsMasked(input.form) ? limit : std::uniform_int_distribution<int>(0, limit)(random), random);
  }
}

QString TextAfterEntry(EntryWay way, const QString& before, const QString& value, const ItemInput& input, int limit) {
  const auto accepted = [&input](const QString& text) {
    QString kept;
    for (const QChar character : text)
      if (InputAccepts(input, CodeOf(character))) kept += character;
    return kept;
  };
  if (IsMasked(input.form)) return accepted(value).left(MaskWidth(input.form));
  // Refused characters go before the cut, so they use up none of the limit.
  if (way == EntryWay::Typing) return accepted(value).left(limit);
  // What lies beyond the limit is cut off first; nothing brought in leaves the text as it was.
  const QString brought = value.left(limit);
  // With limit 3 and x refused, "1x23" is cut to "1x2" and not taken, while "123x" is cut to "123"
  // and taken. Typing gives "123" for both.
  if (brought.isEmpty() || accepted(brought) != brought) return before;
  return brought;
}

QString MaskCharacters(const QString& text) {
  QString characters;
  for (const QChar character : text)
    if (character.isLetterOrNumber()) characters += character;
  return characters;
}

std::string ValueOfText(const QString& text, ValueForm form) {
  switch (form) {
    case ValueForm::Number: {
      bool ok = false;
      const long long number = text.toLongLong(&ok);
      // Text that is no number, the empty text included, counts as 0.
      return std::to_string(ok ? number : 0);
    }
    case ValueForm::Address: {
      // Four groups of up to three digits, in the mask's order; a short group stands as typed.
      const QString digits = MaskCharacters(text);
      QStringList groups;
      // "1921" gives the groups "192", "1" and two empty ones, hence 192.1.0.0.
      for (int group = 0; group < 4; ++group) groups << digits.mid(group * 3, 3);
      for (QString& group : groups)
        if (group.isEmpty()) group = QStringLiteral("0");
      return groups.join(QLatin1Char('.')).toStdString();
    }
    case ValueForm::Identifier:
      return CompleteGroups(MaskCharacters(text).toStdString(), '-', ' ', 12, 4);
    case ValueForm::KeyPart:
      return CompleteGroups(MaskCharacters(text).toStdString(), '-', ' ', 16, 2);
    default:
      return text.toStdString();
  }
}

}  // namespace zhelvin::test::fuzz
