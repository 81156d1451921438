// The enciphered example (examples/sklad.cry): the warehouse configuration of
// examples/config.ini as the panel keeps its enciphered copy, under the key
// the guide names. Its configuration key (ks) is that key, the clear header
// holds the device name and identifier, and the text is the whole
// configuration with its version line, as saving writes it.
//
// example_container PLAIN CONTAINER          writes CONTAINER
// example_container --check PLAIN CONTAINER  exits 1 when CONTAINER is not that file
#include <cstdio>
#include <optional>
#include <string>

#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "model/CommandTable.h"
#include "model/Cp1251.h"
#include "support/CryptoFixtures.h"

using namespace zhelvin;
using namespace zhelvin::literals;

namespace {

constexpr std::string_view ExampleKey = "Ключ 1"_w;
constexpr std::size_t HeaderNameSize = 10;

std::string MakeExample(const std::string& plainBytes) {
  T_Command_DEVICE config = ReadConfigText(plainBytes);
  config.SetText(R_ks, 1, 1, std::string(ExampleKey));
  config.SetText(R_ks, 2, 1, std::string(ExampleKey));
  NormaliseAsSaved(config);
  test::ContainerParts parts;
  parts.text = WriteConfigText(config);
  parts.keyText = ExampleKey;
  parts.deviceName = config.Text(R_oa, 0, 1).substr(0, HeaderNameSize);
  parts.deviceName.resize(HeaderNameSize, ' ');
  parts.identifier = SavedIdentifier(config.Text(R_gi, 0, 1));
  return test::MakeContainer(parts);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 4 && std::string_view(argv[1]) == "--check";
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: example_container [--check] PLAIN CONTAINER\n");
    return 2;
  }
  const char* plainName = argv[check ? 2 : 1];
  const char* containerName = argv[check ? 3 : 2];
  const std::optional<std::string> plain = ReadFileBytes(plainName);
  if (!plain) {
    std::fprintf(stderr, "cannot read %s\n", plainName);
    return 3;
  }
  const std::string container = MakeExample(*plain);
  if (check) {
    if (ReadFileBytes(containerName) == container) return 0;
    std::fprintf(stderr, "%s is not the enciphered %s: run example_container %s %s\n", containerName, plainName,
                 plainName, containerName);
    return 1;
  }
  if (WriteFileSafely(containerName, container).status != FileWriteStatus::Written) {
    std::fprintf(stderr, "cannot write %s\n", containerName);
    return 3;
  }
  return 0;
}
