#pragma once
// The real main window for the page tests: started on the factory defaults in
// a folder of its own, with its controls found by objectName and the pages'
// own draw and take-back operations at hand.
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/WindowFixture.h"
#include "pages/PageTable.h"

namespace zhelvin::test {

// The rows of the phone and key lists on the SMS, SMS-K, dialling and keys pages.
constexpr int Phones = 9;
constexpr int Keys = T_Command_DEVICE::Keys;

class PageWindow {
 public:
  PageWindow();

  TForm2& Window() { return *fixture_.window; }
  T_Command_DEVICE& Config() { return Window().MainConfig(); }

  // The named control; fails the test (returns null) when there is none.
  template <class Control>
  Control* Find(const char* name) const {
    auto* control = fixture_.window->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) QTest::qFail(QByteArray("no control ").append(name).constData(), __FILE__, __LINE__);
    return control;
  }

  // The range an up-down keeps its edit's number in, found by stepping from 0
  // down and from the edit's largest number up (the edit's text changes).
  std::pair<int, int> SpinRange(const char* upDown, const char* edit) const;

  // The configuration into MainConfig, then the pages' draw operations in the window's order.
  void Draw(const T_Command_DEVICE& config, const std::vector<PageId>& pages);
  // The pages' take-back operations in the window's order.
  void TakeBack(const std::vector<PageId>& pages);
  // Makes the page the one shown, as the user's click on its tab does.
  void Show(PageId page);

 private:
  WindowFixture fixture_;
};

}  // namespace zhelvin::test
