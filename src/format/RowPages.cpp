/*
 * Finds a row's page by searching the catalogue in order; the first page that lists the row gives
 * the caption.
 */
#include "format/RowPages.h"

#include <algorithm>

#include "model/Cp1251.h"
#include "model/PageCatalogue.h"

namespace zhelvin {

std::string_view PageCaptionOfRow(int row) {
  for (const PageEntry& page : PageCatalogue)
    if (std::find(page.rows.begin(), page.rows.end(), row) != page.rows.end()) return page.caption;
  return "Текст"_w;
}

}  // namespace zhelvin
