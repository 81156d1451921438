#pragma once
// The tables of the configuration sheet.
#include <array>

#include "print/SheetTable.h"

namespace zhelvin {

extern const TableForm BalanceTable;              // the SIM cards' phones and balance control
extern const TableForm LoopsTable;                // with the number of alarm repeats below it
extern const TableForm RelaysTable;               // with the relays' reaction to a panic loop below it
extern const std::array<TableForm, 3> KeyTables;  // keys 1..5 (titled), 6..10, 11..15
extern const TableForm SmsKeysTable;              // SMS phones by keys
extern const TableForm SmsTable;                  // SMS phones and their message sets
extern const TableForm GprsSimTable;              // access point, login and password of both SIM cards
extern const TableForm ServersTable;              // the receiving servers of SIM card 1

}  // namespace zhelvin
