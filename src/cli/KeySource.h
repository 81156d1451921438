#pragma once
// Where the tool takes the key of an enciphered file from, so that it need
// not stand on the command line, where other users see it in the process
// list and the shell keeps it in its history.
#include <string>

#include "cli/Arguments.h"
#include "cli/Cli.h"

namespace zhelvin::cli {

// The key in Windows-1251: --key KEY, else the first line of --key-file FILE
// ("-": standard input; otherwise a regular file only, as every file the tool
// reads, its first line at most 4096 bytes; UTF-8, with or without a
// byte-order mark, or Windows-1251), else ZHELVINCFG_KEY; empty when none is given or the
// command takes no key. Returns ExitOk, or the exit code after writing the
// reason to the console's err; the key itself never goes into a message.
int ResolveKey(const Arguments& arguments, const Console& console, std::string& key);

}  // namespace zhelvin::cli
