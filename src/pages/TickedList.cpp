/*
 * Asks the widget style for the tick's rectangle, setting the check-indicator feature by hand
 * because the style lays out no room without it.
 */
#include "pages/TickedList.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace zhelvin {

QRect TTickedList::CheckMarkRect(int row) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(model()->index(row, 0));
  option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

}  // namespace zhelvin
