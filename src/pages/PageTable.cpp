/*
 * Builds the constant table that creates a page from its id. Each row of Makers pairs an id with
 * the Create instance of one page class; the order is checked at compile time, and Creates then
 * reduces the rows to function pointers indexed by id. A new page needs its row at the position of
 * its PageId.
 */
#include "pages/PageTable.h"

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

namespace {

template <class Page>
std::unique_ptr<TParamPage> Create(PageContext& context) {
  return std::make_unique<Page>(context);
}

struct PageMaker {
  PageId id;
  PageCreate create;
};

constexpr PageMaker Makers[] = {
    {PageCommon, Create<TTabCommon>},
    {PageMode, Create<TTabMode>},
    {PageIndic, Create<TTabRezervAndSignal>},
    {PageShleifs, Create<TTabShleifs>},
    {PageRele, Create<TTabRele>},
    {PageKeys, Create<TTabKeys>},
    {PageSMS, Create<TTabSMS>},
    {PageSMSK, Create<TTabSMSK>},
    {PageGSM, Create<TTabDialGSM>},
    {PagePK4, Create<TTabPK4>},
    {PageGPRS, Create<TTabGPRS>},
    {PageLAN, Create<TTabLAN>},
};

// The size is compared first, so the loop cannot read past Makers. Swapping the first two rows
// would put a wrong id at index 0 and stop the build.
consteval bool OneMakerPerPage() {
  if (std::size(Makers) != PageCount) return false;
  for (int i = 0; i < PageCount; ++i)
    if (Makers[i].id != i) return false;
  return true;
}
static_assert(OneMakerPerPage(), "PageTable: one maker per page of the catalogue, in its order");

constexpr std::array<PageCreate, PageCount> Creates() {
  std::array<PageCreate, PageCount> creates{};
  for (const PageMaker& maker : Makers) creates[maker.id] = maker.create;
  return creates;
}

}  // namespace

const std::array<PageCreate, PageCount> PageTable = Creates();

}  // namespace zhelvin
