#pragma once
// What every parameter page of the main window shares: the configuration it
// draws from and stores into, the draw and take-back operations that the
// page cycle calls, the bindings of its controls, and the page's focus memory.
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "model/CommandDevice.h"
#include "model/PageCatalogue.h"
#include "pages/Bindings.h"
#include "platform/ParamWork.h"

namespace zhelvin {

struct GlyphSet;

// The objects a page works on; they live as long as the main window.
struct PageContext {
  T_Command_DEVICE& MainConfig;
  const platform::TParamWork& ParamWork;
  // Mutes the change handlers of the SMS-K key boxes and of the GSM dialling
  // page while those pages set their own controls.
  bool SuppressChangeEvents = false;
  // The main window's pictures and captions of its glyph buttons, which the
  // glyph buttons on a page draw their faces from.
  const GlyphSet* Glyphs = nullptr;
};

class TParamPage : public QWidget {
  Q_OBJECT
 public:
  TParamPage(PageId page, PageContext& context);

  // The page's Redraw_… operation.
  virtual void Redraw() = 0;
  // The page's UnLoad_… operation as the page cycle runs it before saving,
  // writing to the device and printing: the page's values into MainConfig,
  // and whatever else the page does when it is taken back (the GSM page
  // sorts its phones and draws itself again).
  virtual void UnLoad() { UnLoadInto(context_.MainConfig); }
  // The page's values taken back into `target`, MainConfig or a copy of it,
  // with no control touched: what saving would write is learnt this way.
  virtual void UnLoadInto(T_Command_DEVICE& target) const = 0;
  // The page's values into `target` just as the page shows them: the
  // take-back without what it does beyond storing (the GSM page's sorting of
  // its phones). Drawn from that again, the page shows what it shows now.
  virtual void StoreShown(T_Command_DEVICE& target) const { UnLoadInto(target); }

  // What the page shows beyond the values StoreShown stores: the choices
  // kept only in its controls (a remembered flag, a greyed value, a choice
  // whose values are all zero, the selected records). DrawKeptChoices puts
  // them back after the page was drawn from a configuration.
  virtual QVariant KeptChoices() const;
  virtual void DrawKeptChoices(const QVariant& kept);

  // Every change of one of the page's controls is told as Edited, with the
  // control; the window learns from it when an edit may have changed what
  // saving would write. Called once, when the page is complete.
  void WatchEdits();

  // The page's enter handler (Event_EnterCommon, Event_EnterMode, …): the
  // control that received the focus becomes the page's remembered control.
  void RememberControl(QWidget* control) { remembered_ = control; }
  QWidget* RememberedControl() const { return remembered_; }

  // The page's show handler (TabCommonShow, TabModeShow, …): the control the
  // page remembered when it was shown gets the focus back when it is still
  // enabled and visible; otherwise the memory is cleared and no control of
  // the page keeps the focus. Yes when the remembered control got it.
  bool RestoreFocus();

  // Every control that mirrors, edits or shows a configuration item.
  std::vector<TBindings::Bound> BoundControls() const { return bindings_.BoundControls(); }

 signals:
  void Edited(QWidget* control);

 protected:
  PageContext& Context() { return context_; }
  const PageContext& Context() const { return context_; }

  // The page's bound controls: declared once, drawn and taken back together.
  TBindings& Bindings() { return bindings_; }
  void DrawBindings() { bindings_.Draw(context_.MainConfig); }
  void StoreBindings(T_Command_DEVICE& target) const { bindings_.Store(target); }

  void showEvent(QShowEvent* event) override;

 private:
  PageContext& context_;
  TBindings bindings_;
  QPointer<QWidget> remembered_;
  // The memory as it stood when the page was shown: showing a page may move
  // the focus onto its first control before the show handler runs.
  QPointer<QWidget> rememberedWhenShown_;
};

}  // namespace zhelvin
