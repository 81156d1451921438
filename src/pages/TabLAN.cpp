#include "pages/TabLAN.h"

namespace zhelvin {

TTabLAN::TTabLAN(PageContext& context) : TParamPage("TabLAN", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabLAN::Redraw_LAN() {}

void TTabLAN::UnLoad_LAN() {}

}  // namespace zhelvin
