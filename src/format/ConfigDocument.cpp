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

OpenResult ConfigDocument::Open(const std::string& file, std::string key, KeyPrompt& prompt) {
  const bool enciphered = IsEncipheredFileName(file);
  std::string text;
  if (enciphered) {
    // No key is asked for what cannot be read at all (missing, a folder, a FIFO).
    if (ReadFileStart(file, 0).status != FileReadStatus::Read) return {OpenStatus::Unreadable, {}, {}};
    if (!CryptoLoadFromFile(file, key, prompt, text)) return {OpenStatus::NotDeciphered, {}, {}};
  } else {
    // A plain file brings no key of its own: an empty configuration key stays empty.
    key.clear();
    FileRead read = ReadPlainFile(file);
    if (read.status == FileReadStatus::TooLarge) return {OpenStatus::TooLarge, {}, {}};
    if (read.status != FileReadStatus::Read) return {OpenStatus::Unreadable, {}, {}};
    text = std::move(read.bytes);
  }
  source_ = {file, enciphered};
  OpenResult result{OpenStatus::Opened, {}, {}};
  result.endingNul = LoadFormFromFile(ToTextBuffer(text), key, &result.notes);
  return result;
}

void ConfigDocument::LoadDefaults() {
  source_ = {};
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

bool ConfigDocument::HasUnsavedEdits(const T_Command_DEVICE& edited) const { return SavedText(edited) != savedText_; }

SaveResult ConfigDocument::Save(const std::string& file) {
  const std::string text = TextToSave();
  std::error_code ignored;
  SaveResult result;
  result.replacing = std::filesystem::exists(PathOfText(file), ignored);
  result.status = WriteFileSafely(file, text).status;
  if (HoldsNewBytes(result.status)) savedText_ = text;
  return result;
}

}  // namespace zhelvin
