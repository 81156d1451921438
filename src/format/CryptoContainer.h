#pragma once
// Enciphered configuration containers (".cry"): a signature line, the device
// name and identifier in clear, then the configuration text enciphered block
// by block under a key the user types. The program only reads them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zhelvin {

enum CryLoadResult {
  CryLoaded = 0,
  CrySignature = 1,    // not a container (also: the file cannot be read)
  CrySize = 2,         // the cipher text is not whole 8-byte blocks
  CryKeyTooShort = 3,  // the key has fewer than 32 bytes
  CryCheckSum = 4,     // wrong key or damaged file
};

// A name ending in ".cry", in any letter case, names a container, and the
// program opens it as one; every other name opens as plain configuration text.
bool IsEncipheredFileName(std::string_view fileName);

// Only this many bytes of a container are ever read.
inline constexpr std::size_t CryptoReadLimit = 64001;
// The file list reads only this many bytes for the clear header.
inline constexpr std::size_t CryptoHeaderReadLimit = 100;

// The cipher key of a typed key text: without its surrounding blanks, repeated
// until it has at least 32 bytes (only the first 32 are used). A blank key
// text gives an empty key.
std::string MakeCipherKey(std::string_view keyText);

// Checks and deciphers the container's bytes (their first CryptoReadLimit)
// with a key of at least 32 bytes. text receives the configuration text as
// the container holds it, or becomes empty on any failure; the caller puts it
// into the text buffer like the bytes of a plain file (ToTextBuffer).
CryLoadResult DecipherContainer(std::string_view bytes, std::string_view key, std::string& text);

// The same for a file (its first CryptoReadLimit bytes); a file that cannot
// be read gives CrySignature.
CryLoadResult LoadCryptoFile(const std::string& fileName, std::string_view key, std::string& text);

// The clear part of a container, as the file list shows it.
struct CryptoHeader {
  std::string deviceName;  // Windows-1251, empty when the signature does not match
  std::string identifier;  // "XXXX-XXXX-XXXX"; all zeros when absent
};
// firstBytes: the start of the file (only the first CryptoHeaderReadLimit count).
CryptoHeader ReadCryptoHeader(std::string_view firstBytes);

// The message that ends an opening for a result, for the results that have
// one (signature and size); Windows-1251 texts.
struct CryptoError {
  std::string_view error;
  std::string_view recommendation;
};
std::optional<CryptoError> CryptoErrorOf(CryLoadResult result);

// "(текущий ключ не верный)" in Windows-1251: the key dialog's note after a
// key that did not open the file.
std::string_view CryptoWrongKeyNote();

// What the key loop needs from the user.
class KeyPrompt {
 public:
  virtual ~KeyPrompt() = default;
  // Asks for a key. wrongKeyNote: a key has been refused in this opening, so
  // the dialog shows CryptoWrongKeyNote() (and hides it while its key field
  // is empty). Nothing when the user cancels.
  virtual std::optional<std::string> AskKey(bool wrongKeyNote) = 0;
  // Shows an error with its recommendation (Windows-1251 texts).
  virtual void ShowError(std::string_view error, std::string_view recommendation) = 0;
};

// Opens a container, trying the given key first (when not blank) and asking
// for keys until one opens the file or the user cancels; signature and size
// errors are shown and end the opening. On success key holds the key that
// opened the file (without surrounding blanks) and text the configuration
// text (as DecipherContainer gives it); otherwise key is unchanged and text
// is empty.
bool CryptoLoadFromFile(const std::string& fileName, std::string& key, KeyPrompt& prompt, std::string& text);

}  // namespace zhelvin
