#pragma once
// The file -o OUT names: written whole or not at all, and never anything but
// a regular file, so that a failed write leaves OUT as it was.
#include <iosfwd>
#include <string>
#include <string_view>

namespace zhelvin::cli {

// ExitOk when OUT is missing or a regular file the tool may write; else
// ExitUnwritable after saying why on err. Nothing is written.
int CheckOutputFile(const std::string& output, std::ostream& err);

// Replaces OUT with the bytes through a temporary file beside it. ExitOk;
// ExitUnwritable after saying why on err, OUT then as it was; or
// ExitUnconfirmed after saying so on err, OUT holding the bytes but their
// arrival on the disk not confirmed.
int WriteOutputFile(const std::string& output, std::string_view bytes, std::ostream& err);

}  // namespace zhelvin::cli
