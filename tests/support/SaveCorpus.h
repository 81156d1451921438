#pragma once
// Configuration files to open and save: the examples, the fuzz corpora and
// generated configurations, with the key that opens each enciphered one.
#include <string>
#include <vector>

namespace zhelvin::test {

struct CorpusFile {
  std::string name;   // for messages: the path, or the generator's seed
  std::string bytes;  // the file's contents
  std::string key;    // Windows-1251 key of a ".cry" file; empty for plain text
};

// The examples of the guide, a ".cry" file with the guide's key.
std::vector<CorpusFile> ExampleFiles();

// Every example and every seed of the fuzz corpora, a ".cry" file with the
// key that opens it (the guide's key for the examples, "fuzz key" for the seeds).
std::vector<CorpusFile> StoredCorpus();

// `count` configuration texts of ConfigurationMaker::FileText, named by the seed.
std::vector<CorpusFile> GeneratedCorpus(unsigned seed, int count);

}  // namespace zhelvin::test
