/*
 * Gathers test files into memory, each with its name and key. Stored files come from folders named
 * by build macros and pass through AddFolder, which sorts them so that every run sees the same
 * order; generated ones come from a seeded ConfigurationMaker.
 */
#include "support/SaveCorpus.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>

#include "model/Cp1251.h"
#include "support/ConfigurationMaker.h"

namespace zhelvin::test {

namespace {

using namespace literals;

// Letter case is ignored, so ".CRY" counts too. The lambda takes unsigned char because tolower is
// undefined for negative values.
bool EndsWithCry(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".cry";
}

// The files of a folder in name order; a ".cry" file with the folder's key.
void AddFolder(const std::filesystem::path& folder, const std::string& cryKey, std::vector<CorpusFile>& files) {
  std::vector<std::filesystem::path> paths;
  // Subfolders are not entered. The iterator's order is unspecified, hence the sort below.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths)
    files.push_back({path.string(), FileBytes(path), EndsWithCry(path) ? cryKey : std::string()});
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
  // One maker serves all the texts, so each continues its random sequence: to replay #3, start
  // from the seed and make #0 to #2 first.
  ConfigurationMaker maker(seed);
  std::vector<CorpusFile> files;
  for (int i = 0; i < count; ++i) files.push_back({"generated " + maker.Seed() + " #" + std::to_string(i), maker.FileText(), {}});
  return files;
}

}  // namespace zhelvin::test
