/*
 * Checks the conversions between the form in which a value is shown and the form in which it is
 * stored, from tables of input and expected output. Addresses trade dots for commas, identifiers
 * and key parts gain or lose hyphens, and those that are too short are filled with zeros. Other
 * tests take shown texts to the stored form and back, and fill the gaps of half-typed text.
 */
#include "format/ShownForms.h"

#include <gtest/gtest.h>

namespace zhelvin {
namespace {

// Holding the function itself lets one table serve every converter; the name goes with it because
// a function pointer prints nothing readable when a case fails.
struct Conversion {
  std::string (*convert)(std::string_view);
  const char* name;
  std::string in;
  std::string expected;
};

TEST(ShownForms, Conversions) {
  // Short input is filled from the left: "1,2" is two groups, so two groups of zeros go before 001
  // and 002. Identifiers over twelve digits lose their tail, here "f6", and lower case stays lower
  // case.
  const Conversion cases[] = {
      {ShownAddress, "ShownAddress", "192,168,0,1", "192.168.000.001"},
      {ShownAddress, "ShownAddress", "192.168.000.001", "192.168.000.001"},  // as the reader keeps it
      {ShownAddress, "ShownAddress", "", "000.000.000.000"},
      {ShownAddress, "ShownAddress", "1,2", "000.000.001.002"},
      {StoredAddress, "StoredAddress", "192.168.1.1", "192,168,001,001"},
      {StoredAddress, "StoredAddress", "", "000,000,000,000"},
      {StoredAddress, "StoredAddress", "1..2", "000,001,000,002"},
      {StoredAddress, "StoredAddress", "10.0.0.1", "010,000,000,001"},
      {ShownAccessPoint, "ShownAccessPoint", "internet,mts,ru", "internet.mts.ru"},
      {StoredAccessPoint, "StoredAccessPoint", "m2m-internet.beeline.ru", "m2m-internet,beeline,ru"},
      {StoredAccessPoint, "StoredAccessPoint", "", ""},
      {ShownIdentifier, "ShownIdentifier", "12AB", "0000-0000-12AB"},
      {ShownIdentifier, "ShownIdentifier", "", "0000-0000-0000"},
      {ShownIdentifier, "ShownIdentifier", "00a1b2c3d4e5f6", "00a1-b2c3-d4e5"},  // cut to twelve digits
      {StoredIdentifier, "StoredIdentifier", "0000-0000-12AB", "0000000012AB"},
      {StoredIdentifier, "StoredIdentifier", "", "000000000000"},
      {ShownKeyPart, "ShownKeyPart", "", "00-00-00-00-00-00-00-00"},
      {ShownKeyPart, "ShownKeyPart", "7C3AE59D48B6F25E", "7C-3A-E5-9D-48-B6-F2-5E"},
      {ShownKeyPart, "ShownKeyPart", "1F", "00-00-00-00-00-00-00-1F"},
      {StoredKeyPart, "StoredKeyPart", "7C-3A-E5-9D-48-B6-F2-5E", "7C3AE59D48B6F25E"},
      {StoredKeyPart, "StoredKeyPart", "", "0000000000000000"},
      {ShownMac, "ShownMac", "0012ABCDEF01", "0012-ABCD-EF01"},
      {ShownMac, "ShownMac", "", "0000-0000-0000"},
  };
  for (const Conversion& c : cases) EXPECT_EQ(c.convert(c.in), c.expected) << c.name << "(\"" << c.in << "\")";
}

// What a shown form stores draws as that shown form again.
TEST(ShownForms, StoredFormsDrawAsShown) {
  for (const std::string shown : {"192.168.001.001", "000.000.000.000", "255.255.255.000"})
    EXPECT_EQ(ShownAddress(StoredAddress(shown)), shown);
  EXPECT_EQ(ShownIdentifier(StoredIdentifier("00A1-B2C3-D4E5")), "00A1-B2C3-D4E5");
  EXPECT_EQ(ShownKeyPart(StoredKeyPart("01-23-45-67-89-AB-CD-EF")), "01-23-45-67-89-AB-CD-EF");
  EXPECT_EQ(ShownAccessPoint(StoredAccessPoint("internet.mts.ru")), "internet.mts.ru");
}

TEST(ShownForms, CompleteGroups) {
  struct Case {
    std::string text;
    char blank;
    int width;
    int group;
    std::string expected;
  };
  // Here zeros fill from the right, so "12--" keeps 12 in front. In "1 3" the blank holds the
  // second place, which gives 10-30 and zeros after it.
  const Case cases[] = {
      {"12__-____-____", '_', 12, 4, "1200-0000-0000"},
      {"12_A-____-____", '_', 12, 4, "120A-0000-0000"},  // a blank in between stays in its place
      {"12--", '_', 12, 4, "1200-0000-0000"},            // positions missing at the end
      {"", '_', 12, 4, "0000-0000-0000"},
      {"ABCD-EF01-2345", '_', 12, 4, "ABCD-EF01-2345"},
      {"AB-C_-__-__-__-__-__-__", '_', 16, 2, "AB-C0-00-00-00-00-00-00"},
      {"1 3", ' ', 16, 2, "10-30-00-00-00-00-00-00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteGroups(c.text, '-', c.blank, c.width, c.group), c.expected) << c.text;
}

}  // namespace
}  // namespace zhelvin
