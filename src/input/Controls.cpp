#include "input/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <functional>

#include "input/CharacterRule.h"
#include "input/Colors.h"
#include "input/Highlight.h"
#include "input/LabelClick.h"
#include "platform/Win1251.h"

namespace zhelvin {

namespace {

using platform::FromWin1251;

constexpr QRgb CaptionGrey = qRgb(0x80, 0x80, 0x80);
constexpr int UpDownWidth = 17;

void Place(QWidget* control, const char* objectName, const QRect& geometry) {
  control->setObjectName(QString::fromLatin1(objectName));
  control->setGeometry(geometry);
}

// Runs a handler for one kind of event of one widget; the event goes on as usual.
class EventHook : public QObject {
 public:
  // The watched widget is the hook's parent, so the hook is deleted with it.
  EventHook(QWidget* widget, QEvent::Type type, std::function<void()> handler)
      : QObject(widget), type_(type), handler_(std::move(handler)) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) handler_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> handler_;
};

// Answers one hint itself and leaves the rest to the base style, so the edit otherwise looks like
// its neighbours.
class AsteriskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The label as large as its text, as adjustSize() makes it.
void FitToText(QLabel* label) {
  if (label->text().isEmpty()) {
    label->adjustSize();  // the size of one average character, with no text to lay out
    return;
  }
  // What adjustSize() gives a plain text label, measured once: the label's own
  // size hints lay the text out three times, for every label of every page.
  label->ensurePolished();
  constexpr int flags = Qt::AlignLeft | Qt::TextExpandTabs;
  label->resize(label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, label->text()).size());
}

}  // namespace

TCaptionGroupBox::TCaptionGroupBox(QWidget* parent, const char* objectName, std::string_view caption,
                                   const QRect& geometry)
    : QGroupBox(FromWin1251(caption), parent) {
  Place(this, objectName, geometry);
}

// Worked out from isEnabled() at each call, so no colour has to be updated when the box, or a
// parent of it, is enabled or disabled.
QColor TCaptionGroupBox::CaptionColor() const { return QColor(isEnabled() ? CaptionMaroon : CaptionGrey); }

void TCaptionGroupBox::initStyleOption(QStyleOptionGroupBox* option) const {
  QGroupBox::initStyleOption(option);
  // The style draws the caption with the window-text colour of the option's
  // palette, in every colour group. (The group box asks for its option at
  // every event it gets, so this stays cheap.)
  const QColor caption = CaptionColor();
  option->palette.setColor(QPalette::WindowText, caption);
  option->textColor = caption;
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, std::string_view text, QPoint at) {
  auto* label = new QLabel(FromWin1251(text), parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->move(at);
  FitToText(label);
  // Measured again in the font it is drawn with whenever that changes: a page
  // is made apart from the window, in the application's font, and takes the
  // window's when it joins it.
  OnEvent(label, QEvent::FontChange, [label] { FitToText(label); });
  return label;
}

QLabel* MakeCaption(QWidget* parent, const char* objectName, std::string_view text, QPoint at, QWidget* control) {
  QLabel* label = MakeLabel(parent, objectName, text, at);
  BindLabel(label, control);
  return label;
}

QLineEdit* MakeTextEdit(QWidget* parent, const char* objectName, int maxLength, KeyFilter filter,
                        const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  Place(edit, objectName, geometry);
  edit->setMaxLength(maxLength);
  AttachKeyFilter(edit, filter);
  return edit;
}

QLineEdit* MakeItemEdit(QWidget* parent, const char* objectName, const ItemInput& input, const QRect& geometry) {
  if (input.filter) return MakeTextEdit(parent, objectName, input.length, *input.filter, geometry);
  auto* edit = new QLineEdit(parent);
  Place(edit, objectName, geometry);
  edit->setMaxLength(input.length);
  AttachCharacterRule(edit,
                      [input](char32_t character) { return InputAccepts(input, platform::Win1251Code(character)); });
  return edit;
}

void ShowAsterisks(QLineEdit* edit) {
  edit->setEchoMode(QLineEdit::Password);
  auto* asterisks = new AsteriskStyle;
  // setStyle() does not take ownership; as a child of the edit the style is deleted with it.
  asterisks->setParent(edit);
  edit->setStyle(asterisks);
}

QString GroupsMask(const ItemGroups& groups, char position) {
  QString mask;
  for (int group = 0; group < groups.count; ++group) {
    if (group > 0) mask += QLatin1Char(groups.separator);
    mask += QString(groups.size, QLatin1Char(position));
  }
  return mask + QStringLiteral(";_");
}

QLineEdit* MakeMaskedEdit(QWidget* parent, const char* objectName, const QString& mask, const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  Place(edit, objectName, geometry);
  edit->setInputMask(mask);
  return edit;
}

void ShowText(QLineEdit* edit, int limit, std::string_view text) { ShowScreenText(edit, limit, FromWin1251(text)); }

void ShowScreenText(QLineEdit* edit, int limit, const QString& text) {
  // The maximum length is set before the text goes in, because setText() cuts what exceeds it.
  // With a limit of 10, a text of 14 characters sets the maximum to 14 while typing stays limited
  // to 10; a next text of 6 brings it back to 10.
  edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  LimitTyping(edit, limit);
  edit->setText(text);
}

std::string TextOf(const QLineEdit& edit) { return platform::ToWin1251(edit.text()); }

void TNumberBox::Show(int value, int min, int max) const {
  if (upDown != nullptr) upDown->SetRange(min, max);
  // The number of digits limits typing only: 12345 in a box of 3 digits is shown whole.
  ShowText(edit, digits, std::to_string(value));
}

void TNumberBox::SetEnabled(bool enabled) const {
  edit->setEnabled(enabled);
  if (upDown != nullptr) upDown->setEnabled(enabled);
}

TNumberBox MakeNumberBox(QWidget* parent, const char* editName, const char* upDownName, int digits,
                         const QRect& editGeometry) {
  TNumberBox box;
  box.edit = MakeTextEdit(parent, editName, digits, KeyFilter::Digital, editGeometry);
  box.digits = digits;
  box.upDown = new TUpDown(parent);
  // QRect::right() is the last column inside the rectangle, hence the 1: an edit at x 100 and 39
  // wide ends at 138, and the up-down covers 139 to 155.
  Place(box.upDown, upDownName,
        QRect(editGeometry.right() + 1, editGeometry.top(), UpDownWidth, editGeometry.height()));
  box.upDown->Associate(box.edit);
  return box;
}

TNumberBox MakeNumberEdit(QWidget* parent, const char* editName, int digits, const QRect& geometry) {
  return {MakeTextEdit(parent, editName, digits, KeyFilter::Digital, geometry), nullptr, digits};
}

void TNumberRow::SetEnabled(bool enabled) const {
  // The up-down and the unit may be null and are then passed over. The casts give the list the one
  // pointer type it needs.
  for (QWidget* widget : {static_cast<QWidget*>(caption), static_cast<QWidget*>(box.edit),
                          static_cast<QWidget*>(box.upDown), static_cast<QWidget*>(unit)})
    if (widget != nullptr) widget->setEnabled(enabled);
}

void TNumberRow::SetVisible(bool visible) const {
  for (QWidget* widget : {static_cast<QWidget*>(caption), static_cast<QWidget*>(box.edit),
                          static_cast<QWidget*>(box.upDown), static_cast<QWidget*>(unit)})
    if (widget != nullptr) widget->setVisible(visible);
}

TNumberRow MakeNumberRow(QWidget* parent, const NumberRowLayout& layout) {
  TNumberRow row;
  // The box comes first: the caption is bound to its edit, and the unit is placed from its
  // up-down. For 3 digits at x 100 the up-down ends at 155, so the unit starts at 159.
  row.box = MakeNumberBox(parent, layout.edit, layout.upDown, layout.digits,
                          QRect(layout.editAt, QSize(NumberEditWidth(layout.digits), EditHeight)));
  row.caption = MakeCaption(parent, layout.caption, layout.captionText,
                            QPoint(layout.captionLeft, layout.editAt.y() + LabelDrop), row.box.edit);
  if (layout.unit != nullptr)
    row.unit = MakeLabel(parent, layout.unit, layout.unitText,
                         QPoint(row.box.upDown->geometry().right() + 4, layout.editAt.y() + LabelDrop));
  return row;
}

QComboBox* MakeDropDown(QWidget* parent, const char* objectName, const std::vector<std::string_view>& items,
                        const QRect& geometry) {
  auto* list = new QComboBox(parent);
  Place(list, objectName, geometry);
  for (const std::string_view item : items) list->addItem(FromWin1251(item));
  return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* objectName, std::string_view text, const QRect& geometry) {
  auto* box = new QCheckBox(FromWin1251(text), parent);
  Place(box, objectName, geometry);
  return box;
}

QLabel* MakeBlankLabel(QWidget* parent, const char* objectName, std::string_view blanks, QPoint at, QCheckBox* box) {
  QLabel* label = MakeLabel(parent, objectName, blanks, at);
  label->setBuddy(box);
  OnEvent(label, QEvent::MouseButtonPress, [label, box] {
    // An event filter sees a press even on a disabled label, which the label itself would ignore,
    // so the check is needed here.
    if (!label->isEnabled()) return;
    // Unlike setChecked(), click() emits clicked as a user's click does, and it does nothing while
    // the box is disabled.
    box->click();
    Event_LabelClick(label);
  });
  HighlightCompanions(box, {label}, QColor(PaleYellow));
  return label;
}

void HighlightCompanions(QWidget* control, std::vector<QWidget*> companions, QColor colour) {
  // The handlers copy the list but hold plain pointers, so the companions must live as long as the
  // control can gain or lose the focus.
  OnEvent(control, QEvent::FocusIn, [companions, colour] {
    for (QWidget* companion : companions) HighlightControl(companion, HighlightSet, colour);
  });
  OnEvent(control, QEvent::FocusOut, [companions] {
    for (QWidget* companion : companions) HighlightControl(companion, HighlightExit);
  });
}

void OnEvent(QWidget* widget, QEvent::Type type, std::function<void()> handler) {
  widget->installEventFilter(new EventHook(widget, type, std::move(handler)));
}

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
  // No null is skipped here, unlike in TNumberRow::SetEnabled, so each pointer passed must be a
  // real widget.
  for (QWidget* control : controls) control->setEnabled(enabled);
}

namespace {

// The radio buttons that exclude each other with this one: its choice
// group's, or else the auto-exclusive radio buttons beside it.
QList<QAbstractButton*> ExclusiveSet(QRadioButton* button) {
  if (QButtonGroup* group = button->group()) return group->buttons();
  QList<QAbstractButton*> set;
  if (button->parentWidget() == nullptr) return {button};
  for (QRadioButton* sibling : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->group() == nullptr && sibling->autoExclusive()) set << sibling;
  return set;
}

// The Tab key stops at the checked button of the set, when that one can take
// the focus, and at no other; with none such it stops at the first one it
// meets. Qt leaves the Tab stop with the button that had the focus last,
// whatever is checked since, so the stop is set again whenever the checked
// button changes or the focus leaves a button.
void PlaceTabStop(QRadioButton* button) {
  const QList<QAbstractButton*> set = ExclusiveSet(button);
  const auto checked = std::find_if(set.begin(), set.end(), [](const QAbstractButton* b) { return b->isChecked(); });
  const bool checkedStops = checked != set.end() && (*checked)->isEnabled();
  for (QAbstractButton* member : set) {
    const bool stop = !checkedStops || member == *checked;
    const int policy = stop ? member->focusPolicy() | Qt::TabFocus : member->focusPolicy() & ~Qt::TabFocus;
    member->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
  }
}

}  // namespace

QRadioButton* MakeRadioButton(QWidget* parent, const char* objectName, std::string_view text, const QRect& geometry) {
  auto* button = new QRadioButton(FromWin1251(text), parent);
  Place(button, objectName, geometry);
  QObject::connect(button, &QRadioButton::toggled, button, [button] { PlaceTabStop(button); });
  for (const QEvent::Type type : {QEvent::FocusOut, QEvent::EnabledChange})
    OnEvent(button, type, [button] { PlaceTabStop(button); });
  return button;
}

QButtonGroup* MakeChoiceGroup(QObject* owner) {
  auto* group = new QButtonGroup(owner);
  group->setExclusive(true);
  return group;
}

void CheckChoice(QButtonGroup* group, int value) {
  if (QAbstractButton* button = group->button(value)) {
    button->setChecked(true);
    return;
  }
  QAbstractButton* checked = group->checkedButton();
  if (checked == nullptr) return;
  // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
  // for that one step. With ids 0 to 2, button 1 checked and the value 7, button 1 is unchecked
  // and no other takes its place.
  group->setExclusive(false);
  checked->setChecked(false);
  group->setExclusive(true);
}

}  // namespace zhelvin
