#include "pages/TabGPRS.h"

namespace zhelvin {

TTabGPRS::TTabGPRS(PageContext& context) : TParamPage("TabGPRS", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabGPRS::Redraw_GPRS() {}

void TTabGPRS::UnLoad_GPRS() {}

}  // namespace zhelvin
