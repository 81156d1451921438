#include "pages/TabKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <string_view>

#include "input/Colors.h"
#include "input/Controls.h"
#include "input/Fonts.h"
#include "input/Highlight.h"
#include "input/LabelClick.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

// The heading of the partition boxes, which also names each of them.
constexpr std::string_view ZonesHeading = "Разделы"_w;

constexpr int RowTop = 46;
constexpr int RowStep = 26;
constexpr int RowHeight = 26;
constexpr int CaptionLeft = 8;
constexpr int AliasLeft = 125;
// The type box shows its longest item whole at its font of 15 pixels: it
// takes two pixels more of the gap after the alias box than 262 / 170 would.
constexpr int TypeLeft = 260;
constexpr int TypeWidth = 172;
constexpr int ZoneLeft = 433;
constexpr int ZoneStep = 20;
constexpr int ZoneWidth = 18;
constexpr int CodeLeft = 600;
constexpr int CodeWidth = 163;

constexpr QRgb DuressColour = qRgb(255, 170, 170);
constexpr QRgb PatrolColour = qRgb(170, 170, 255);
// The code box of the row that holds the focus.
constexpr QRgb RowMarkerColour = qRgb(255, 255, 150);

// Item T is type T.
const std::string_view TypeItems[] = {"Постановка/Снятие"_w, "Принуждение"_w, "Патруль"_w};

int ZoneLeftOf(int partition) { return ZoneLeft + ZoneStep * (partition - 1); }
std::string Numbered(const char* prefix, int key) { return prefix + std::to_string(key); }

// The mark a type puts in front of the alias.
std::string TypeMark(int type) { return type == KeyArming ? std::string() : std::string(1, KeyTypeMarks[type - 1]); }

// The name a key of the type with the alias is stored under.
std::string MarkedName(int type, const std::string& alias) {
  std::string name = TypeMark(type);
  name += alias;
  return name;
}

// The alias has the name's length, one character less behind a type mark, so
// that a stored name never exceeds it.
int AliasLimit(int type) {
  const int length = InputOf(R_ua, 1).length;
  return type == KeyArming ? length : length - 1;
}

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

// The column of the partition boxes. The caption-less label beside each box
// is part of the column, not a control of its own (120 labels would cost the
// start-up): the strip right of the box, in the gap before the next box. It
// is highlighted in the focus colour while its box has the focus, and a click
// on it focuses the box.
class TZoneColumn final : public QWidget {
 public:
  explicit TZoneColumn(QWidget* parent) : QWidget(parent) {}

  // The box whose label is marked, or none.
  void Mark(QCheckBox* box) {
    marked_ = box;
    update();
  }

  // The label of the box, in the column.
  static QRect LabelOf(const QCheckBox& box) {
    return QRect(box.geometry().right() + 1, box.y(), ZoneStep - ZoneWidth, RowHeight);
  }

 protected:
  // Event_LabelClick: the box gets the focus when it is enabled and visible.
  void mousePressEvent(QMouseEvent* event) override {
    for (QCheckBox* box : findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
      if (LabelOf(*box).contains(event->position().toPoint())) {
        if (box->isEnabled() && box->isVisible()) box->setFocus(Qt::MouseFocusReason);
        return;
      }
    QWidget::mousePressEvent(event);
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    if (marked_ == nullptr) return;
    QPainter painter(this);
    painter.fillRect(LabelOf(*marked_), QColor(FocusYellow));
  }

 private:
  QPointer<QCheckBox> marked_;
};

}  // namespace

QColor GetColorKeyType(int type) {
  if (type == KeyDuress) return QColor(DuressColour);
  if (type == KeyPatrol) return QColor(PatrolColour);
  return WindowColor();
}

TTabKeys::TTabKeys(PageContext& context) : TParamPage(PageKeys, context) {
  CreateHeadings();
  Create_Keys();
}

void TTabKeys::CreateHeadings() {
  struct Heading {
    QString name;
    QString text;
    QRect place;
  };
  constexpr int top = 22;
  constexpr int height = 20;
  std::vector<Heading> headings = {
      {QStringLiteral("L_Keys_Alias"), platform::FromWin1251("Псевдоним"_w), QRect(AliasLeft, top, 124, height)},
      {QStringLiteral("L_Keys_Type"), platform::FromWin1251("Тип ключа"_w), QRect(TypeLeft, top, TypeWidth, height)},
      {QStringLiteral("L_Keys_Zones"), platform::FromWin1251(ZonesHeading),
       QRect(ZoneLeft, 2, ZoneStep * (ShownPartitions - 1) + ZoneWidth, height)},
      {QStringLiteral("L_Keys_Code"), platform::FromWin1251("Ключ обучен"_w), QRect(CodeLeft, top, CodeWidth, height)},
  };
  for (int p = 1; p <= ShownPartitions; ++p)
    headings.push_back({QStringLiteral("L_Keys_Zone%1").arg(p), QString::number(p),
                        QRect(ZoneLeftOf(p), top, ZoneWidth, height)});
  // One font for all, given by the row of headings.
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("Keys_Headings"));
  row->setGeometry(0, 0, CodeLeft + CodeWidth, RowTop - 2);
  row->setFont(ArialFont(15, Bold));
  for (const Heading& heading : headings) {
    auto* label = new QLabel(heading.text, row);
    label->setObjectName(heading.name);
    label->setGeometry(heading.place);
    label->setAlignment(Qt::AlignCenter);
  }
}

QWidget* TTabKeys::MakeColumn(const char* objectName, int left, int width, const QFont& font) {
  auto* column = new QWidget(this);
  column->setObjectName(QString::fromLatin1(objectName));
  column->setGeometry(left, RowTop, width, RowStep * (Keys - 1) + RowHeight);
  column->setFont(font);
  return column;
}

void TTabKeys::Create_Keys() {
  // The rows' controls stand in columns that give them their font: a font set
  // on each control would cost the window's start-up (a combo box builds its
  // list at once for a font of its own).
  QWidget* captions = MakeColumn("Keys_Captions", CaptionLeft, AliasLeft - CaptionLeft - 2, ArialFont(19, Bold));
  QWidget* aliases = MakeColumn("Keys_Aliases", AliasLeft, 124, CourierFont(19, Bold));
  QWidget* types = MakeColumn("Keys_Types", TypeLeft, TypeWidth, ArialFont(15, Bold));
  zones_ = new TZoneColumn(this);
  zones_->setObjectName(QStringLiteral("Keys_Zones"));
  zones_->setGeometry(ZoneLeft, RowTop, ZoneStep * ShownPartitions, RowStep * (Keys - 1) + RowHeight);
  QWidget* zones = zones_;
  QWidget* codes = MakeColumn("Keys_Codes", CodeLeft, CodeWidth, CourierFont(16, Bold));
  // A disabled code box keeps the window colour, as every code box does when no row marker is on it.
  QPalette codePalette = codes->palette();
  codePalette.setColor(QPalette::Disabled, QPalette::Base, WindowColor());
  codes->setPalette(codePalette);

  QStringList typeItems;
  for (const std::string_view item : TypeItems) typeItems << platform::FromWin1251(item);
  for (int key = 1; key <= Keys; ++key) {
    KeyRow& row = rows_[key - 1];
    const int top = RowStep * (key - 1);  // in its column

    // Made row by row, left to right: the focus walks the rows in that order.
    row.alias = MakeItemEdit(aliases, Numbered("E_Key_Name", key).c_str(), InputOf(R_ua, 1),
                             QRect(0, top, aliases->width(), RowHeight));
    row.alias->installEventFilter(this);
    connect(row.alias, &QLineEdit::textChanged, this, [this, key] { EditKeyName_Change(key); });
    Bindings().Edits(row.alias, {R_ua, key, 1});

    row.caption = new QLabel(platform::FromWin1251(std::string("Ключ №"_w) + std::to_string(key) + ":"), captions);
    row.caption->setObjectName(QString::fromStdString(Numbered("L_Key", key)));
    row.caption->setGeometry(0, top, captions->width(), RowHeight - 2);
    BindLabel(row.caption, row.alias);

    auto* type = new TKeyTypeBox(types);
    type->setObjectName(QString::fromStdString(Numbered("CB_Key_Type", key)));
    type->setGeometry(0, top, types->width(), RowHeight);
    type->addItems(typeItems);
    type->setCurrentIndex(KeyArming);
    type->installEventFilter(this);
    connect(type, &QComboBox::currentIndexChanged, this, [this, key] { CB_Key_TypeChange(key); });
    Bindings().Edits(type, {R_ua, key, 1});
    row.type = type;

    for (int p = 1; p <= ShownPartitions; ++p) {
      const QString suffix = QString::number(key) + QLatin1Char('_') + QString::number(p);
      const int left = ZoneStep * (p - 1);
      auto* box = new QCheckBox(zones);
      box->setObjectName(QStringLiteral("CB_Key_Zone") + suffix);
      box->setGeometry(left, top, ZoneWidth, RowHeight);
      box->setAccessibleName(platform::FromWin1251(ZonesHeading));
      box->installEventFilter(this);
      connect(box, &QCheckBox::toggled, this, [this, key, p] { CB_Key_ZoneChange(key, p); });
      Bindings().Edits(box, {R_uz, key, 1});
      row.zones[p - 1] = box;
    }

    row.code = new QLineEdit(codes);
    row.code->setObjectName(QString::fromStdString(Numbered("E_Key_Code", key)));
    row.code->setGeometry(0, top, codes->width(), RowHeight);
    row.code->setEnabled(false);
    Bindings().Shows(row.code, {R_ua, key, 2});
  }
}

void TTabKeys::Redraw_Keys() { Keys_RedrawElements(); }

void TTabKeys::UnLoad_Keys(T_Command_DEVICE&) const {}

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
  Keys_SaveName(key, MarkedName(row.type->currentIndex(), TextOf(*row.alias)));
}

void TTabKeys::CB_Key_TypeChange(int key) {
  if (updating_) return;
  const KeyRow& row = rows_[key - 1];
  const int type = row.type->currentIndex();
  QString alias = row.alias->text();
  if (type != KeyArming) alias.truncate(AliasLimit(type));
  // An arming key's name cannot begin with a type mark (a duress key's name
  // "!!A" shows the alias "!A"): it would read back as that type.
  while (type == KeyArming && !alias.isEmpty() &&
         KeyTypeMarks.find(alias.front().toLatin1()) != std::string_view::npos)
    alias.remove(0, 1);
  {
    const QScopedValueRollback<bool> updating(updating_, true);
    ShowScreenText(row.alias, AliasLimit(type), alias);
  }
  Keys_SaveName(key, MarkedName(type, platform::ToWin1251(alias)));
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
  auto* column = static_cast<TZoneColumn*>(zones_);
  for (QCheckBox* box : row.zones)
    if (box == control) column->Mark(entered ? box : nullptr);
}

bool TTabKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  for (int key = 1; key <= Keys; ++key) {
    const KeyRow& row = rows_[key - 1];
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
