#pragma once
// Building blocks the pages and dialogs share: captioned group boxes, caption
// labels bound to their controls, numeric edits with their up-down, filtered
// text edits, drop-down lists, check boxes with the blank label that stands in
// for their caption, and the highlight of a control's companions.
// Texts are passed as Windows-1251 bytes, as the configuration holds them.
#include <QColor>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "format/ItemNames.h"
#include "input/KeyFilters.h"
#include "input/UpDown.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace zhelvin {

// Layout shared by the pages: the height of an edit box, and how far a
// label's top sits below its edit's top so that their texts line up.
inline constexpr int EditHeight = 21;
inline constexpr int LabelDrop = 3;

// A group box whose caption is maroon while the box is enabled and grey while it is disabled.
class TCaptionGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  TCaptionGroupBox(QWidget* parent, const char* objectName, std::string_view caption, const QRect& geometry);

  // The colour the caption is drawn in now.
  QColor CaptionColor() const;

 protected:
  void initStyleOption(QStyleOptionGroupBox* option) const override;
};

// A plain label (units, separators, colons) as large as its text in the font
// it is drawn with, also after that font changes; it takes no part in label clicks.
QLabel* MakeLabel(QWidget* parent, const char* objectName, std::string_view text, QPoint at);

// A caption label: clicking it focuses the control when that is enabled and visible.
QLabel* MakeCaption(QWidget* parent, const char* objectName, std::string_view text, QPoint at, QWidget* control);

// A text edit of at most maxLength characters that keeps only what its filter allows.
QLineEdit* MakeTextEdit(QWidget* parent, const char* objectName, int maxLength, KeyFilter filter,
                        const QRect& geometry);

// The edit of a configuration item: at most as long as the item's input
// allows, and taking only the characters it allows (InputAccepts), however
// they enter: with the item's key filter where it has one, otherwise by its
// character rule alone (AttachCharacterRule), which also refuses control
// characters and characters without a Windows-1251 code. A text drawn into
// the edit is shown as it is.
QLineEdit* MakeItemEdit(QWidget* parent, const char* objectName, const ItemInput& input, const QRect& geometry);

// The edit shows every character as an asterisk, whatever the style's own mark.
void ShowAsterisks(QLineEdit* edit);

// The input mask of an item's groups: each position the mask character, the
// blanks shown as "_".
QString GroupsMask(const ItemGroups& groups, char position);

// An edit with an input mask (QLineEdit::setInputMask); key filters may be attached to it.
QLineEdit* MakeMaskedEdit(QWidget* parent, const char* objectName, const QString& mask, const QRect& geometry);

// Shows the text as stored: a stored text longer than the edit's limit is
// shown whole (the edit's maximum length then stands at its length), so that
// taking the page back changes nothing; the user still types no more than
// the limit (LimitTyping).
void ShowText(QLineEdit* edit, int limit, std::string_view text);
// The same for a screen text that need not fit Windows-1251 (a folder name).
void ShowScreenText(QLineEdit* edit, int limit, const QString& text);
// The edit's text as Windows-1251 bytes, exactly as it stands.
std::string TextOf(const QLineEdit& edit);

// A numeric edit of at most `digits` digits, with its up-down on its right or
// without one.
struct TNumberBox {
  QLineEdit* edit = nullptr;
  TUpDown* upDown = nullptr;
  int digits = 0;

  // The up-down (if any) takes the range, the edit the value exactly as
  // stored, even outside the range, so that taking the page back changes nothing.
  void Show(int value, int min, int max) const;
  // The number to store. Only digits can enter the edit; a text that is not
  // a whole number (an empty box) is stored as 0.
  int Value() const { return NumberInEdit(*edit); }
  void SetEnabled(bool enabled) const;
};
TNumberBox MakeNumberBox(QWidget* parent, const char* editName, const char* upDownName, int digits,
                         const QRect& editGeometry);
// A numeric edit without an up-down (a port number, say).
TNumberBox MakeNumberEdit(QWidget* parent, const char* editName, int digits, const QRect& geometry);
// The width of an edit that shows `digits` digits.
constexpr int NumberEditWidth(int digits) { return 12 + 9 * digits; }

// One line of a numeric value: its caption on the left, the edit with its
// up-down, and the unit on the right (no unit label when unit is null).
struct NumberRowLayout {
  const char* caption;
  std::string_view captionText;
  int captionLeft;
  const char* edit;
  const char* upDown;
  int digits;
  QPoint editAt;
  const char* unit = nullptr;
  std::string_view unitText = {};
};

// Every widget of such a line.
struct TNumberRow {
  QLabel* caption = nullptr;
  TNumberBox box;
  QLabel* unit = nullptr;

  void SetEnabled(bool enabled) const;
  void SetVisible(bool visible) const;
};
TNumberRow MakeNumberRow(QWidget* parent, const NumberRowLayout& layout);

// A drop-down list (the user chooses, never types) with the given Windows-1251 items.
QComboBox* MakeDropDown(QWidget* parent, const char* objectName, const std::vector<std::string_view>& items,
                        const QRect& geometry);

// A check box with a caption (empty for a box whose caption is a label beside it).
QCheckBox* MakeCheckBox(QWidget* parent, const char* objectName, std::string_view text, const QRect& geometry);

// The blank label beside a check box without caption: it is highlighted while
// the box has the focus, and clicking it toggles the box (which runs the box's
// click handlers) and focuses the box.
QLabel* MakeBlankLabel(QWidget* parent, const char* objectName, std::string_view blanks, QPoint at, QCheckBox* box);

// While the control has the focus its companions wear the colour; they get
// their normal colour back when the focus leaves.
void HighlightCompanions(QWidget* control, std::vector<QWidget*> companions, QColor colour);

// Runs the handler whenever the widget gets an event of the type, before the
// widget and the hooks installed earlier see it.
void OnEvent(QWidget* widget, QEvent::Type type, std::function<void()> handler);

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);

// A radio button with its caption. Put it into a choice group: buttons that
// are only siblings exclude each other across the whole parent.
QRadioButton* MakeRadioButton(QWidget* parent, const char* objectName, std::string_view text, const QRect& geometry);

// An exclusive group of radio buttons whose ids are the values they stand
// for; it excludes its own buttons only, whatever their parents.
QButtonGroup* MakeChoiceGroup(QObject* owner);

// Checks the button whose id is the value; with no such button, none is
// checked (which neither a click nor setChecked(false) does in an exclusive group).
void CheckChoice(QButtonGroup* group, int value);

}  // namespace zhelvin
