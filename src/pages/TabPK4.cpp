#include "pages/TabPK4.h"

namespace zhelvin {

TTabPK4::TTabPK4(PageContext& context) : TParamPage("TabPK4", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabPK4::Redraw_PK4() {}

void TTabPK4::UnLoad_PK4() {}

}  // namespace zhelvin
