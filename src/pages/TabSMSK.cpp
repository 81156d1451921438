#include "pages/TabSMSK.h"

namespace zhelvin {

TTabSMSK::TTabSMSK(PageContext& context) : TParamPage("TabSMSK", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabSMSK::Redraw_SMSK() {}

void TTabSMSK::UnLoad_SMSK() {}

}  // namespace zhelvin
