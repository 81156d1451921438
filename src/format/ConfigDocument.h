#pragma once
// The configuration open in the program, apart from any window: the
// configuration itself, the text buffer it was read from, where it came from
// and the text saving wrote last, by which edits not yet saved are told.
// The configuration holds what was read and what was edited; its saved form
// is worked out on a copy whenever a text is wanted, so asking what saving
// would write never changes it.
// Opening, saving and writing to a panel's disk answer with what happened;
// telling the user is the caller's.
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/CryptoContainer.h"
#include "format/Lexems.h"
#include "format/DeviceWrite.h"
#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "format/ReadNotes.h"
#include "model/CommandDevice.h"

namespace zhelvin {

// Where the configuration open now came from.
struct DocumentSource {
  std::string file;         // as the file functions take it; empty for the factory defaults
  bool enciphered = false;  // a container, opened with a key
};

enum class OpenStatus {
  Opened,
  TooLarge,        // a plain file over PlainFileSizeLimit bytes
  Unreadable,      // missing, or not readable
  NotRegularFile,  // a folder, FIFO, socket or device, refused unread
  NotDeciphered,   // a container left unopened: the prompt has shown why, or the user cancelled
};

struct OpenResult {
  OpenStatus status = OpenStatus::Unreadable;
  // Where in the text buffer a NUL byte ended the text, if one did.
  std::optional<std::size_t> endingNul;
  // The lines of the text that the configuration does not hold as written.
  std::vector<ReadNote> notes;
  // Why a container was left unopened (OpenContainer's result): the error the
  // prompt has shown, or that it gave no key (CryKeyTooShort) or no other
  // after wrong ones (CryCheckSum).
  CryLoadResult decipherment = CryLoaded;
  // Why an Unreadable file was not read: the read's errno, or 0.
  int readError = 0;
  // The configuration text as read, before its lines were made to end in
  // CR LF: a plain file's bytes, a container's deciphered text.
  std::string text;
};

struct SaveResult {
  // Written or Unconfirmed: the file holds the text; else it is as it was.
  FileWriteStatus status = FileWriteStatus::Unwritable;
  bool replacing = false;  // a file of that name stood there before the write
};

class ConfigDocument {
 public:
  T_Command_DEVICE& Config() { return config_; }
  const T_Command_DEVICE& Config() const { return config_; }
  // The last configuration text read (a container's deciphered text), its
  // lines ending in CR LF; empty for the factory defaults.
  const std::string& TextBuffer() const { return textBuffer_; }
  const DocumentSource& Source() const { return source_; }

  // Opens the file: a container (IsEncipheredFileName), its first
  // CryptoReadLimit bytes read, is opened by OpenContainer with `key` first,
  // then with the keys the prompt gives; a plain file is read whole and
  // brings no key. The text is read into the configuration over the
  // factory defaults, the key that opened a container filling an empty
  // configuration key; what saving it would write is then what was saved
  // last. When not opened, nothing changes.
  OpenResult Open(const std::string& file, std::string key, KeyPrompt& prompt);
  // The same for what the caller has read as that file (standard input, say),
  // under the same limits.
  OpenResult OpenRead(const std::string& file, FileRead read, std::string key, KeyPrompt& prompt);
  // The factory defaults with an empty text buffer, as when no file is loaded.
  void LoadDefaults();
  // The factory defaults over the configuration alone: the text buffer and
  // what was saved last stay, so leaving still asks about the edits.
  void ResetToDefaults();

  // The configuration as saving writes it, the live one left as it is.
  T_Command_DEVICE SavedForm() const;
  // The text saving writes for the configuration as it stands.
  std::string TextToSave() const;
  // Saving would now write another text than right after the last load or save.
  bool HasUnsavedEdits() const;
  // The same for `edited` in place of the configuration: the configuration
  // with the edits that a window holds and has not yet stored in it.
  bool HasUnsavedEdits(const T_Command_DEVICE& edited) const;
  // TextToSave() written to the file safely (an old file stays as it was when
  // the write fails); once the file holds it, confirmed by the disk or not,
  // it is what was saved last.
  SaveResult Save(const std::string& file);

  // TextToSave() written onto a panel's disk (its root folder with the
  // trailing separator) as config.ini, then the clock file beside it. What
  // stood there (`before`, read by ReadPanelDisk and compared by the caller)
  // is first kept in the history under historyRoot, unless config.ini already
  // holds the same bytes; nothing on the disk changes when it cannot be kept,
  // when the disk no longer holds `before`, or when one of its files is no
  // regular file; the entry stays whenever config.ini no longer holds what it
  // kept. What was saved last stays as it is.
  DeviceWrite WriteToDevice(const std::string& disk, const PanelDisk& before,
                            const std::filesystem::path& historyRoot, std::time_t now) const;

 private:
  // The load operation: the text into the text buffer, read into the
  // configuration over the factory defaults (`key`, when not empty, filling an
  // empty configuration key); what saving it would write is then what was
  // saved last. Answers where a NUL byte ended the text, if one did, and
  // gives the reader's notes to `notes` when there is a list.
  std::optional<std::size_t> LoadFormFromFile(std::string text, const std::string& key,
                                              std::vector<ReadNote>* notes = nullptr);

  TLexPipe lexer_;
  T_Command_DEVICE config_;
  std::string textBuffer_;
  DocumentSource source_;
  std::string savedText_;
};

}  // namespace zhelvin
