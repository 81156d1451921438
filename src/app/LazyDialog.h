#pragma once
// A dialog of the main window made when it is first used, not with the window:
// every dialog is set up before each showing, so none holds anything the
// window needs earlier, and making them all costs the start-up a quarter of
// its time. Once made, the dialog lives as the window's child for the rest of
// the run and is reused.
#include <functional>
#include <utility>

namespace zhelvin {

template <class Dialog>
class LazyDialog {
 public:
  explicit LazyDialog(std::function<Dialog*()> make) : make_(std::move(make)) {}

  Dialog& operator*() {
    if (dialog_ == nullptr) dialog_ = make_();
    return *dialog_;
  }
  Dialog* operator->() { return &**this; }

 private:
  std::function<Dialog*()> make_;
  Dialog* dialog_ = nullptr;  // owned by the window, its parent
};

}  // namespace zhelvin
