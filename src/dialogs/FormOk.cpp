/*
 * Shows a notice or a yes-or-no question, with an optional detail that makes the window taller.
 * SetMessages puts the dialog into a known state, clearing the detail and the cautious mark, so
 * SetDetail has to come after it. SetCautiousQuestion builds on SetMessages, and FormShow picks
 * the focus from the mark that was left.
 */
#include "dialogs/FormOk.h"

#include <algorithm>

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

constexpr int Width = 617;
constexpr int ButtonTop = 224;
constexpr int ButtonHeight = 49;
// 282 - 224 - 49 = 9; without a detail the window is thus 282 high, and this margin is kept when
// the buttons move down.
constexpr int Bottom = 282 - ButtonTop - ButtonHeight;  // below the buttons
constexpr int ContinueLeftAsking = 328;
constexpr int ContinueLeftAlone = 184;
constexpr int DetailTop = 200;
constexpr int DetailGap = 12;  // between the detail and the buttons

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
  setWindowTitle(platform::FromWin1251("Сообщение"_w));
  setFixedSize(Width, ButtonTop + ButtonHeight + Bottom);
  QPalette lime = palette();
  lime.setColor(QPalette::Window, NoticeLime);
  setPalette(lime);
  setAutoFillBackground(true);
  StaticTextMessage = CentredText(this, "StaticTextMessage", 40, 27, qRgb(0, 0, 0));
  StaticTextRecomendation = CentredText(this, "StaticTextRecomendation", 128, 24, CaptionMaroon);
  // Gets no geometry here, since its height depends on the text; SetDetail places it.
  StaticTextDetail = new TStaticText(this);
  StaticTextDetail->setObjectName(QStringLiteral("StaticTextDetail"));
  StaticTextDetail->setFont(ArialFont(15, Bold));
  StaticTextDetail->setWordWrap(true);
  StaticTextDetail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticTextDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StaticTextDetail->hide();
  BitBtnContinue = AddButton("BitBtnContinue", 2, ModalOk, QRect(ContinueLeftAlone, ButtonTop, 200, ButtonHeight));
  BitBtnCancel = AddButton("BitBtnCancel", 1, ModalCancel, QRect(48, ButtonTop, 200, ButtonHeight));
  BitBtnCancel->setDefault(true);
  SetCancelButton(BitBtnCancel);
}

void TFormOkMessage::SetMessages(std::string_view message, std::string_view secondLine, bool ask) {
  StaticTextMessage->setText(platform::FromWin1251(message));
  StaticTextRecomendation->setText(platform::FromWin1251(secondLine));
  // Sets the left edge, which SetDetail below keeps when it puts the buttons at their height.
  BitBtnContinue->move(ask ? ContinueLeftAsking : ContinueLeftAlone, ButtonTop);
  BitBtnCancel->setVisible(ask);
  cautious_ = false;
  // Also brings the buttons and the window back to their usual place and size after a longer
  // message.
  SetDetail(QString());
}

void TFormOkMessage::SetCautiousQuestion(std::string_view message, std::string_view secondLine) {
  SetMessages(message, secondLine, true);
  // Has to follow SetMessages, which resets the mark. As ask was true there, the button that
  // FormShow will focus is visible.
  cautious_ = true;
}

void TFormOkMessage::SetDetail(const QString& detail) {
  StaticTextDetail->setText(detail);
  StaticTextDetail->setVisible(!detail.isEmpty());
  int buttonTop = ButtonTop;
  if (!detail.isEmpty()) {
    // Measured with the new text and the font already set, at the same width the label gets below.
    const int height = StaticTextDetail->heightForWidth(Width - 16);
    StaticTextDetail->setGeometry(8, DetailTop, Width - 16, height);
    // A detail 36 high gives 200 + 36 + 12 = 248 and a window of 248 + 49 + 9 = 306. Up to a
    // height of 12 the buttons stay at 224.
    buttonTop = std::max(ButtonTop, DetailTop + height + DetailGap);
  }
  for (TGlyphButton* button : {BitBtnContinue, BitBtnCancel}) button->move(button->x(), buttonTop);
  // Runs for an empty detail too, so the window shrinks again.
  setFixedSize(Width, buttonTop + ButtonHeight + Bottom);
}

void TFormOkMessage::FormShow() { (cautious_ ? BitBtnCancel : BitBtnContinue)->setFocus(Qt::OtherFocusReason); }

}  // namespace zhelvin
