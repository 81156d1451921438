#pragma once
// The tool writes UTF-8; a Windows console shows text in its own code page
// (866 for Russian), and would show the messages as mojibake.

namespace zhelvin::cli {

// While it lives, the console (when there is one) shows UTF-8; afterwards it
// has its own code page back, for the programs that run in it next.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  unsigned previous_ = 0;  // the code page to give back; 0 for none
};

}  // namespace zhelvin::cli
