#include <csignal>
#include <cstdlib>
#include <iostream>

#include "cli/Cli.h"
#include "cli/Language.h"

int main(int argc, char** argv) {
  zhelvin::cli::UseUserLanguage();
  // A write over the file-size limit then fails with EFBIG and is reported,
  // instead of the signal ending the program with the file half written.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  // A reader that closes the pipe makes the write fail, and the tool ends with its own exit code.
  std::signal(SIGPIPE, SIG_IGN);
  std::optional<std::string> environmentKey;
  if (const char* key = std::getenv("ZHELVINCFG_KEY")) environmentKey = key;
  return zhelvin::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc),
                              {std::cin, std::cout, std::cerr, environmentKey});
}
