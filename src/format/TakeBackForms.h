#pragma once
// The configuration as the window's pages leave it when they take their
// values back with no edit, which is what saving writes: the values the pages
// show in another form come back in their stored form, and the dialling
// phones stand in the GSM page's order.
#include <string>

#include "model/CommandDevice.h"

namespace zhelvin {

// Where the GSM page puts a dialling phone when it takes its values back, by
// its kind ("dn" value 1): duty, disarming, arming, the sets 1..4 with
// connection, then the free phones. A kind out of range counts as free, and
// so does a phone without a number: it is written without its kind and reads
// back free, so sorting it by its kind would move it again at the next save.
int DialPhoneSortRank(const T_Command& phone);

// The highest message set ("dn" value 1 of 1..4) a phone called with a
// connection may have under the data mode ("ds"): all four in mode 0, sets 1
// and 2 in mode 1, set 1 in mode 2 (a mode out of range counts as 0).
int HighestDialSet(int dataMode);

// Every phone called with a connection whose set is above the data mode's
// highest becomes set 1, as the GSM page shows it. Yes when one changed.
bool LowerDialSets(T_Command_DEVICE& config);

// The identifier ("gi") as saving writes it: twelve upper-case hexadecimal digits.
std::string SavedIdentifier(const std::string& stored);

// Station and own addresses ("gs", "ip") with commas and three digits a
// group, access points ("ga") with commas, the identifier ("gi") and the key
// parts ("gk") as bare upper-case digits of their full width, GPRS ("sm") as
// 1 or 0 and the ban on arming without GPRS ("ci") only while GPRS is on, the
// dialling phones ("dn") within the sets of the data mode and sorted, a second
// number outside its range (which the writer leaves out) at its default.
// Doing it again changes nothing.
void NormaliseAsSaved(T_Command_DEVICE& config);

// The text saving writes for the configuration: its saved form, written out.
std::string SavedText(T_Command_DEVICE config);

}  // namespace zhelvin
