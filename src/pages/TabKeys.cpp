#include "pages/TabKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <string_view>

#include "app/input/Colors.h"
#include "app/input/Controls.h"
#include "app/input/Fonts.h"
#include "app/input/Highlight.h"
#include "app/input/LabelClick.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int RowTop = 46;
constexpr int RowStep = 26;
constexpr int RowHeight = 26;
constexpr int CaptionLeft = 8;
constexpr int AliasLeft = 125;
constexpr int TypeLeft = 262;
constexpr int ZoneLeft = 433;
constexpr int ZoneStep = 20;
constexpr int ZoneWidth = 18;
constexpr int CodeLeft = 600;
constexpr int CodeWidth = 163;

// An alias has at most 10 characters, 9 behind a type mark: a stored name never exceeds 10.
constexpr int AliasLength = 10;
constexpr int MarkedAliasLength = 9;

constexpr QRgb DuressColour = qRgb(255, 170, 170);
constexpr QRgb PatrolColour = qRgb(170, 170, 255);
// The code box of the row that holds the focus.
constexpr QRgb RowMarkerColour = qRgb(255, 255, 150);

// Item T is type T.
const std::string_view TypeItems[] = {"Постановка/Снятие"_w, "Принуждение"_w, "Патруль"_w};

int RowTopOf(int key) { return RowTop + RowStep * (key - 1); }
int ZoneLeftOf(int partition) { return ZoneLeft + ZoneStep * (partition - 1); }
std::string Numbered(const char* prefix, int key) { return prefix + std::to_string(key); }

// The mark a type puts in front of the alias.
std::string TypeMark(int type) {
  if (type == KeyDuress) return "!";
  if (type == KeyPatrol) return "*";
  return {};
}

int AliasLimit(int type) { return type == KeyArming ? AliasLength : MarkedAliasLength; }

// The type box: the type is only picked from the list, never typed; while it
// does not hold the focus it wears the colour of the type it showed when the
// focus left it or the page was drawn.
class TKeyTypeBox final : public QComboBox {
 public:
  explicit TKeyTypeBox(QWidget* parent) : QComboBox(parent) {}

  // The colour of the type it shows now, from now until the focus enters again.
  void ShowTypeColour() {
    typeColour_ = GetColorKeyType(currentIndex());
    typeShown_ = true;
    update();
  }

 protected:
  // ComboBoxKeyTypeKeyPress: a typed character is discarded (no search by
  // letter); keys that type nothing, the arrows among them, pick as usual.
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
      event->accept();
      return;
    }
    QComboBox::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    typeShown_ = false;  // the focus colour of the highlight convention
    QComboBox::focusInEvent(event);
  }

  // CB_Key_TypeExit. Opening its own list is no exit.
  void focusOutEvent(QFocusEvent* event) override {
    if (event->reason() != Qt::PopupFocusReason) ShowTypeColour();
    QComboBox::focusOutEvent(event);
  }

  void initStyleOption(QStyleOptionComboBox* option) const override {
    QComboBox::initStyleOption(option);
    if (!typeShown_) return;
    // A box that cannot be typed into draws its face with the button colour.
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
      option->palette.setColor(role, typeColour_);
  }

  // The text field is filled flat with the background (the style would shade it):
  // the type's colour, or the focus colour while the box has the focus.
  void paintEvent(QPaintEvent* /*event*/) override {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, typeShown_ ? typeColour_ : palette().color(QPalette::Base));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }

 private:
  QColor typeColour_ = WindowColor();
  bool typeShown_ = true;
};

TKeyTypeBox* TypeBox(QComboBox* box) { return static_cast<TKeyTypeBox*>(box); }

}  // namespace

QColor GetColorKeyType(int type) {
  if (type == KeyDuress) return QColor(DuressColour);
  if (type == KeyPatrol) return QColor(PatrolColour);
  return WindowColor();
}

TTabKeys::TTabKeys(PageContext& context) : TParamPage("TabKeys", context) {
  CreateHeadings();
  Create_Keys();
}

void TTabKeys::CreateHeadings() {
  struct Heading {
    const char* name;
    std::string_view text;
    QRect place;
  };
  constexpr int top = 22;
  constexpr int height = 20;
  const Heading headings[] = {
      {"L_Keys_Alias", "Псевдоним"_w, QRect(AliasLeft, top, 124, height)},
      {"L_Keys_Type", "Тип ключа"_w, QRect(TypeLeft, top, 170, height)},
      {"L_Keys_Zones", "Разделы"_w, QRect(ZoneLeft, 2, ZoneLeftOf(ShownPartitions) + ZoneWidth - ZoneLeft, height)},
      {"L_Keys_Code", "Ключ обучен"_w, QRect(CodeLeft, top, CodeWidth, height)},
  };
  for (const Heading& heading : headings) {
    QLabel* label = MakeLabel(this, heading.name, heading.text, heading.place.topLeft());
    label->setFont(ArialFont(15, Bold));
    label->setGeometry(heading.place);
    label->setAlignment(Qt::AlignCenter);
  }
  for (int p = 1; p <= ShownPartitions; ++p) {
    QLabel* digit = MakeLabel(this, Numbered("L_Keys_Zone", p).c_str(), std::to_string(p), QPoint(ZoneLeftOf(p), top));
    digit->setFont(ArialFont(15, Bold));
    digit->setGeometry(ZoneLeftOf(p), top, ZoneWidth, height);
    digit->setAlignment(Qt::AlignCenter);
  }
}

void TTabKeys::Create_Keys() {
  const QFont captionFont = ArialFont(19, Bold);
  const QFont aliasFont = CourierFont(19, Bold);
  const QFont typeFont = ArialFont(14, Bold);
  const QFont codeFont = CourierFont(16, Bold);
  std::vector<std::string_view> types(std::begin(TypeItems), std::end(TypeItems));
  for (int key = 1; key <= Keys; ++key) {
    KeyRow& row = rows_[key - 1];
    const int top = RowTopOf(key);

    // Made before the row's other controls: the focus walks a row from left to right.
    row.alias = MakeTextEdit(this, Numbered("E_Key_Name", key).c_str(), AliasLength, KeyFilter::Text,
                             QRect(AliasLeft, top, 124, RowHeight));
    row.alias->setFont(aliasFont);
    row.alias->installEventFilter(this);
    connect(row.alias, &QLineEdit::textChanged, this, [this, key] { EditKeyName_Change(key); });

    row.caption = MakeCaption(this, Numbered("L_Key", key).c_str(),
                              std::string("Ключ №"_w) + std::to_string(key) + ":", QPoint(CaptionLeft, top), row.alias);
    row.caption->setFont(captionFont);
    row.caption->setGeometry(CaptionLeft, top, AliasLeft - CaptionLeft - 2, RowHeight - 2);

    auto* type = new TKeyTypeBox(this);
    type->setObjectName(QString::fromStdString(Numbered("CB_Key_Type", key)));
    type->setGeometry(TypeLeft, top, 170, RowHeight);
    type->setFont(typeFont);
    for (const std::string_view item : types) type->addItem(platform::FromWin1251(item));
    type->setCurrentIndex(KeyArming);
    type->installEventFilter(this);
    connect(type, &QComboBox::currentIndexChanged, this, [this, key] { CB_Key_TypeChange(key); });
    row.type = type;

    for (int p = 1; p <= ShownPartitions; ++p) {
      const std::string suffix = std::to_string(key) + "_" + std::to_string(p);
      // The caption-less label to the right of its box, in the gap before the next box.
      QLabel* label = MakeLabel(this, ("L_Key_Zone" + suffix).c_str(), {}, QPoint(ZoneLeftOf(p) + ZoneWidth, top));
      label->setGeometry(ZoneLeftOf(p) + ZoneWidth, top, ZoneStep - ZoneWidth, RowHeight);
      QCheckBox* box = MakeCheckBox(this, ("CB_Key_Zone" + suffix).c_str(), {}, QRect(ZoneLeftOf(p), top, ZoneWidth, RowHeight));
      label->setBuddy(box);
      label->installEventFilter(this);
      box->installEventFilter(this);
      connect(box, &QCheckBox::toggled, this, [this, key, p] { CB_Key_ZoneChange(key, p); });
      row.zones[p - 1] = box;
      row.zoneLabels[p - 1] = label;
    }

    row.code = new QLineEdit(this);
    row.code->setObjectName(QString::fromStdString(Numbered("E_Key_Code", key)));
    row.code->setGeometry(CodeLeft, top, CodeWidth, RowHeight);
    row.code->setFont(codeFont);
    row.code->setEnabled(false);
    // A disabled box keeps the window colour, as every code box does when no row marker is on it.
    HighlightControl(row.code, HighlightExit);
  }
}

void TTabKeys::Redraw_Keys() { Keys_RedrawElements(); }

void TTabKeys::UnLoad_Keys() {}

void TTabKeys::Keys_RedrawElements() {
  const QScopedValueRollback<bool> updating(updating_, true);
  const T_Command_DEVICE& config = Context().MainConfig;
  for (int key = 1; key <= Keys; ++key) {
    KeyRow& row = rows_[key - 1];
    const KeyType type = config.GetKeyType(key);
    row.type->setCurrentIndex(type);
    TypeBox(row.type)->ShowTypeColour();
    // The alias as stored; behind a type mark, its first 9 characters. Nothing is stored back.
    ShowText(row.alias, AliasLimit(type), config.GetKeyAlias(key));
    for (int p = 1; p <= ShownPartitions; ++p) row.zones[p - 1]->setChecked(config.IsKeyInZone(key, p));
    // One "*" per character of the learned code: the code itself never reaches the box.
    row.code->setText(QString(static_cast<int>(config.Text(R_ua, key, 2).size()), QLatin1Char('*')));
  }
}

void TTabKeys::Keys_SaveName(int key, const std::string& name) {
  Context().MainConfig.SetText(R_ua, key, 1, name);
  emit KeyNameSaved(key);
}

void TTabKeys::EditKeyName_Change(int key) {
  if (updating_) return;
  const KeyRow& row = rows_[key - 1];
  Keys_SaveName(key, TypeMark(row.type->currentIndex()) + TextOf(*row.alias));
}

void TTabKeys::CB_Key_TypeChange(int key) {
  if (updating_) return;
  const KeyRow& row = rows_[key - 1];
  const int type = row.type->currentIndex();
  QString alias = row.alias->text();
  if (type != KeyArming && alias.size() > MarkedAliasLength) alias.truncate(MarkedAliasLength);
  {
    const QScopedValueRollback<bool> updating(updating_, true);
    row.alias->setMaxLength(AliasLimit(type));
    row.alias->setText(alias);
  }
  Keys_SaveName(key, TypeMark(type) + platform::ToWin1251(alias));
}

void TTabKeys::CB_Key_ZoneChange(int key, int partition) {
  if (updating_) return;
  Context().MainConfig.SetKeyZone(key, partition, rows_[key - 1].zones[partition - 1]->isChecked());
}

void TTabKeys::RowFocus(int key, QObject* control, bool entered) {
  const KeyRow& row = rows_[key - 1];
  const auto mark = [entered](QWidget* companion) {
    HighlightControl(companion, entered ? HighlightSet : HighlightExit, QColor(RowMarkerColour));
  };
  mark(row.code);
  for (int p = 0; p < ShownPartitions; ++p)
    if (row.zones[p] == control) mark(row.zoneLabels[p]);
}

bool TTabKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonPress) return false;
  for (int key = 1; key <= Keys; ++key) {
    const KeyRow& row = rows_[key - 1];
    if (type == QEvent::MouseButtonPress) {
      for (QLabel* label : row.zoneLabels)
        if (label == watched && label->isEnabled()) Event_LabelClick(label);
      continue;
    }
    const bool inRow = watched == row.alias || watched == row.type ||
                       std::find(row.zones.begin(), row.zones.end(), watched) != row.zones.end();
    if (!inRow) continue;
    // Opening the type box's own list leaves the row as it is.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) RowFocus(key, watched, type == QEvent::FocusIn);
    break;
  }
  return false;
}

}  // namespace zhelvin
