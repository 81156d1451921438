#pragma once
// How the main window makes each page of the catalogue (model/PageCatalogue.h),
// by PageId.
#include <array>
#include <memory>

#include "model/PageCatalogue.h"
#include "pages/ParamPage.h"

namespace zhelvin {

using PageCreate = std::unique_ptr<TParamPage> (*)(PageContext& context);

extern const std::array<PageCreate, PageCount> PageTable;

}  // namespace zhelvin
