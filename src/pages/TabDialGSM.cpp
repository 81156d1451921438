#include "pages/TabDialGSM.h"

namespace zhelvin {

TTabDialGSM::TTabDialGSM(PageContext& context) : TParamPage("TabDialGSM", context) {}

// The page has no controls yet: it draws and takes back nothing.
void TTabDialGSM::Redraw_GSM() {}

void TTabDialGSM::UnLoad_GSM() {}

}  // namespace zhelvin
