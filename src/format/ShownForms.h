#pragma once
// The forms in which the pages and the command-line tool show values that the
// configuration stores otherwise. A text value of the configuration ends at a
// blank, a dot, a semicolon or "$", so addresses and access-point names are
// stored with commas and shown with dots; the identifier and the key are
// stored as bare hexadecimal digits and shown in dash-separated groups.
#include <string>
#include <string_view>

namespace zhelvin {

// A server or own address ("gs", "ip"): four groups of three digits.
// Shown "192.168.001.001", stored "192,168,001,001"; either form, or one with
// groups left short ("192,168,0,1"), converts to the other.
std::string ShownAddress(std::string_view stored);
std::string StoredAddress(std::string_view shown);

// An access-point name ("ga"): every "," stored is shown as "." and back.
std::string ShownAccessPoint(std::string_view stored);
std::string StoredAccessPoint(std::string_view shown);

// The identifier ("gi"): shown "0000-0000-12AB", stored "0000000012AB".
std::string ShownIdentifier(std::string_view stored);
std::string StoredIdentifier(std::string_view shown);

// One of the four key parts ("gk"): shown as eight pairs "7C-3A-E5-9D-48-B6-F2-5E",
// stored as sixteen digits.
std::string ShownKeyPart(std::string_view stored);
std::string StoredKeyPart(std::string_view shown);

// The panel's MAC address ("ma"), shown only: three groups of four digits.
std::string ShownMac(std::string_view stored);

// The rows whose values the pages show masked: the file keys ("ks"), the
// remote-control password ("!!") and the GPRS passwords ("gp"). Whatever
// shows a configuration's lines masks them too.
bool IsMaskedRow(int row);
// A line of the configuration text with everything after the dash that
// follows its command shown as eight asterisks ("gp1-********"); a line with
// nothing there stays as it is, so an empty secret shows as empty.
std::string MaskedLine(std::string line);

// A grouped text completed as its edit does when it is left: the separators
// dropped, every position up to `width` that is missing or holds `blank`
// made "0", and the separator put back after every `group` positions.
// ("12__-____-____", '-', '_', 12, 4) gives "1200-0000-0000".
std::string CompleteGroups(std::string_view text, char separator, char blank, int width, int group);

}  // namespace zhelvin
