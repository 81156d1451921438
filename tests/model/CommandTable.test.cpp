/*
 * Checks the constant table that describes the commands: its empty rows, the number of instances
 * per command, the defaults and the encoding of comments.
 */
#include "model/CommandTable.h"

#include <gtest/gtest.h>

namespace zhelvin {
namespace {

TEST(CommandTable, RowsAndInstances) {
  EXPECT_TRUE(CommandTable[0].code.empty());
  EXPECT_TRUE(CommandTable[52].code.empty());
  EXPECT_EQ(CommandTable[R_Zhelvin].code, "Zhelvin");
  EXPECT_EQ(CommandTable[R_ct].code, "ct");
  EXPECT_TRUE(CommandTable[R_ct].comment.empty());

  int lines = 0;
  for (const TParamImage& row : CommandTable)
    if (!row.code.empty()) lines += row.InstanceCount();
  EXPECT_EQ(lines, 174);  // every written configuration has this many lines

  EXPECT_EQ(CommandTable[R_xo].InstanceCount(), 1);
  // InstanceNumber takes an index from 0. A single-instance command has number 0, while numbered
  // ones count from 1, so index 15 gives 16.
  EXPECT_EQ(CommandTable[R_xo].InstanceNumber(0), 0);
  EXPECT_EQ(CommandTable[R_la].InstanceCount(), 16);
  EXPECT_EQ(CommandTable[R_la].InstanceNumber(15), 16);
}

// Forcing the default into the allowed range would turn 0 into 1.
TEST(CommandTable, RelayModeDefaultLiesBelowItsMinimum) {
  const TParamInfo& mode = CommandTable[R_rm].param1;
  EXPECT_EQ(mode.min, 1);
  EXPECT_EQ(mode.def, 0);
  EXPECT_EQ(CommandTable[R_lm].param1.def, 7);
}

TEST(CommandTable, CommentsAreWindows1251) {
  // "; Имя ШЛ": И = 0xC8, Ш = 0xD8
  EXPECT_EQ(CommandTable[R_la].comment, std::string_view("; \xC8\xEC\xFF \xD8\xCB"));
}

}  // namespace
}  // namespace zhelvin
