/*
 * The common ground of the dialogs: buttons that close with a number as the answer, a fresh start
 * at each showing, and Esc as a press of the cancel button. A derived class adds its buttons in
 * its constructor and prepares its contents in FormShow.
 */
#include "dialogs/GlyphDialog.h"

#include <QKeyEvent>

#include "input/Fonts.h"
#include "dialogs/ModalRunner.h"

namespace zhelvin {

TGlyphDialog::TGlyphDialog(QWidget* parent, GlyphSet glyphs, Qt::WindowFlags flags)
    : QDialog(parent, flags), glyphs_(std::move(glyphs)) {
  setFont(ArialFont(13, Bold));
  focusConventions_ = std::make_unique<FocusConventions>(this);
}

// QDialog also sends the close box here; its own reject would answer 0 instead of ModalCancel.
void TGlyphDialog::reject() { done(ModalCancel); }

TGlyphButton* TGlyphDialog::AddButton(const char* name, int tag, int modalResult, const QRect& geometry,
                                      GlyphLayout layout) {
  auto* button = new TGlyphButton(tag, layout, glyphs_, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  // A button with ModalNone does not close the dialog by itself; its owner connects a handler that
  // does.
  if (modalResult != ModalNone)
    connect(button, &QPushButton::clicked, this, [this, modalResult] { done(modalResult); });
  return button;
}

void TGlyphDialog::showEvent(QShowEvent* event) {
  setResult(ModalNone);  // a showing starts unanswered, whoever runs it
  // Runs before the faces are drawn, so that they show the state FormShow has set.
  FormShow();
  DrawButtonFaces(this);
  QDialog::showEvent(event);
}

void TGlyphDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  // A click, not a bare reject, so that the button's other slots run too.
  if (cancelButton_ != nullptr && cancelButton_->isVisible() && cancelButton_->isEnabled())
    cancelButton_->click();
  else
    reject();
}

}  // namespace zhelvin
