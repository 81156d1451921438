#include "pages/TabSMS.h"

namespace zhelvin {

TTabSMS::TTabSMS(PageContext& context) : TParamPage("TabSMS", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabSMS::Redraw_SMS() {}

void TTabSMS::UnLoad_SMS() {}

}  // namespace zhelvin
