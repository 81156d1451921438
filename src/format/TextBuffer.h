#pragma once
// How a plain file becomes the text the reader gets, and how written lines
// become a file: lines end in CR LF, the last one included.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/Lexems.h"
#include "format/ReadNotes.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Splits bytes into lines at CR LF, a lone CR or a lone LF and joins them
// again with CR LF after every line.
std::string ToTextBuffer(std::string_view bytes);

// The offset in bytes of the byte at textOffset of ToTextBuffer(bytes), for
// a byte of a line (not of a line end).
std::size_t OffsetInBytes(std::string_view bytes, std::size_t textOffset);

// The load of a text into a configuration: factory defaults, then the reader.
// A non-empty key becomes the current and the old configuration key when the
// text left the current key empty (the key that opened an enciphered file).
// The reader stops at a NUL byte, as the panel does (TLexPipe::EndingNul):
// the result is that byte's offset in text, or nothing when the whole text
// has been read.
// Given a list, the reader's notes of the lines it did not take as written go there.
std::optional<std::size_t> LoadConfigText(TLexPipe& lexer, std::string_view text, T_Command_DEVICE& target,
                                          const std::string& key, std::vector<ReadNote>* notes = nullptr);

// The configuration a file's bytes load as: factory defaults, then the reader
// over the bytes as a text buffer (no key).
T_Command_DEVICE ReadConfigText(std::string_view bytes, std::vector<ReadNote>* notes = nullptr);

// The text of a configuration as the writer produces it, ready for a file.
std::string WriteConfigText(const T_Command_DEVICE& config);

}  // namespace zhelvin
