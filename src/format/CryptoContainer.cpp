#include "format/CryptoContainer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "format/Crc16.h"
#include "format/Gost28147.h"
#include "format/TextHelpers.h"
#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr std::string_view Signature = "ППКОП ЖЕЛВИН IP/GPRS 8"_w;
// Device name (10 bytes) and identifier (12 bytes) in clear after the signature line.
constexpr std::size_t DeviceNameSize = 10;
constexpr std::size_t IdentifierSize = 12;
constexpr std::size_t ClearFieldsSize = DeviceNameSize + IdentifierSize;
// Check sum (high byte, low byte) and filler count after the text.
constexpr std::size_t TrailerSize = 3;

// Upper case of every Windows-1251 byte: Latin and all Cyrillic letters of the code page.
constexpr std::array<char, 256> MakeUpperTable() {
  std::array<char, 256> table{};
  for (unsigned b = 0; b < 256; ++b) {
    char32_t cp = cp1251::ToCodePoint(static_cast<unsigned char>(b));
    if (cp >= U'a' && cp <= U'z') cp -= 0x20;
    else if (cp >= 0x0430 && cp <= 0x044F) cp -= 0x20;  // а..я
    else if (cp >= 0x0450 && cp <= 0x045F) cp -= 0x50;  // ѐ..џ (ё, ђ, є, ї, ...)
    const int upper = cp1251::FromCodePoint(cp);
    table[b] = static_cast<char>(upper < 0 ? static_cast<int>(b) : upper);
  }
  return table;
}
constexpr auto UpperTable = MakeUpperTable();

std::string UpperTrimmed(std::string_view text) {
  std::string upper(TrimBlanks(text));
  for (char& c : upper) c = UpperTable[static_cast<unsigned char>(c)];
  return upper;
}

// Where the clear fields start (after the signature line and its run of CR
// and LF bytes), or nothing when the first line is not the signature.
std::optional<std::size_t> ClearFieldsStart(std::string_view bytes) {
  const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n"), bytes.size());
  static const std::string expected = UpperTrimmed(Signature);
  if (UpperTrimmed(bytes.substr(0, lineEnd)) != expected) return std::nullopt;
  return std::min(bytes.find_first_not_of("\r\n", lineEnd), bytes.size());
}

// The enciphering side chained every byte to the one before it: each byte is
// rotated right by one bit and combined with its predecessor's chained value
// (0 before the first byte).
void UndoByteChaining(std::string& buffer) {
  auto* const bytes = reinterpret_cast<unsigned char*>(buffer.data());
  const std::size_t size = buffer.size();
  unsigned char previous = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char chained = bytes[i];
    bytes[i] = static_cast<unsigned char>(std::rotr(chained, 1) ^ previous);
    previous = chained;
  }
}

// The text of a deciphered buffer: filler, text, check sum, filler count.
CryLoadResult TakeText(std::string& buffer, std::string& text) {
  if (buffer.size() < TrailerSize) return CryCheckSum;
  const std::size_t textEnd = buffer.size() - TrailerSize;
  const std::size_t filler = static_cast<unsigned char>(buffer.back());
  if (filler > textEnd) return CryCheckSum;  // a damaged count, never a read before the buffer
  const unsigned stored = static_cast<unsigned char>(buffer[textEnd]) << 8 | static_cast<unsigned char>(buffer[textEnd + 1]);
  const std::string_view body = std::string_view(buffer).substr(filler, textEnd - filler);
  if (Crc16Modbus(body) != stored) return CryCheckSum;
  buffer.resize(textEnd);
  buffer.erase(0, filler);
  text = std::move(buffer);
  return CryLoaded;
}

}  // namespace

bool IsEncipheredFileName(std::string_view fileName) {
  constexpr std::string_view extension = ".cry";
  if (fileName.size() < extension.size()) return false;
  const std::string_view tail = fileName.substr(fileName.size() - extension.size());
  // Only the ASCII letters fold: the name's other bytes may be of any encoding.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (lower(tail[i]) != extension[i]) return false;
  return true;
}

std::string MakeCipherKey(std::string_view keyText) {
  const std::string_view trimmed = TrimBlanks(keyText);
  std::string key(trimmed);
  while (!trimmed.empty() && key.size() < GostKeySize) key += trimmed;
  return key;
}

// Where the cipher text starts, or the form's error.
CryLoadResult CipherTextStart(std::string_view bytes, std::size_t& start) {
  const auto clearStart = ClearFieldsStart(bytes);
  if (!clearStart) return CrySignature;
  // A clear part cut short leaves no room for whole blocks either.
  if (bytes.size() - *clearStart < ClearFieldsSize) return CrySize;
  start = *clearStart + ClearFieldsSize;
  if ((bytes.size() - start) % GostBlockSize != 0) return CrySize;
  return CryLoaded;
}

CryLoadResult ContainerFormOf(std::string_view bytes) {
  std::size_t start = 0;
  return CipherTextStart(bytes.substr(0, CryptoReadLimit), start);
}

CryLoadResult DecipherContainer(std::string_view bytes, std::string_view key, std::string& text) {
  text.clear();
  if (key.size() < GostKeySize) return CryKeyTooShort;
  bytes = bytes.substr(0, CryptoReadLimit);
  std::size_t start = 0;
  if (const CryLoadResult form = CipherTextStart(bytes, start); form != CryLoaded) return form;
  std::string buffer(bytes.substr(start));

  const GostDecipher cipher(ContainerSubstitution, key);
  cipher.DecipherBlocks(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
  UndoByteChaining(buffer);
  return TakeText(buffer, text);
}

CryptoHeader ReadCryptoHeader(std::string_view firstBytes) {
  firstBytes = firstBytes.substr(0, CryptoHeaderReadLimit);
  CryptoHeader header;
  const auto clearStart = ClearFieldsStart(firstBytes);
  if (clearStart && firstBytes.size() - *clearStart > ClearFieldsSize) {
    header.deviceName = firstBytes.substr(*clearStart, DeviceNameSize);
    header.identifier = firstBytes.substr(*clearStart + DeviceNameSize, IdentifierSize);
  }
  header.identifier = FormatIdentifier(std::move(header.identifier));
  return header;
}

std::optional<CryptoError> CryptoErrorOf(CryLoadResult result) {
  constexpr std::string_view checkSource = "Проверьте источник файла"_w;
  switch (result) {
    case CrySignature:
      return CryptoError{
          "Ошибка контрольной сигнатуры файла конфигурации - файл не относится к \"Желвин\" ППКОП 8 GSM/IP"_w,
          checkSource};
    case CrySize:
      return CryptoError{"Ошибка размера файла конфигурации - файл не верный "_w, checkSource};
    default:
      return std::nullopt;
  }
}

std::string_view CryptoWrongKeyNote() { return "(текущий ключ не верный)"_w; }

CryLoadResult OpenContainer(std::string_view bytes, std::string& key, KeyPrompt& prompt, std::string& text) {
  text.clear();
  if (const CryLoadResult form = ContainerFormOf(bytes); form != CryLoaded) {
    const CryptoError error = *CryptoErrorOf(form);
    prompt.ShowError(error.error, error.recommendation);
    return form;
  }
  // With the form right and a key that is not blank, only a wrong key fails.
  CryLoadResult result = CryKeyTooShort;
  std::string candidate(TrimBlanks(key));
  while (true) {
    if (candidate.empty()) {
      const auto answer = prompt.AskKey(result == CryCheckSum);
      if (!answer) return result;
      candidate = TrimBlanks(*answer);
      continue;
    }
    result = DecipherContainer(bytes, MakeCipherKey(candidate), text);
    if (result == CryLoaded) {
      key = std::move(candidate);
      return CryLoaded;
    }
    candidate.clear();
  }
}

}  // namespace zhelvin
