#pragma once
// The file-name mask: up to four elements (prefix, alias, identifier,
// suffix, or nothing) joined by the delimiters the user chose, which names
// a saved configuration. Texts are Windows-1251 bytes.
#include <array>
#include <string>
#include <string_view>

namespace zhelvin {

// What one element of the mask stands for.
enum MaskKind { MaskEmpty = 0, MaskPrefix = 1, MaskAlias = 2, MaskIdentifier = 3, MaskSuffix = 4 };

inline constexpr int MaskElementCount = 4;

// The kind of element 1..4 when nothing (or something unusable) says otherwise.
constexpr int DefaultMaskKind(int element) { return element; }

constexpr bool IsMaskKind(int kind) { return kind >= MaskEmpty && kind <= MaskSuffix; }

// The kind to use for element 1..4: the given one, or the element's default
// when the given one is no kind at all.
constexpr int UsableMaskKind(int element, int kind) { return IsMaskKind(kind) ? kind : DefaultMaskKind(element); }

inline constexpr std::string_view DefaultMaskPrefix = "DO16";
inline constexpr std::string_view DefaultMaskDelimiter = "_";

struct TFileNameMask {
  std::string prefix{DefaultMaskPrefix};
  std::string suffix;
  // delimiters[N - 1] follows element N when a later element is not empty
  std::array<std::string, 3> delimiters{std::string(DefaultMaskDelimiter), std::string(DefaultMaskDelimiter),
                                        std::string(DefaultMaskDelimiter)};
  std::array<int, MaskElementCount> kinds{MaskPrefix, MaskAlias, MaskIdentifier, MaskSuffix};  // elements 1..4
};

// The proposed file name: the non-empty elements in order, each joined to the
// one before by the delimiter that follows the earlier one, then the
// extension (".ini" for a configuration).
// Characters a file name cannot hold on any system (the path separators,
// : * ? " < > | and control characters) become "_", so that a configuration
// text never leads the name into another folder.
std::string MakeMaskFileName(const TFileNameMask& mask, std::string_view alias, std::string_view identifier,
                             std::string_view extension = ".ini");

}  // namespace zhelvin
