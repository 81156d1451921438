#pragma once
// The per-item tests of the validation rules: each answers yes when the item
// passes. Ranges come from the command table.
#include <string_view>

#include "model/CommandDevice.h"

namespace zhelvin {

// Indication page.
bool Check_RezervAndSignal_DutyDelay(const T_Command_DEVICE& config);
bool Check_RezervAndSignal_ExtIndic(const T_Command_DEVICE& config);

// Loops page, for loop 1..16.
bool Check_Shleif_Delay(const T_Command_DEVICE& config, int loop);
bool Check_Shleif_Zone(const T_Command_DEVICE& config, int loop);
bool Check_Shleif_Key(const T_Command_DEVICE& config, int loop);

// Relays page, for relay 1..4.
bool Check_Rele_Delay(const T_Command_DEVICE& config, int relay);

// Phone pages, for phone 1..9.
bool Check_SMS_Phone(const T_Command_DEVICE& config, int phone);
bool Check_SMSK_Phone(const T_Command_DEVICE& config, int phone);
bool Check_DialGSM_Phone(const T_Command_DEVICE& config, int phone);
bool Check_DialGSM_Full(const T_Command_DEVICE& config);

// IP/UDP page.
bool Check_PK4_Duty1(const T_Command_DEVICE& config);
bool Check_PK4_Duty2(const T_Command_DEVICE& config);
bool Check_PK4_NoAnswer(const T_Command_DEVICE& config);  // `gt` value 1
bool Check_PK4_WaitAns(const T_Command_DEVICE& config);   // `gt` value 2

// GPRS and Ethernet pages: `gs` 1..9 (1..6 GPRS, 7..9 Ethernet), `ip` 1..3.
bool Check_GPRS_Server(const T_Command_DEVICE& config, int server);
bool Check_GPRS_Port(const T_Command_DEVICE& config, int server);
bool Check_LAN_IP(const T_Command_DEVICE& config, int address);

// Common page, for SIM card 1 or 2.
bool Check_Common_BalanceDelay(const T_Command_DEVICE& config, int sim);
bool Check_Common_BalancePhones(const T_Command_DEVICE& config, int sim);
bool Check_Common_BalanceValue(const T_Command_DEVICE& config, int sim);
bool Check_Common_KeyCrypto(const T_Command_DEVICE& config);

// Modes page.
bool Check_Mode_SIMCount(const T_Command_DEVICE& config);
bool Check_Mode_SIMDelay(const T_Command_DEVICE& config);
bool Check_Mode_ExitDelay(const T_Command_DEVICE& config);

// An address as the pages store it: four groups of three digits, each at
// most 255. The text is first brought into that form the way the pages store
// it, so a text as read from a file ("192.168.1.1", or empty for none) is
// judged as the window would judge it.
bool IsValidAddress(std::string_view text);

}  // namespace zhelvin
