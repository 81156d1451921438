#include "support/SaveCorpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "model/CommandTable.h"
#include "model/Cp1251.h"

namespace zhelvin::test {

namespace {

using namespace literals;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EndsWithCry(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".cry";
}

// The files of a folder in name order; a ".cry" file with the folder's key.
void AddFolder(const std::filesystem::path& folder, const std::string& cryKey, std::vector<CorpusFile>& files) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths)
    files.push_back({path.string(), FileBytes(path), EndsWithCry(path) ? cryKey : std::string()});
}

// A text from the given characters, `length` of them.
std::string Pick(std::mt19937& rng, std::string_view alphabet, int length) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[pick(rng)];
  return text;
}

// Characters of one-token texts (names, phones, addresses, identifiers) and
// of whole-line texts (the version, the keys). The dots, blanks, ";" and "$"
// of the first end a token on reading, which saving then keeps as read.
const std::string TokenChars = std::string("abcXYZ0123456789,-*#+_!@\"()Склад"_w) + ". ;$";
const std::string LineChars = std::string("aZ09v.,-   ..Ключ№"_w) + ";$\t";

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
  for (int i = 0, n = count(rng); i < n; ++i) {
    if (i > 0) text += ',';
    if (const int value = entry(rng); value > 0) text += std::to_string(value);  // 0: an empty position
  }
  return text;
}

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
  if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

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
    for (int position = 0; position < image.InstanceCount(); ++position)
      if (chance(rng) < 8) lines.push_back(Line(rng, image, position));
  }
  if (chance(rng) < 3) lines.insert(lines.begin(), Pick(rng, LineChars, 20));  // a free first line
  if (chance(rng) < 3) lines.push_back(";" + Pick(rng, LineChars, 10));        // a comment line
  if (chance(rng) < 5) std::shuffle(lines.begin(), lines.end(), rng);
  const char* const ends[] = {"\r\n", "\n", "\r"};
  const std::string end = ends[chance(rng) < 6 ? 0 : 1 + chance(rng) % 2];
  std::string text;
  for (const std::string& line : lines)
    text += line + std::string(chance(rng) < 5 ? 0 : chance(rng), ' ') + end;
  return text;
}

}  // namespace

std::vector<CorpusFile> ExampleFiles() {
  std::vector<CorpusFile> files;
  AddFolder(ZHELVIN_EXAMPLES, std::string("Ключ 1"_w), files);
  return files;
}

std::vector<CorpusFile> StoredCorpus() {
  std::vector<CorpusFile> files = ExampleFiles();
  // The seeds of every fuzz target; whatever their bytes, saving them twice must agree.
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(ZHELVIN_FUZZ_CORPUS))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) AddFolder(folder, "fuzz key", files);
  return files;
}

std::vector<CorpusFile> GeneratedCorpus(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::vector<CorpusFile> files;
  for (int i = 0; i < count; ++i)
    files.push_back({"generated " + std::to_string(seed) + "#" + std::to_string(i), Configuration(rng), {}});
  return files;
}

}  // namespace zhelvin::test
