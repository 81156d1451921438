#pragma once
// What every parameter page of the main window shares: the configuration it
// draws from and stores into, the draw and take-back operations that the
// page cycle calls, and the page's focus memory.
#include <QPointer>
#include <QWidget>

#include "model/CommandDevice.h"
#include "platform/ParamWork.h"

namespace zhelvin {

// The objects a page works on; they live as long as the main window.
struct PageContext {
  T_Command_DEVICE& MainConfig;
  const platform::TParamWork& ParamWork;
};

class TParamPage : public QWidget {
  Q_OBJECT
 public:
  TParamPage(const char* objectName, PageContext& context);

  // The page's Redraw_… and UnLoad_… operations.
  virtual void Redraw() = 0;
  virtual void UnLoad() = 0;

  // The page's enter handler (Event_EnterCommon, Event_EnterMode, …): the
  // control that received the focus becomes the page's remembered control.
  void RememberControl(QWidget* control) { remembered_ = control; }
  QWidget* RememberedControl() const { return remembered_; }

  // The page's show handler (TabCommonShow, TabModeShow, …): the remembered
  // control gets the focus back when it is still enabled and visible;
  // otherwise the memory is cleared.
  void RestoreFocus();

 protected:
  PageContext& Context() { return context_; }

 private:
  PageContext& context_;
  QPointer<QWidget> remembered_;
};

}  // namespace zhelvin
