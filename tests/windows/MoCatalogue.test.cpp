// The message catalogue read without gettext: the built Russian catalogue
// gives the translations Tr shows.
#include "cli/MoCatalogue.h"

#include <gtest/gtest.h>

#include "cli/Translate.h"
#include "format/FileRead.h"

namespace zhelvin::cli {
namespace {

TEST(MoCatalogue, BuiltCatalogueTranslatesThroughTr) {
  const auto bytes = ReadFileBytes(ZHELVIN_RUSSIAN_CATALOGUE);
  ASSERT_TRUE(bytes);
  Messages messages = ReadMoCatalogue(*bytes);
  EXPECT_GT(messages.size(), 100u);
  EXPECT_FALSE(messages.contains(""));  // the catalogue's header is no message
  UseMessages(std::move(messages));
  EXPECT_STREQ(Tr("cannot read file '%1'"), "не удаётся прочитать файл '%1'");
  EXPECT_STREQ(Tr("no such message"), "no such message");
  UseMessages({});
}

TEST(MoCatalogue, DamagedCataloguesGiveNoMessages) {
  const auto bytes = ReadFileBytes(ZHELVIN_RUSSIAN_CATALOGUE);
  ASSERT_TRUE(bytes);
  for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{19}, bytes->size() / 2}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(ReadMoCatalogue(std::string_view(*bytes).substr(0, size)).empty());
  }
  EXPECT_TRUE(ReadMoCatalogue("not a catalogue at all, just text").empty());
}

}  // namespace
}  // namespace zhelvin::cli
