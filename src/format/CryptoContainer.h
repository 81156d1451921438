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
  CrySignature = 1,    // not a container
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

// Whether the bytes (their first CryptoReadLimit) have a container's form:
// CrySignature when the first line is not the signature, CrySize when the
// cipher text is not whole 8-byte blocks (or the clear part is cut short),
// else CryLoaded. No key is needed to tell.
CryLoadResult ContainerFormOf(std::string_view bytes);

// Checks and deciphers the container's bytes (their first CryptoReadLimit)
// with a key of at least 32 bytes. text receives the configuration text as
// the container holds it, or becomes empty on any failure; the caller puts it
// into the text buffer like the bytes of a plain file (ToTextBuffer).
CryLoadResult DecipherContainer(std::string_view bytes, std::string_view key, std::string& text);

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

// Opens a container's bytes. Their form is judged first, so that no key is
// asked for bytes that no key opens: a signature or size error is shown and
// ends the opening. Then the given key is tried (when not blank), and keys
// are asked for until one opens the container or the prompt gives none. On
// success key holds the key that opened it (without surrounding blanks) and
// text the configuration text (as DecipherContainer gives it); otherwise key
// is unchanged and text is empty. The result is CryLoaded, the form's error,
// or why the prompt was left: CryKeyTooShort when no key was tried,
// CryCheckSum when the keys tried were wrong.
CryLoadResult OpenContainer(std::string_view bytes, std::string& key, KeyPrompt& prompt, std::string& text);

}  // namespace zhelvin
