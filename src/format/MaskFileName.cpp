/*
 * Joins the non-empty elements of the mask into a name, replaces refused characters in the joined
 * text, delimiters included, and only then appends the extension, which is taken as given.
 */
#include "format/MaskFileName.h"

namespace zhelvin {

namespace {

bool FitsFileName(char character) {
  // Read as unsigned, Windows-1251 letters from 0x80 up stay above 32; as a signed char they would
  // be negative and refused.
  const auto code = static_cast<unsigned char>(character);
  if (code < 32) return false;
  for (const char refused : std::string_view("/\\:*?\"<>|"))
    if (character == refused) return false;
  return true;
}

std::string_view ElementText(const TFileNameMask& mask, int kind, std::string_view alias, std::string_view identifier) {
  switch (kind) {
    case MaskPrefix:
      return mask.prefix;
    case MaskAlias:
      return alias;
    case MaskIdentifier:
      return identifier;
    case MaskSuffix:
      return mask.suffix;
    default:
      return {};
  }
}

}  // namespace

std::string MakeMaskFileName(const TFileNameMask& mask, std::string_view alias, std::string_view identifier,
                             std::string_view extension) {
  std::string name;
  std::string_view pending;
  for (int element = 1; element <= MaskElementCount; ++element) {
    const int kind = UsableMaskKind(element, mask.kinds[static_cast<std::size_t>(element - 1)]);
    const std::string_view text = ElementText(mask, kind, alias, identifier);
    if (text.empty()) continue;
    name.append(pending).append(text);
    // The delimiter waits until a later element has text, so none trails: prefix "DO16", no alias
    // and identifier "12" give "DO16_12", joined by delimiters[0].
    if (element < MaskElementCount) pending = mask.delimiters[static_cast<std::size_t>(element - 1)];
  }
  for (char& character : name)
    if (!FitsFileName(character)) character = '_';
  return name.append(extension);
}

}  // namespace zhelvin
