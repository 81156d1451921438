// Reading enciphered containers: every result code of the decipherment, the
// read limit, the clear header of the file list.
#include "format/CryptoContainer.h"

#include <gtest/gtest.h>

#include "support/CryptoFixtures.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using namespace literals;
using test::ContainerParts;
using test::MakeContainer;

const std::string Text = std::string("Zhelvin-Config ZV4 soft v.3.0\r\noa-Склад 1\r\nlm1-4.90\r\n"_w);
const std::string KeyText = std::string("Ключ-1"_w);

ContainerParts Parts(std::string text = Text) {
  ContainerParts parts;
  parts.text = std::move(text);
  parts.keyText = KeyText;
  return parts;
}

std::string Container(ContainerParts parts = Parts()) { return MakeContainer(parts); }

template <typename Change>
std::string Container(Change change) {
  ContainerParts parts = Parts();
  change(parts);
  return MakeContainer(parts);
}

// A text of n bytes made of configuration lines.
std::string TextOfSize(std::size_t n) {
  std::string text;
  while (text.size() < n) text += "lm1-4.90\r\n";
  // The loop can overshoot by up to 9 bytes, so the last line is cut: 13 bytes are one whole line
  // of 10 and the "lm1" of the next.
  text.resize(n);
  return text;
}

// A container of exactly `size` bytes with the given line end; the filler
// takes up what the text leaves over.
std::string ContainerOfSize(std::size_t size, const std::string& lineEnd, std::uint8_t filler = 5) {
  ContainerParts parts = Parts();
  parts.lineEnd = lineEnd;
  parts.filler = filler;
  // Around the cipher text stand the signature, the line end and 22 bytes of name and identifier.
  // For 64001 bytes with a line end of 5 that leaves 64001 - (22 + 5 + 22) = 63952, which is 7994
  // blocks of 8. The subtraction is unsigned, so size must be larger than the clear part, and the
  // result has to be a multiple of 8 for a valid container.
  const std::size_t cipher = size - (test::ContainerSignature().size() + lineEnd.size() + 22);
  // The 3 bytes that close the plain buffer, check sum and filler count, take their share as well:
  // 63952 - 3 - 5 = 63944 bytes of text.
  parts.text = TextOfSize(cipher - 3 - filler);
  std::string bytes = MakeContainer(parts);
  EXPECT_EQ(bytes.size(), size);
  return bytes;
}

// The clear part followed by an enciphered buffer made by hand.
std::string WithBuffer(const std::string& plainBuffer) {
  // The name takes 10 bytes and the identifier 12, the 22 clear bytes after the line end. The
  // buffer is enciphered as given, so its closing bytes can contradict its text; its length must
  // be whole blocks.
  return std::string(test::ContainerSignature()) + "\r\n" + "Device 01 0123456789AB" +
         test::EncipherBuffer(plainBuffer, MakeCipherKey(KeyText));
}

struct DecipherCase {
  const char* name;
  std::string bytes;
  std::string key;
  CryLoadResult result;
  std::string text;  // on success
};

std::vector<DecipherCase> DecipherCases() {
  const std::string key = MakeCipherKey(KeyText);
  std::string damaged = Container();
  // The 20th byte from the end lies in the third block from the end, well inside the cipher text,
  // so signature and size still pass and only the check sum can tell.
  damaged[damaged.size() - 20] ^= 0x01;
  std::string wrongCrc = test::PlainBuffer(Text, test::AligningFiller(Text.size()));
  // The last byte is the filler count; the one before it belongs to the check sum. Flipping it
  // before the enciphering gives a buffer that deciphers with the right key but does not add up.
  wrongCrc[wrongCrc.size() - 2] ^= 0x01;
  const std::string text64k = TextOfSize(63952 - 3 - 5);
  // Clear fields of 21 bytes are a size error, while 22 with nothing after them pass the form and
  // fail at the check sum. One block holds 8 bytes, 3 of them closing ones, so a filler count of 6
  // is beyond the 5 that are left. Past the limit of 64001 bytes the rest is dropped: 64009 bytes
  // lose exactly one block and still have whole ones, 64006 keep 63955 bytes of cipher text, 3
  // over a whole block.
  return {
      {"valid", Container(), key, CryLoaded, Text},
      {"signature in lower case, with blanks around",
       Container([](ContainerParts& p) { p.signatureLine = std::string(" \tппкоп желвин ip/gprs 8  "_w); }), key,
       CryLoaded, Text},
      {"LF after the signature", Container([](ContainerParts& p) { p.lineEnd = "\n"; }), key, CryLoaded, Text},
      {"CR after the signature", Container([](ContainerParts& p) { p.lineEnd = "\r"; }), key, CryLoaded, Text},
      {"run of CR and LF after the signature", Container([](ContainerParts& p) { p.lineEnd = "\r\n\r\n\n\r"; }),
       key, CryLoaded, Text},
      {"clear fields are not compared",
       Container([](ContainerParts& p) {
         p.deviceName = "??????????";
         p.identifier = "zzzzzzzzzzzz";
       }),
       key, CryLoaded, Text},
      {"filler 0", Container(Parts(TextOfSize(13))), key, CryLoaded, TextOfSize(13)},
      {"filler 255", Container([](ContainerParts& p) {
         p.text = TextOfSize(14);
         // The largest count one byte can hold: 14 + 255 + 3 = 272 bytes, 34 blocks.
         p.filler = 255;
       }),
       key, CryLoaded, TextOfSize(14)},
      {"one block, empty text", Container(Parts("")), key, CryLoaded, ""},
      {"key longer than 32 bytes: the first 32 count", Container(), key + "tail", CryLoaded, Text},

      {"different signature",
       Container([](ContainerParts& p) { p.signatureLine = std::string("ППКОП ЖЕЛВИН IP/GPRS 9"_w); }), key,
       CrySignature, ""},
      {"signature not on the first line",
       Container([](ContainerParts& p) { p.signatureLine = "\r\n" + std::string(test::ContainerSignature()); }),
       key, CrySignature, ""},
      {"empty file", "", key, CrySignature, ""},

      {"signature line only", std::string(test::ContainerSignature()), key, CrySize, ""},
      {"clear fields cut short", std::string(test::ContainerSignature()) + "\r\n" + std::string(21, 'x'), key,
       CrySize, ""},
      {"cipher text of 7 bytes", Container().substr(0, Container().size() - 1), key, CrySize, ""},
      {"cipher text one byte over whole blocks", Container() + "x", key, CrySize, ""},

      {"key of 31 bytes", Container(), key.substr(0, 31), CryKeyTooShort, ""},
      {"empty key", Container(), "", CryKeyTooShort, ""},

      {"empty cipher text", std::string(test::ContainerSignature()) + "\r\n" + std::string(22, 'x'), key,
       CryCheckSum, ""},
      {"wrong key", Container(), MakeCipherKey("Ключ-2"_w), CryCheckSum, ""},
      {"damaged cipher text", damaged, key, CryCheckSum, ""},
      {"wrong check sum", WithBuffer(wrongCrc), key, CryCheckSum, ""},
      {"filler count beyond a one-block text", WithBuffer(std::string(7, 'x') + char{6}), key, CryCheckSum, ""},
      {"filler count 255 in two blocks", WithBuffer(std::string(15, 'x') + char(255)), key, CryCheckSum, ""},

      {"64001 bytes: read whole", ContainerOfSize(64001, "\r\n\r\n\n"), key, CryLoaded, text64k},
      {"bytes after the first 64001 are ignored", ContainerOfSize(64001, "\r\n\r\n\n") + "tail of the file", key,
       CryLoaded, text64k},
      {"64009 bytes: the last block is cut off", ContainerOfSize(64009, "\r\n\r\n\n"), key, CryCheckSum, ""},
      {"64006 bytes: cut to a part of a block", ContainerOfSize(64006, "\r\n"), key, CrySize, ""},
  };
}

TEST(DecipherContainer, ResultCodesAndTexts) {
  for (const DecipherCase& c : DecipherCases()) {
    SCOPED_TRACE(c.name);
    // Stale text shows whether a failed decipherment empties the output, since the failing cases
    // expect an empty one.
    std::string text = "stale";
    EXPECT_EQ(DecipherContainer(c.bytes, c.key, text), c.result);
    EXPECT_EQ(text, c.text);
    // The form needs no key: a container of the right form, whatever its key, has no form error.
    const bool formError = c.result == CrySignature || c.result == CrySize;
    EXPECT_EQ(ContainerFormOf(c.bytes), formError ? c.result : CryLoaded);
  }
}

// Saving refuses every name that opening would take for a container.
TEST(IsEncipheredFileName, ByTheLastExtensionInAnyLetterCase) {
  // A name that is nothing but the extension counts, while a missing dot, a further extension or a
  // trailing blank does not.
  const struct {
    std::string_view name;
    bool enciphered;
  } cases[] = {
      {"config.cry", true},        {"CONFIG.CRY", true},   {"a.Cry", true},       {"/media/disk/.cry", true},
      {"\xD1\xEA\xEB\xE0\xE4.cRy", true}, {"config.ini", false},  {"config.cry.ini", false}, {"config.crypt", false},
      {"config_cry", false},       {"cry", false},         {"", false},           {"config.cry ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEncipheredFileName(c.name), c.enciphered) << c.name;
}

TEST(ReadCryptoHeader, ClearNameAndIdentifier) {
  const std::string signature(test::ContainerSignature());
  // Exactly 22 bytes. The header is given only when something follows them, hence the "x" in the
  // cases; without it the name is empty and the identifier all zeros.
  const std::string fields = "Device 01 0123456789AB";
  // With 60 blanks after the signature the line end closes at byte 84, so the fields would run to
  // byte 106, past the 100 that are looked at.
  const struct {
    const char* name;
    std::string bytes;
    std::string deviceName;
    std::string identifier;
  } cases[] = {
      {"container", Container(), "Device 01 ", "0123-4567-89AB"},
      {"Cyrillic name, lower-case identifier", Container([](ContainerParts& p) {
         p.deviceName = std::string("Объект №1 "_w);
         p.identifier = "00a1b2c3d4e5";
       }),
       std::string("Объект №1 "_w), "00a1-b2c3-d4e5"},
      {"signature in lower case", std::string("ппкоп желвин ip/gprs 8"_w) + "\n\n" + fields + "x", "Device 01 ",
       "0123-4567-89AB"},
      {"more than 22 bytes after the line end", signature + "\r\n" + fields + "x", "Device 01 ", "0123-4567-89AB"},
      {"exactly 22 bytes after the line end", signature + "\r\n" + fields, "", "0000-0000-0000"},
      {"fields beyond the first 100 bytes", signature + std::string(60, ' ') + "\r\n" + fields + "x", "",
       "0000-0000-0000"},
      {"different signature", "[config]\r\n" + fields + "x", "", "0000-0000-0000"},
      {"empty file", "", "", "0000-0000-0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CryptoHeader header = ReadCryptoHeader(c.bytes);
    EXPECT_EQ(header.deviceName, c.deviceName);
    EXPECT_EQ(header.identifier, c.identifier);
  }
}

}  // namespace
}  // namespace zhelvin
