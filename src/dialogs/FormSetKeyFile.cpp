/*
 * Builds the key dialog and reads its single edit as Windows-1251 bytes. The constructor creates
 * the controls and ends in PrepareKeyDialog, which fixes the size and shows the wrong-key note, so
 * hiding that note lasts only if SetWrongKeyNoteVisible(false) is called after it. Only a click on
 * BtnOK copies the edit into lastConfigKey_; cancelling leaves the earlier key there.
 */
#include "dialogs/FormSetKeyFile.h"

#include <QLineEdit>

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

namespace {

constexpr int ClientWidth = 780;
// The outer height of 179 pixels less a usual dialog frame and title bar.
constexpr int AskingClientHeight = 148;
// The edit ends at 61 + 28 = 89, 7 pixels above this row; the buttons end at 96 + 32 = 128, 20
// pixels above the bottom edge.
constexpr int AskingButtonTop = 96;
constexpr int KeyLength = 32;

TStaticText* MaroonLine(QWidget* parent, const char* name, const QRect& geometry, std::string_view text) {
  auto* line = new TStaticText(platform::FromWin1251(text), parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setGeometry(geometry);
  line->setFont(ArialFont(19, Bold | Italic));
  line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(line, QColor(CaptionMaroon));
  return line;
}

}  // namespace

// The pictures and the captions are listed in one order, cancel first and apply second, and the
// buttons' tags (1 for BtnCancel, 2 for BtnOK) follow it, so the three must be changed together.
TFormDialogSetKeyConfig::TFormDialogSetKeyConfig(QWidget* parent)
    : TGlyphDialog(parent,
                   {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check)},
                    {"Отказаться"_w, "Применить"_w}},
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormDialogSetKeyConfig"));
  setWindowTitle(platform::FromWin1251("Ключ шифрования файла"_w));
  StaticTextRecomendation = MaroonLine(this, "StaticTextRecomendation", QRect(9, 8, 745, 28),
                                       "Задайте ключ шифрования файла конфигурации"_w);
  StaticTextErrorKey = MaroonLine(this, "StaticTextErrorKey", QRect(16, 34, 745, 25), "(текущий ключ не верный)"_w);
  EditKEYConfig = MakeTextEdit(this, "EditKEYConfig", KeyLength, KeyFilter::Key, QRect(8, 61, 761, 28));
  EditKEYConfig->setFont(ArialFont(19, Bold));
  BtnOK = AddButton("BtnOK", 2, ModalOk, QRect(115, AskingButtonTop, 200, 32));
  BtnOK->setToolTip(platform::FromWin1251("Применить сделанные настройки"_w));
  BtnOK->setDefault(true);
  BtnCancel = AddButton("BtnCancel", 1, ModalCancel, QRect(435, AskingButtonTop, 200, 32));
  BtnCancel->setToolTip(platform::FromWin1251("Отменить изменения настроек"_w));
  SetCancelButton(BtnCancel);
  // The confirmed key is kept as the dialog closes, for the next opening from the file list.
  connect(BtnOK, &QPushButton::clicked, this, [this] { lastConfigKey_ = KeyText(); });
  PrepareKeyDialog();
}

void TFormDialogSetKeyConfig::PrepareKeyDialog() {
  StaticTextErrorKey->setVisible(true);
  setFixedSize(ClientWidth, AskingClientHeight);
  BtnOK->move(BtnOK->x(), AskingButtonTop);
  BtnCancel->move(BtnCancel->x(), AskingButtonTop);
}

// FormShow leaves the note alone, so a choice made before the showing holds until PrepareKeyDialog
// shows the note again.
void TFormDialogSetKeyConfig::SetWrongKeyNoteVisible(bool visible) { StaticTextErrorKey->setVisible(visible); }

std::string TFormDialogSetKeyConfig::KeyText() const { return platform::ToWin1251(EditKEYConfig->text()); }

// The text is not cleared, so a key typed earlier can be confirmed again as it stands.
void TFormDialogSetKeyConfig::FormShow() { EditKEYConfig->setFocus(Qt::OtherFocusReason); }

}  // namespace zhelvin
