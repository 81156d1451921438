#include "dialogs/FormOk.h"

#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/StaticText.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int ButtonTop = 224;
constexpr int ContinueLeftAsking = 328;
constexpr int ContinueLeftAlone = 184;

TStaticText* CentredText(QWidget* parent, const char* name, int top, int pixelSize, QRgb colour) {
  auto* text = new TStaticText(parent);
  text->setObjectName(QString::fromLatin1(name));
  text->setGeometry(8, top, 601, 73);
  text->setFont(ArialFont(pixelSize, Bold | Italic));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(text, QColor(colour));
  return text;
}

}  // namespace

TFormOkMessage::TFormOkMessage(QWidget* parent)
    : TGlyphDialog(parent,
                   {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check)},
                    {"Отказаться"_w, "Продолжить"_w}},
                   Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormOkMessage"));
  setFixedSize(617, 282);
  QPalette lime = palette();
  lime.setColor(QPalette::Window, NoticeLime);
  setPalette(lime);
  setAutoFillBackground(true);
  StaticTextMessage = CentredText(this, "StaticTextMessage", 40, 27, qRgb(0, 0, 0));
  StaticTextRecomendation = CentredText(this, "StaticTextRecomendation", 128, 24, CaptionMaroon);
  BitBtnContinue = AddButton("BitBtnContinue", 2, ModalOk, QRect(ContinueLeftAlone, ButtonTop, 200, 49));
  BitBtnCancel = AddButton("BitBtnCancel", 1, ModalCancel, QRect(48, ButtonTop, 200, 49));
  BitBtnCancel->setDefault(true);
  SetCancelButton(BitBtnCancel);
}

void TFormOkMessage::SetMessages(std::string_view message, std::string_view secondLine, bool ask) {
  StaticTextMessage->setText(platform::FromWin1251(message));
  StaticTextRecomendation->setText(platform::FromWin1251(secondLine));
  BitBtnContinue->move(ask ? ContinueLeftAsking : ContinueLeftAlone, ButtonTop);
  BitBtnCancel->setVisible(ask);
}

void TFormOkMessage::FormShow() { BitBtnContinue->setFocus(Qt::OtherFocusReason); }

}  // namespace zhelvin
