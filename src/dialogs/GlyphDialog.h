#pragma once
// What the program's small modal dialogs share: glyph buttons that close the
// dialog with their modal result, the button faces drawn at every showing,
// Esc answered by the cancel button, the close box answering 2, and the focus
// highlight.
#include <QDialog>
#include <memory>

#include "input/GlyphButton.h"
#include "input/Highlight.h"

namespace zhelvin {

class TGlyphDialog : public QDialog {
  Q_OBJECT
 public:
  TGlyphDialog(QWidget* parent, GlyphSet glyphs, Qt::WindowFlags flags);

  // The close box (and any other rejection) answers 2.
  void reject() override;

 protected:
  // A glyph button at the given place that closes the dialog with modalResult
  // (unless that is ModalNone).
  TGlyphButton* AddButton(const char* name, int tag, int modalResult, const QRect& geometry,
                          GlyphLayout layout = GlyphLayout::PictureLeft);
  // The button that Esc presses while it is visible; without it Esc answers 2.
  void SetCancelButton(TGlyphButton* button) { cancelButton_ = button; }

  // Sets up the showing (colours, focus); the faces are drawn after it.
  virtual void FormShow() = 0;

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  GlyphSet glyphs_;
  TGlyphButton* cancelButton_ = nullptr;
  std::unique_ptr<FocusConventions> focusConventions_;
};

}  // namespace zhelvin
