#include "pages/TabPK4.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "input/GlyphButton.h"
#include "format/ShownForms.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int CaptionLeft = 16;
constexpr int EditLeft = 150;
constexpr int IdentTop = 24;
constexpr int KeyTop = 58;
constexpr int KeyStep = 27;
constexpr int ColonLeft = 336;
constexpr int NumberLeft = 350;

// The identifier (three groups of four hexadecimal digits) and a key part
// (eight pairs), as the item table has them.
const ItemGroups IdentifierGroups = InputOf(R_gi, 1).groups;
const ItemGroups KeyPartGroups = InputOf(R_gk, 1).groups;
const int IdentifierDigits = IdentifierGroups.count * IdentifierGroups.size;
const int IdentifierGroup = IdentifierGroups.size;
const int KeyPartDigits = KeyPartGroups.count * KeyPartGroups.size;
const int KeyPartGroup = KeyPartGroups.size;

constexpr char MaskBlank = '_';
// Hexadecimal digits, shown in upper case.
const QString IdentifierMask = QLatin1Char('>') + GroupsMask(IdentifierGroups, 'h');
const QString KeyPartMask = QLatin1Char('>') + GroupsMask(KeyPartGroups, 'h');

// The value "Очистка ключа" puts into every key part.
constexpr std::string_view ClearedKeyPart = "7C-3A-E5-9D-48-B6-F2-5E";

// The glyph buttons' tags: negative, so that they draw no picture.
constexpr int KeyGenerateTag = -11;
constexpr int KeyClearTag = -12;
constexpr int ButtonWidth = 92;
constexpr int ButtonHeight = 50;

struct TimingRow {
  ConfigItem item;
  SpinRange spin;
  const char* caption;
  std::string_view captionText;
  const char* colon;
  const char* edit;
  const char* upDown;
  const char* unit;
  std::string_view unitText;
  int top;
};

// The up-downs keep the controls' own ranges; the rules check the values' ranges.
const TimingRow TimingRows[] = {
    {{R_gt, 0, 1}, {5, 60}, "L_PK4_Answer_1", "Ожидание ответа на переданное сообщение"_w, "L_PK4_Answer_2",
     "E_PK4_Answer", "UD_PK4_Answer", "L_PK4_Answer_3", " сек."_w, 196},
    {{R_gt, 0, 2}, {1, 99}, "L_PK4_NoAnswer_1", "Максимальное число неответов на сообщение"_w,
     "L_PK4_NoAnswer_2", "E_PK4_NoAnswer", "UD_PK4_NoAnswer", nullptr, {}, 224},
    {{R_gd, 0, 1}, {0, 900}, "L_PK4_Duty1", "Период сообщений дежурного режима:   тип 1"_w, "L_PK4_Duty1_2",
     "E_PK4_Duty1", "UD_PK4_Duty1", "L_PK4_Duty1_3", " сек.,"_w, 252},
};

// The second duty period stands on the first one's line, after its unit.
constexpr int Duty2CaptionLeft = 470;
constexpr int Duty2Left = 520;

// The mask gives the groups; the row's input, the key filter.
QLineEdit* MakeHexEdit(QWidget* parent, const char* name, Row row, const QString& mask, int width, int top) {
  QLineEdit* edit = MakeMaskedEdit(parent, name, mask, QRect(EditLeft, top, width, EditHeight));
  AttachKeyFilter(edit, *InputOf(row, 1).filter);
  return edit;
}

// The edit's text with its blank and missing positions made "0".
QString Completed(const QLineEdit& edit, int width, int group) {
  return QString::fromStdString(CompleteGroups(edit.displayText().toStdString(), '-', MaskBlank, width, group));
}

void Complete(QLineEdit* edit, int width, int group) { edit->setText(Completed(*edit, width, group)); }

// E_PK4_IdentExit, E_PK4_KeyExit.
void CompleteOnExit(QLineEdit* edit, int width, int group) {
  OnEvent(edit, QEvent::FocusOut, [edit, width, group] { Complete(edit, width, group); });
}

}  // namespace

TTabPK4::TTabPK4(PageContext& context) : TParamPage(PagePK4, context) {
  CreateKeyRows();
  CreateTimingRows();
}

void TTabPK4::CreateKeyRows() {
  E_PK4_Ident = MakeHexEdit(this, "E_PK4_Ident", R_gi, IdentifierMask, 120, IdentTop);
  MakeCaption(this, "L_PK4_Ident", "Идентификатор    :"_w, QPoint(CaptionLeft, IdentTop + LabelDrop), E_PK4_Ident);
  Bindings().Text(E_PK4_Ident, {R_gi, 0, 1}, {ShownIdentifier, StoredIdentifier});
  CompleteOnExit(E_PK4_Ident, IdentifierDigits, IdentifierGroup);

  static const char* const KeyNames[] = {"E_PK4_Key1", "E_PK4_Key2", "E_PK4_Key3", "E_PK4_Key4"};
  for (int part = 0; part < 4; ++part) {
    QLineEdit* key = MakeHexEdit(this, KeyNames[part], R_gk, KeyPartMask, 190, KeyTop + part * KeyStep);
    Bindings().Text(key, {R_gk, part + 1, 1}, {ShownKeyPart, StoredKeyPart});
    CompleteOnExit(key, KeyPartDigits, KeyPartGroup);
    E_PK4_Key[part] = key;
  }
  MakeCaption(this, "L_PK4_Key", "Ключ шифрации  :"_w, QPoint(CaptionLeft, KeyTop + LabelDrop), E_PK4_Key[0]);

  // Event_ButtonEnterPK4 is the window's focus convention: a key button that
  // takes the focus is the page's remembered control and shows its face yellow.
  // Narrow enough for each caption to take two lines, which the face centres.
  const auto makeButton = [this](const char* name, int tag, int top) {
    auto* button = new TGlyphButton(tag, GlyphLayout::PictureTop, *Context().Glyphs, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(EditLeft + 210, top, ButtonWidth, ButtonHeight);
    button->setAutoDefault(false);
    return button;
  };
  B_PK4_KeyGenerate = makeButton("B_PK4_KeyGenerate", KeyGenerateTag, KeyTop - 1);
  B_PK4_KeyClear = makeButton("B_PK4_KeyClear", KeyClearTag, KeyTop + 3 * KeyStep + EditHeight + 1 - ButtonHeight);
  connect(B_PK4_KeyGenerate, &QPushButton::clicked, this, &TTabPK4::B_PK4_KeyGenerateClick);
  connect(B_PK4_KeyClear, &QPushButton::clicked, this, &TTabPK4::B_PK4_KeyClearClick);
}

void TTabPK4::CreateTimingRows() {
  for (const TimingRow& row : TimingRows) {
    const TNumberRow made = MakeNumberRow(this, {row.caption, row.captionText, CaptionLeft, row.edit, row.upDown,
                                                 InputOf(row.item.row, row.item.param).length,
                                                 QPoint(NumberLeft, row.top), row.unit, row.unitText});
    MakeCaption(this, row.colon, ":", QPoint(ColonLeft, row.top + LabelDrop), made.box.edit);
    Bindings().Number(made.box, row.item, row.spin);
  }
  const TNumberRow duty2 =
      MakeNumberRow(this, {"L_PK4_Duty2", "тип 2 :"_w, Duty2CaptionLeft, "E_PK4_Duty2", "UD_PK4_Duty2",
                           InputOf(R_gd, 2).length, QPoint(Duty2Left, TimingRows[2].top), "L_PK4_Duty2_2", " сек."_w});
  Bindings().Number(duty2.box, {R_gd, 0, 2}, SpinRange{0, 900});
}

void TTabPK4::B_PK4_KeyGenerateClick() {
  static constexpr char Digits[] = "0123456789ABCDEF";
  for (QLineEdit* key : E_PK4_Key) {
    std::string digits;
    for (int i = 0; i < KeyPartDigits; ++i) digits.push_back(Digits[QRandomGenerator::system()->bounded(16)]);
    key->setText(QString::fromStdString(ShownKeyPart(digits)));
  }
}

void TTabPK4::B_PK4_KeyClearClick() {
  for (QLineEdit* key : E_PK4_Key) key->setText(QString::fromLatin1(ClearedKeyPart));
}

void TTabPK4::Redraw_PK4() { DrawBindings(); }

void TTabPK4::UnLoad_PK4(T_Command_DEVICE& target) const {
  StoreBindings(target);
  // The identifier and the key parts are stored as their edits show them
  // once completed, even while one of them still has the focus.
  const auto completed = [](const QLineEdit* edit, int width, int group) {
    return platform::ToWin1251(Completed(*edit, width, group));
  };
  target.SetText(R_gi, 0, 1, StoredIdentifier(completed(E_PK4_Ident, IdentifierDigits, IdentifierGroup)));
  for (int part = 0; part < 4; ++part)
    target.SetText(R_gk, part + 1, 1, StoredKeyPart(completed(E_PK4_Key[part], KeyPartDigits, KeyPartGroup)));
}

void TTabPK4::UnLoad() {
  // The edits completed as leaving them completes them, so that they show what is stored.
  Complete(E_PK4_Ident, IdentifierDigits, IdentifierGroup);
  for (QLineEdit* key : E_PK4_Key) Complete(key, KeyPartDigits, KeyPartGroup);
  UnLoad_PK4(Context().MainConfig);
}

}  // namespace zhelvin
