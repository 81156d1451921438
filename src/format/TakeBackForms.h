#pragma once
// The configuration as the window's pages leave it when they take their
// values back with no edit, which is what saving writes: the values the pages
// show in another form come back in their stored form, and the dialling
// phones stand in the GSM page's order.
#include "model/CommandDevice.h"

namespace zhelvin {

// Where the GSM page puts a dialling phone when it takes its values back, by
// its kind ("dn" value 1): duty, disarming, arming, the sets 1..4 with
// connection, then the free phones. A kind out of range counts as free, and
// so does a phone without a number: it is written without its kind and reads
// back free, so sorting it by its kind would move it again at the next save.
int DialPhoneSortRank(const T_Command& phone);

// Station and own addresses ("gs", "ip") with commas and three digits a
// group, access points ("ga") with commas, the identifier ("gi") and the key
// parts ("gk") as bare upper-case digits of their full width, the dialling
// phones ("dn") sorted. Doing it again changes nothing.
void NormaliseAsSaved(T_Command_DEVICE& config);

}  // namespace zhelvin
