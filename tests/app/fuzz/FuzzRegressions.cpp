#include "FuzzRegressions.h"

namespace zhelvin::test::fuzz {

const std::vector<Sequence>& Regressions() {
  // Each row as the fuzzer printed it on finding the fault, after the fix's
  // one-line description.
  static const std::vector<Sequence> rows = {
      // A paste beyond an edit's limit is cut at the limit, also where a longer stored text was shown.
      {"maker KeysAndPhones 79609", {"pick ListSMSK_Phones 1", "menu-paste EditSMSK_PhoneNumber 9214*975*86*91#72"}},
      // A loop switched off is saved with its default delay, which reading the line gives back.
      {"maker PanelWide 30105", {"tickrow L_Shleif_Shleifs 6", "save"}},
      // A key ticked on the SMS-K page leaves the slots beyond the fifth it stood in: a key is listed once.
      {"maker KeysAndPhones 64131", {"pick ListSMSK_Phones 2", "tick CheckBoxSMSK_05"}},
      // The remote indicator bound to no partition ("нет раздела", 0) reads back so.
      {"late maker PanelWide 4062", {"combo CB_Indic_Zone 0", "save"}},
      // A key made an arming key loses the type marks its alias began with, which would read back as its type.
      {"maker KeysAndPhones 89163", {"combo CB_Key_Type12 0"}},
  };
  return rows;
}

}  // namespace zhelvin::test::fuzz
