#pragma once
// The focus convention: the control with the keyboard focus turns yellow and
// gets its normal colour back when the focus leaves.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace zhelvin {

enum HighlightMode { HighlightEnter = 0, HighlightExit = 1, HighlightSet = 2 };

// Paints the control by mode: focus yellow, or the given colour; on exit the
// control gets back exactly the look it had before (or its own normal colour,
// SetNormalColour). Buttons, group boxes and static texts stay as they are.
void HighlightControl(QWidget* control, int mode, const QColor& colour = {});

// Gives a control a normal colour of its own (a list of coloured rows): it
// wears the colour now and gets it back whenever the focus leaves.
void SetNormalColour(QWidget* control, const QColor& colour);

// Focus entered / left: the highlight, and for a glyph button its face.
void Event_Enter(QWidget* control);
void Event_Exit(QWidget* control);

// Runs Event_Enter and Event_Exit for every focus move inside the window
// while it lives; onEnter runs first for the control that receives the focus.
// A move to another window keeps the highlight, as the control still holds
// the window's focus. A window keeps it as its last member, so that it ends
// before anything the handlers use.
class FocusConventions final : public QObject {
 public:
  explicit FocusConventions(QWidget* window, std::function<void(QWidget*)> onEnter = {});

 private:
  void FocusChanged(QWidget* now);

  QWidget* window_;
  std::function<void(QWidget*)> onEnter_;
  QPointer<QWidget> highlighted_;
};

}  // namespace zhelvin
