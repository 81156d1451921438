// Saving must not change what it saved: a file opened and saved, then opened
// and saved again, gives the same bytes the second time as the first, for
// every file an installer may hold.
#include <gtest/gtest.h>

#include "format/CryptoContainer.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "support/SaveCorpus.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using namespace literals;

// Opens the text as the window does, takes it back as the pages do with no
// edit, and writes it.
std::string OpenAndSave(std::string_view text, const std::string& key) {
  TLexPipe lexer;
  T_Command_DEVICE config;
  LoadConfigText(lexer, ToTextBuffer(text), config, key);
  NormaliseAsSaved(config);
  return WriteConfigText(config);
}

void ExpectSavingTwiceChangesNothing(const std::vector<test::CorpusFile>& files) {
  for (const test::CorpusFile& file : files) {
    std::string text = file.bytes;
    if (!file.key.empty()) {
      std::string deciphered;
      if (DecipherContainer(file.bytes, MakeCipherKey(file.key), deciphered) != CryLoaded) continue;
      text = deciphered;
    }
    const std::string once = OpenAndSave(text, std::string(TrimBlanks(file.key)));
    EXPECT_EQ(OpenAndSave(once, {}), once) << file.name;
  }
}

TEST(SaveIsStable, ExamplesAndFuzzCorpus) {
  const std::vector<test::CorpusFile> files = test::StoredCorpus();
  ASSERT_GT(files.size(), 200u);
  ExpectSavingTwiceChangesNothing(files);
}

TEST(SaveIsStable, GeneratedConfigurations) { ExpectSavingTwiceChangesNothing(test::GeneratedCorpus(20261218, 1000)); }

TEST(SaveIsStable, TextsWithDotsAndBlanks) {
  const std::string texts[] = {
      "Zhelvin-Config ZV4 soft v.3.0\r\n",
      "Zhelvin-Config ZV4 soft v. 3. 0\r\n",  // as an older program saved it
      "Zhelvin-a..b . c .  d.\r\n",
      std::string("ks1-ключ.1 . 2\r\nks2-..x  y\r\n"_w),
      std::string("Старая версия v.2.5 от 01.02.2016\r\nxo-90\r\n"_w),  // the version from a free first line
  };
  std::vector<test::CorpusFile> files;
  for (const std::string& text : texts) files.push_back({text, text, {}});
  ExpectSavingTwiceChangesNothing(files);
}

}  // namespace
}  // namespace zhelvin
