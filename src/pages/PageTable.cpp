#include "pages/PageTable.h"

#include "model/Cp1251.h"
#include "pages/TabCommon.h"
#include "pages/TabDialGSM.h"
#include "pages/TabGPRS.h"
#include "pages/TabKeys.h"
#include "pages/TabLAN.h"
#include "pages/TabMode.h"
#include "pages/TabPK4.h"
#include "pages/TabRele.h"
#include "pages/TabRezervAndSignal.h"
#include "pages/TabSMS.h"
#include "pages/TabSMSK.h"
#include "pages/TabShleifs.h"

namespace zhelvin {

using namespace literals;

namespace {
template <class Page>
std::unique_ptr<TParamPage> Create(PageContext& context) {
  return std::make_unique<Page>(context);
}
}  // namespace

const std::array<PageRow, PageCount> PageTable = {{
    {"Общие"_w, Create<TTabCommon>},
    {"Режимы"_w, Create<TTabMode>},
    {"Индикация"_w, Create<TTabRezervAndSignal>},
    {"Шлейфы"_w, Create<TTabShleifs>},
    {"Реле"_w, Create<TTabRele>},
    {"Ключи"_w, Create<TTabKeys>},
    {"SMS"_w, Create<TTabSMS>},
    {"SMS-К"_w, Create<TTabSMSK>},
    {"GSM-дозвон"_w, Create<TTabDialGSM>},
    {"IP/UDP"_w, Create<TTabPK4>},
    {"GPRS"_w, Create<TTabGPRS>},
    {"Ethernet"_w, Create<TTabLAN>},
}};

}  // namespace zhelvin
