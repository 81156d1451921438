#include "pages/TabKeys.h"

namespace zhelvin {

TTabKeys::TTabKeys(PageContext& context) : TParamPage("TabKeys", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabKeys::Redraw_Keys() {}

void TTabKeys::UnLoad_Keys() {}

}  // namespace zhelvin
