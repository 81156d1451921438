/*
 * Opens, holds and saves one configuration and tells whether it was edited since. Open reads the
 * bytes, OpenRead deciphers them if needed, and LoadFormFromFile parses them into config_ and
 * records savedText_. Edits are found by comparing the text saving would write with savedText_,
 * which only a load or a successful Save renews.
 */
#include "format/ConfigDocument.h"

#include <system_error>
#include <utility>

#include "format/FileRead.h"
#include "format/FileWrite.h"
#include "format/PathText.h"
#include "format/PlainFile.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"

namespace zhelvin {

namespace {

OpenStatus StatusOfFailedRead(FileReadStatus status) {
  switch (status) {
    case FileReadStatus::TooLarge: return OpenStatus::TooLarge;
    case FileReadStatus::NotRegularFile: return OpenStatus::NotRegularFile;
    default: return OpenStatus::Unreadable;
  }
}

}  // namespace

// The file's name, not its content, decides how it is read; OpenRead asks the same question of the
// same name.
OpenResult ConfigDocument::Open(const std::string& file, std::string key, KeyPrompt& prompt) {
  FileRead read = IsEncipheredFileName(file) ? ReadFileStart(file, CryptoReadLimit) : ReadPlainFile(file);
  return OpenRead(file, std::move(read), std::move(key), prompt);
}

OpenResult ConfigDocument::OpenRead(const std::string& file, FileRead read, std::string key, KeyPrompt& prompt) {
  OpenResult result;
  if (read.status != FileReadStatus::Read) {
    result.status = StatusOfFailedRead(read.status);
    result.readError = read.error;
    return result;
  }
  const bool enciphered = IsEncipheredFileName(file);
  if (enciphered) {
    result.decipherment = OpenContainer(read.bytes, key, prompt, result.text);
    if (result.decipherment != CryLoaded) {
      result.status = OpenStatus::NotDeciphered;
      return result;
    }
  } else {
    // A plain file brings no key of its own: an empty configuration key stays empty.
    key.clear();
    result.text = std::move(read.bytes);
  }
  // Set only after every failing return, so a failed opening leaves the document as it was.
  source_ = {file, enciphered};
  result.status = OpenStatus::Opened;
  // The text is kept in the result as read, while the buffer gets its converted form; endingNul
  // therefore counts in the buffer, not in result.text.
  result.endingNul = LoadFormFromFile(ToTextBuffer(result.text), key, &result.notes);
  return result;
}

void ConfigDocument::LoadDefaults() {
  source_ = {};
  // Loading an empty text also renews savedText_, so the defaults do not count as unsaved edits.
  LoadFormFromFile({}, {});
}

void ConfigDocument::ResetToDefaults() {
  source_ = {};
  config_.SetDefaults();
}

std::optional<std::size_t> ConfigDocument::LoadFormFromFile(std::string text, const std::string& key,
                                                            std::vector<ReadNote>* notes) {
  textBuffer_ = std::move(text);
  const std::optional<std::size_t> endingNul = LoadConfigText(lexer_, textBuffer_, config_, key, notes);
  // The configuration stays as read, for the pages to draw; they take back
  // exactly the saved form of what they draw, so its text is what later
  // edits are told by.
  savedText_ = TextToSave();
  return endingNul;
}

std::string ConfigDocument::TextToSave() const { return SavedText(config_); }

bool ConfigDocument::HasUnsavedEdits() const { return HasUnsavedEdits(config_); }

T_Command_DEVICE ConfigDocument::SavedForm() const {
  T_Command_DEVICE saved = config_;
  NormaliseAsSaved(saved);
  return saved;
}

// Since texts are compared, an edit that is changed back, or that the saved form drops, does not
// count.
bool ConfigDocument::HasUnsavedEdits(const T_Command_DEVICE& edited) const { return SavedText(edited) != savedText_; }

SaveResult ConfigDocument::Save(const std::string& file) {
  const std::string text = TextToSave();
  std::error_code ignored;
  SaveResult result;
  // Asked before the write, which may itself create the file; an error while asking counts as no
  // file.
  result.replacing = std::filesystem::exists(PathOfText(file), ignored);
  result.status = WriteFileSafely(file, text).status;
  // After a failed write savedText_ stays, so the edits still count as unsaved.
  if (HoldsNewBytes(result.status)) savedText_ = text;
  return result;
}

}  // namespace zhelvin
