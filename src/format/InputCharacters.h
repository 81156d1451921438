#pragma once
// The characters the window's edits let in, by their Windows-1251 codes: the
// key filters' sets. The edits apply them to typing and pasting; the
// command-line tool to the values it sets.

namespace zhelvin {

enum class KeyFilter {
  Digital,      // EditDigital_KeyPress: delays, periods, counts, ports, addresses
  Hex,          // EditHex_KeyPress: identifier and key groups
  PhoneNumber,  // EditPhoneNumber_KeyPress
  Text,         // EditText_KeyPress: names and the password
  Key,          // E_Common_KEYKeyPress and the key dialog: configuration keys
  FileName,     // EditMaskKeyPress: parts of file names; all but the backslash and " * / : < > ? |
};

// Backspace (code 8) and the filter's characters are accepted; any other code,
// and -1 (a character without a Windows-1251 code), are refused.
bool KeyFilterAccepts(KeyFilter filter, int code);

}  // namespace zhelvin
