// The pages made after the window's first paint, or when first needed.
#include <QTabWidget>
#include <algorithm>

#include "app/MainWindow.h"
#include "input/GlyphButton.h"
#include "pages/TabDebug.h"
#include "pages/TabGPRS.h"
#include "pages/TabKeys.h"
#include "pages/TabMode.h"
#include "pages/TabSMSK.h"
#include "platform/Win1251.h"

namespace zhelvin {

TParamPage* TForm2::Page(PageId id) {
  EnsurePages();
  return pages_[id];
}

void TForm2::EnsurePages() {
  if (pagesComplete_) return;
  pagesComplete_ = true;
  std::vector<TParamPage*> late;
  const int current = PagesParam->currentIndex();
  swappingSheets_ = true;
  for (int id = 0; id < PageCount; ++id) {
    if (pages_[id] != nullptr) continue;
    QWidget* sheet = PagesParam->widget(id);
    pages_[id] = PageTable[id](pageContext_).release();
    // The page goes in before its sheet goes out: the tabs never change in
    // number or width, so nothing of the window is laid out or painted again.
    PagesParam->insertTab(id, pages_[id], platform::FromWin1251(PageCatalogue[id].caption));
    PagesParam->removeTab(id + 1);
    delete sheet;
    late.push_back(pages_[id]);
  }
  PagesParam->setCurrentIndex(current);
  swappingSheets_ = false;
  PlaceLatePagesInFocusChain(late);

  // What one page must hear of another, connected here and nowhere else.
  connect(static_cast<TTabGPRS*>(pages_[PageGPRS]), &TTabGPRS::GprsActivityChanged,
          static_cast<TTabMode*>(pages_[PageMode]), &TTabMode::LockNoGPRS_FollowGPRS);
  connect(static_cast<TTabKeys*>(pages_[PageKeys]), &TTabKeys::KeyNameSaved,
          static_cast<TTabSMSK*>(pages_[PageSMSK]), &TTabSMSK::SMSK_Redraw_KeyName);
  for (TParamPage* page : pages_) {
    page->WatchEdits();
    connect(page, &TParamPage::Edited, this, &TForm2::EditHappened);
  }

  if (pagesDrawn_)
    for (const PageId id : RedrawOrder)
      if (std::find(late.begin(), late.end(), pages_[id]) != late.end()) pages_[id]->Redraw();
  if (facesDrawn_)
    for (TParamPage* page : late) DrawButtonFaces(page);
  StartUndo();
}

void TForm2::PlaceLatePagesInFocusChain(const std::vector<TParamPage*>& late) {
  // Made late, the pages' widgets joined the end of the chain. Only the
  // widgets that take the focus by Tab count for its order; they are moved,
  // in the order they were made, to follow the first page's last one.
  const auto takesTab = [](const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
  };
  QWidget* anchor = TabDebug->previousInFocusChain();
  while (anchor != this && !takesTab(anchor)) anchor = anchor->previousInFocusChain();
  std::vector<QWidget*> moved;
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
    if (takesTab(widget) && std::any_of(late.begin(), late.end(), [&](TParamPage* page) {
          return page->isAncestorOf(widget);
        }))
      moved.push_back(widget);
  for (QWidget* widget : moved) {
    if (anchor != this) QWidget::setTabOrder(anchor, widget);
    anchor = widget;
  }
}

}  // namespace zhelvin
