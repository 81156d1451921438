// The tool's entry on Windows: its arguments as the user typed them (UTF-16,
// whatever the code page), standard streams as bytes, and a console that
// shows the UTF-8 the tool writes.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Language.h"
#include "cli/Utf8Console.h"
#include "format/WindowsFiles.h"

int wmain(int argc, wchar_t** argv) {
  zhelvin::cli::UseUserLanguage();
  const zhelvin::cli::Utf8Console console;
  // A configuration is CR LF text already, and a PDF or a key is bytes:
  // nothing may be added to them or taken away on the way.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(zhelvin::Utf8Name(argv[i]));
  std::optional<std::string> environmentKey;
  if (const wchar_t* key = _wgetenv(L"ZHELVINCFG_KEY")) environmentKey = zhelvin::Utf8Name(key);
  return zhelvin::cli::RunCli(args, {std::cin, std::cout, std::cerr, environmentKey});
}
