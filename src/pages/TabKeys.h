#pragma once
// The page "TabKeys" ("Ключи"): the fifteen touch keys, each in a row of
// controls built at run time: its alias, its type (carried by a mark in front
// of the stored name), the partitions 1..8 it arms and disarms, and whether
// the panel has learned its code. Every edit is stored at once; drawing
// stores nothing.
#include <QColor>
#include <array>
#include <string>

#include "pages/ParamPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zhelvin {

// The background of a key's type box: light red for duress (1), light blue
// for patrol (2), the window colour for any other type.
QColor GetColorKeyType(int type);

class TTabKeys final : public TParamPage {
  Q_OBJECT
 public:
  static constexpr int Keys = T_Command_DEVICE::Keys;
  // The partitions a row shows; 9..16 of a key keep what the configuration holds.
  static constexpr int ShownPartitions = 8;

  explicit TTabKeys(PageContext& context);

  void Redraw_Keys();
  void UnLoad_Keys(T_Command_DEVICE& target) const;

  // Stores the name as "ua" text 1 of the key and tells the SMS-K page (KeyNameSaved).
  void Keys_SaveName(int key, const std::string& name);

 signals:
  // The name of the key was stored: the SMS-K page draws its caption again.
  void KeyNameSaved(int key);

 protected:
  // The row marker on the code box and on a partition box's label while a control of the row has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct KeyRow {
    QLabel* caption = nullptr;
    QLineEdit* alias = nullptr;
    QComboBox* type = nullptr;
    std::array<QCheckBox*, ShownPartitions> zones{};
    QLineEdit* code = nullptr;
  };

  void Redraw() override { Redraw_Keys(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_Keys(target); }

  void CreateHeadings();
  // A column of the rows' controls, all in its font.
  QWidget* MakeColumn(const char* objectName, int left, int width, const QFont& font);
  // Builds the fifteen rows.
  void Create_Keys();

  void Keys_RedrawElements();

  void EditKeyName_Change(int key);
  void CB_Key_TypeChange(int key);
  void CB_Key_ZoneChange(int key, int partition);

  // Focus entered (yes) or left (no) a control of the key's row.
  void RowFocus(int key, QObject* control, bool entered);

  std::array<KeyRow, Keys> rows_{};
  // The column of the partition boxes, which draws their labels.
  QWidget* zones_ = nullptr;
  // Set while the page puts values into its own controls: their change handlers store nothing.
  bool updating_ = false;
};

}  // namespace zhelvin
