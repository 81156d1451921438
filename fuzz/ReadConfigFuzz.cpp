// Any bytes as a plain configuration file: the reader must take them, and the
// writer the configuration they give, without a fault. (Writing and reading
// again is no fixed point by design: the reader keeps station addresses with
// dots, the file holds them with commas.)
#include <cstdint>
#include <string_view>
#include <vector>

#include "format/TextBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zhelvin;
  // One lexer and one configuration for every input, as the window keeps them.
  static TLexPipe lexer;
  static T_Command_DEVICE config;
  // With the reader's report of the lines it does not take as written.
  std::vector<ReadNote> notes;
  LoadConfigText(lexer, ToTextBuffer({reinterpret_cast<const char*>(data), size}), config, {}, &notes);
  WriteConfigText(config);
  return 0;
}
