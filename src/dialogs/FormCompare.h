#pragma once
// The comparison dialog "Сравнение конфигураций": the items in which two
// configurations differ as saving writes them, one row each (page, item, its
// value in the first, in the second; an instance moved as a whole, its lines), after the lines of the first
// text that its configuration does not carry as written (their number and
// why in the item's column, the line as it stands, what replaces it). As the question before a device
// write it offers "Записать" (1) and "Отказаться" (2, also Esc, Enter and the
// close box); as a view only "Закрыть" (2).
#include <string_view>
#include <vector>

#include "dialogs/GlyphDialog.h"
#include "format/ConfigDiff.h"

class QLabel;
class QTableWidget;

namespace zhelvin {

class TFormCompare final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormCompare(QWidget* parent);

  // The rows and texts (Windows-1251): the heading above the table and the
  // captions of the two value columns; ask: the question before a write.
  void SetDifferences(const std::vector<ConfigDifference>& differences, std::string_view heading,
                      std::string_view firstCaption, std::string_view secondCaption, bool ask);

 private:
  void FormShow() override;

  QLabel* L_Heading;
  QTableWidget* TableDifferences;
  TGlyphButton* B_Write;
  TGlyphButton* B_Refuse;
  TGlyphButton* B_Close;
};

}  // namespace zhelvin
