/*
 * Drives the pages of a started main window for the tests. The page lists given to Draw and
 * TakeBack only select: the order comes from RedrawOrder and UnLoadOrder, so the caller's order
 * and repeats have no effect.
 */
#include "PageTestSupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "app/Startup.h"
#include "input/UpDown.h"

namespace zhelvin::test {

namespace {

bool Among(PageId id, const std::vector<PageId>& pages) {
  return std::find(pages.begin(), pages.end(), id) != pages.end();
}

}  // namespace

PageWindow::PageWindow() {
  ApplyProgramStyle();
  fixture_.Start();
}

void PageWindow::Draw(const T_Command_DEVICE& config, const std::vector<PageId>& pages) {
  // The pages redraw from the window's configuration, so it must be replaced first.
  Config() = config;
  for (const PageId id : RedrawOrder)
    if (Among(id, pages)) Window().Page(id)->Redraw();
}

void PageWindow::TakeBack(const std::vector<PageId>& pages) {
  for (const PageId id : UnLoadOrder)
    if (Among(id, pages)) Window().Page(id)->UnLoad();
}

std::pair<int, int> PageWindow::SpinRange(const char* upDown, const char* edit) const {
  auto* spin = Find<TUpDown>(upDown);
  auto* box = Find<QLineEdit>(edit);
  box->setText(QStringLiteral("0"));
  spin->Step(-1);
  const int min = box->text().toInt();
  // Fills the box to its limit: a maxLength of 3 gives 999.
  box->setText(QString(box->maxLength(), QLatin1Char('9')));
  spin->Step(+1);
  return {min, box->text().toInt()};
}

void PageWindow::Show(PageId page) {
  Window().GotoItem(Window().Page(page), nullptr);
  QCoreApplication::processEvents();
}

}  // namespace zhelvin::test
