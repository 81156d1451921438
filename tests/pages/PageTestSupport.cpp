#include "PageTestSupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "app/Startup.h"
#include "input/UpDown.h"

namespace zhelvin::test {

namespace {

bool Among(PageId id, std::initializer_list<PageId> pages) {
  return std::find(pages.begin(), pages.end(), id) != pages.end();
}

}  // namespace

PageWindow::PageWindow() {
  ApplyProgramStyle();
  UseTestSettings(settings_.path());
  work_ = std::make_unique<WorkFolder>();
  runner_ = std::make_unique<ScriptedRunner>();
  window_ = StartWindow({}, runner_.get(), work_->Path());
}

PageWindow::~PageWindow() {
  window_.reset();
  work_.reset();
}

void PageWindow::Draw(const T_Command_DEVICE& config, std::initializer_list<PageId> pages) {
  Config() = config;
  for (const PageId id : RedrawOrder)
    if (Among(id, pages)) window_->Page(id)->Redraw();
}

void PageWindow::TakeBack(std::initializer_list<PageId> pages) {
  for (const PageId id : UnLoadOrder)
    if (Among(id, pages)) window_->Page(id)->UnLoad();
}

std::pair<int, int> PageWindow::SpinRange(const char* upDown, const char* edit) const {
  auto* spin = Find<TUpDown>(upDown);
  auto* box = Find<QLineEdit>(edit);
  box->setText(QStringLiteral("0"));
  spin->Step(-1);
  const int min = box->text().toInt();
  box->setText(QString(box->maxLength(), QLatin1Char('9')));
  spin->Step(+1);
  return {min, box->text().toInt()};
}

void PageWindow::Show(PageId page) {
  window_->GotoItem(window_->Page(page), nullptr);
  QCoreApplication::processEvents();
}

}  // namespace zhelvin::test
