#pragma once
// The parameter pages of the main window in the order of their tabs, and the
// orders in which the page cycle draws them and takes them back.
#include <array>
#include <memory>
#include <string_view>

#include "pages/ParamPage.h"

namespace zhelvin {

enum PageId {
  PageCommon, PageMode, PageIndic, PageShleifs, PageRele, PageKeys,
  PageSMS, PageSMSK, PageGSM, PagePK4, PageGPRS, PageLAN,
  PageCount
};

struct PageRow {
  std::string_view caption;  // the tab's caption, Windows-1251
  std::unique_ptr<TParamPage> (*create)(PageContext& context);
};

extern const std::array<PageRow, PageCount> PageTable;

// Later pages may override enabling decisions of earlier ones, so the order matters.
inline constexpr std::array<PageId, PageCount> RedrawOrder = {
    PageCommon, PageMode, PageIndic, PageShleifs, PageRele, PageKeys,
    PageSMS, PageSMSK, PageGSM, PagePK4, PageGPRS, PageLAN};

// The Common page is taken back eleventh, after the GPRS page.
inline constexpr std::array<PageId, PageCount> UnLoadOrder = {
    PageMode, PageIndic, PageShleifs, PageRele, PageKeys, PageSMS,
    PageSMSK, PageGSM, PagePK4, PageGPRS, PageCommon, PageLAN};

}  // namespace zhelvin
