/*
 * Shows an error text with a recommendation and lets the user choose between fixing and going on.
 * The constructor lays out all three buttons once; SetMessages or SetErrorContinue then fills in
 * the texts and picks which buttons show, so one of the two has to run before the dialog is shown.
 * FormShow builds on that choice and gives the focus to the first button not hidden.
 */
#include "dialogs/FormError.h"

#include <QLabel>

#include "input/Colors.h"
#include "input/Controls.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/StaticText.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

// The order matters: AddButton's number counts these pairs from 1, so B_Default takes 1,
// B_Continue 2 and B_Cancel 3.
GlyphSet ErrorGlyphs() {
  return {{DialogPicture(DialogGlyph::Reset), DialogPicture(DialogGlyph::Check), DialogPicture(DialogGlyph::Pencil)},
          {"Установить \"по-умолчанию\""_w, "Продолжить"_w, "Исправить"_w}};
}

QLabel* Heading(QWidget* parent, const char* name, std::string_view text, QRgb colour, QPoint place) {
  QLabel* label = MakeLabel(parent, name, text, place);
  label->setFont(ArialFont(21, Bold | Underline));
  SetTextColour(label, QColor(colour));
  // The size depends on the text and the font, so this comes after setFont.
  label->adjustSize();
  return label;
}

TStaticText* MessageText(QWidget* parent, const char* name, int top) {
  auto* text = new TStaticText(parent);
  text->setObjectName(QString::fromLatin1(name));
  text->setGeometry(8, top, 601, 73);
  text->setFont(ArialFont(19, Bold | Italic));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

}  // namespace

TFormErrorMessage::TFormErrorMessage(QWidget* parent)
    : TGlyphDialog(parent, ErrorGlyphs(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormErrorMessage"));
  setWindowTitle(platform::FromWin1251("Ошибка"_w));
  setFixedSize(615, 282);
  Heading(this, "L_Error", "Ошибка:"_w, TextRed, {8, 8});
  ST_Message = MessageText(this, "ST_Message", 40);
  Heading(this, "L_Recom", "Рекомендация:"_w, TextGreen, {8, 112});
  ST_Recomendation = MessageText(this, "ST_Recomendation", 144);
  B_Continue = AddButton("B_Continue", 2, ModalOk, QRect(16, 224, 250, 49));
  // Has the same left and top edge as B_Continue, so the two must not show together; each setter
  // hides at least one of them. Both answer ModalOk, so the result alone does not tell them apart.
  B_Default = AddButton("B_Default", 1, ModalOk, QRect(16, 224, 369, 49));
  B_Cancel = AddButton("B_Cancel", 3, ModalRetry, QRect(408, 224, 194, 49));
  B_Cancel->setDefault(true);
  SetCancelButton(B_Cancel);
}

void TFormErrorMessage::SetTexts(std::string_view message, std::string_view recommendation) {
  ST_Message->setText(FromWin1251(message));
  ST_Recomendation->setText(FromWin1251(recommendation));
}

void TFormErrorMessage::SetMessages(std::string_view message, std::string_view recommendation, bool showContinue,
                                    bool showFix) {
  SetTexts(message, recommendation);
  B_Continue->setVisible(showContinue);
  B_Cancel->setVisible(showFix);
  B_Default->setVisible(false);
}

void TFormErrorMessage::SetErrorContinue(std::string_view message, std::string_view recommendation,
                                         bool offerDefault) {
  SetTexts(message, recommendation);
  B_Cancel->setVisible(true);
  B_Continue->setVisible(false);
  B_Default->setVisible(offerDefault);
}

void TFormErrorMessage::FormShow() {
  QPalette background = palette();
  background.setColor(QPalette::Window, PaleYellow);
  setPalette(background);
  setAutoFillBackground(true);
  // Fixing comes first: going on gets the focus just when B_Cancel is hidden. isHidden asks about
  // the button itself, while isVisible would also be false with the dialog off the screen.
  for (TGlyphButton* button : {B_Cancel, B_Continue, B_Default})
    if (!button->isHidden()) {
      button->setFocus(Qt::OtherFocusReason);
      break;
    }
}

}  // namespace zhelvin
