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

// Configuration texts built from the command table: each row's parameters at
// random values within (and now and then outside) their ranges, texts with
// dots, commas, dashes and runs of blanks, Cyrillic letters, comments, the
// three kinds of line ends, upper- and lower-case codes, instance numbers
// with leading zeros, and lines in random order.
std::vector<CorpusFile> GeneratedCorpus(unsigned seed, int count);

}  // namespace zhelvin::test
