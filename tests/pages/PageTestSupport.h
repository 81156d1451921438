#pragma once
// The real main window for the page tests: started on the factory defaults in
// a folder of its own, with its controls found by objectName and the pages'
// own draw and take-back operations at hand.
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/GuiTestSupport.h"
#include "pages/PageTable.h"

namespace zhelvin::test {

class PageWindow {
 public:
  PageWindow();
  ~PageWindow();

  TForm2& Window() { return *window_; }
  T_Command_DEVICE& Config() { return window_->MainConfig(); }

  // The named control; fails the test (returns null) when there is none.
  template <class Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) qWarning("no control %s", name);
    return control;
  }

  // The range an up-down keeps its edit's number in, found by stepping from 0
  // down and from the edit's largest number up (the edit's text changes).
  std::pair<int, int> SpinRange(const char* upDown, const char* edit) const;

  // The configuration into MainConfig, then the pages' draw operations in the window's order.
  void Draw(const T_Command_DEVICE& config, std::initializer_list<PageId> pages);
  // The pages' take-back operations in the window's order.
  void TakeBack(std::initializer_list<PageId> pages);
  // Makes the page the one shown, as the user's click on its tab does.
  void Show(PageId page);

 private:
  QTemporaryDir settings_;
  std::unique_ptr<WorkFolder> work_;
  std::unique_ptr<ScriptedRunner> runner_;
  std::unique_ptr<TForm2> window_;
};

}  // namespace zhelvin::test
