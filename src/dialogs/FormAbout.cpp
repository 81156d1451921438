/*
 * Builds a fixed-size window with three centred labels and one closing button. The constructor
 * fills in only the program's name; the other two labels stay empty until SetTexts is called, so
 * that belongs before the showing. FormShow then places the window and gives the button the focus.
 */
#include "dialogs/FormAbout.h"

#include <QLabel>

#include "dialogs/ModalRunner.h"
#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ClientWidth = 617;
constexpr int ClientHeight = 282;
constexpr int ButtonTop = 224;
constexpr int ButtonWidth = 200;
constexpr int ButtonHeight = 49;

// Makes a wrapping label without text, which the caller sets; the parent widget owns and deletes
// it.
QLabel* Text(QWidget* parent, const char* name, const QRect& place, const QFont& font, QRgb colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setFont(font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(label, QColor(colour));
  return label;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : TGlyphDialog(parent, {{DialogPicture(DialogGlyph::Check)}, {"Закрыть"_w}},
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(FromWin1251("О программе"_w));
  setFixedSize(ClientWidth, ClientHeight);
  Text(this, "L_Name", QRect(8, 12, ClientWidth - 16, 34), ArialFont(24, Bold | Italic), qRgb(0, 0, 0))
      ->setText(FromWin1251("Конфигуратор ППКОП \"Желвин GSM/IP 16\""_w));
  L_Version = Text(this, "L_Version", QRect(8, 50, ClientWidth - 16, 50), ArialFont(17, Bold | Italic), CaptionMaroon);
  L_Places = Text(this, "L_Places", QRect(8, 108, ClientWidth - 16, 104), ArialFont(13, Bold), qRgb(0, 0, 0));
  // Lets the user select the two paths with the mouse and copy them.
  L_Places->setTextInteractionFlags(Qt::TextSelectableByMouse);
  B_Close = AddButton("B_Close", 1, ModalCancel,
                      QRect((ClientWidth - ButtonWidth) / 2, ButtonTop, ButtonWidth, ButtonHeight));
  B_Close->setDefault(true);
  SetCancelButton(B_Close);
}

// Replaces both texts whole, so it can be called again; each path starts a line of its own.
void TFormAbout::SetTexts(const QString& version, const QString& guide, const QString& history) {
  L_Version->setText(FromWin1251("zhelvincfg, версия "_w) + version + '\n' +
                     FromWin1251("Распространяется по лицензии MIT"_w));
  L_Places->setText(FromWin1251("Руководство пользователя (F1):"_w) + '\n' + guide + '\n' +
                    FromWin1251("История записей в прибор (Ctrl+H):"_w) + '\n' + history);
}

void TFormAbout::FormShow() {
  // Centres on the parent: one of 1000 by 700 at (100, 100) has its centre at (599, 449), less
  // (308, 140) gives (291, 309). Without a parent the position is left alone.
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  B_Close->setFocus(Qt::OtherFocusReason);
}

}  // namespace zhelvin
