// What the print command does to the configuration before printing, and the job's title.
#include "print/PrintJob.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace zhelvin::test {
namespace {

TEST(PrintJob, TheIdentifierIsStoredGroupedAndNamesTheJobWithTheDevice) {
  const struct {
    std::string identifier;
    std::string grouped;
  } cases[] = {
      {"", "0000-0000-0000"},
      {"00A1B2C3D4E5", "00A1-B2C3-D4E5"},
      {"00A1-B2C3-D4E5", "00A1-B2C3-D4E5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    T_Command_DEVICE config = Defaults();
    config.SetText(R_oa, 0, 1, std::string("Склад-1"_w));
    config.SetText(R_gi, 0, 1, c.identifier);
    GroupIdentifierForPrint(config);
    EXPECT_EQ(config.Text(R_gi, 0, 1), c.grouped);
    EXPECT_EQ(PrintJobTitle(config), std::string("VAVOZ-8 IDI/DU(Склад-1 "_w) + c.grouped + ")");
  }
}

}  // namespace
}  // namespace zhelvin::test
