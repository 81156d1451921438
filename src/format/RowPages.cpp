#include "format/RowPages.h"

#include "model/Cp1251.h"
#include "model/PageCatalogue.h"

namespace zhelvin {

std::string_view PageCaptionOf(int row, int number) {
  const PageId page = PageOfInstance(row, number);
  return page == PageCount ? "Текст"_w : PageCatalogue[page].caption;
}

}  // namespace zhelvin
