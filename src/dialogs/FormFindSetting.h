#pragma once
// The search for a setting "Поиск параметра": a part of a label, a page's
// caption or an item's name typed into the edit lists the settings that hold
// it (page, label, the value now); Enter or "Перейти" answers 1 with the
// chosen one, "Отказаться" (Esc, the close box) 2.
#include <QString>
#include <vector>

#include "dialogs/GlyphDialog.h"

class QLineEdit;
class QTableWidget;

namespace zhelvin {

class TFormFindSetting final : public TGlyphDialog {
  Q_OBJECT
 public:
  struct Entry {
    QString page;
    QString label;
    QString value;
    QString names;  // further words found by the search: the item's names
  };

  explicit TFormFindSetting(QWidget* parent);

  // The settings to search; the edit keeps what was typed last.
  void SetEntries(std::vector<Entry> entries);
  // The chosen entry's index, -1 when none is listed.
  int Chosen() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow() override;
  // Lists the entries that hold the typed text, the first of them selected.
  void Search();

  std::vector<Entry> entries_;
  QLineEdit* E_Find;
  QTableWidget* TableFound;
  TGlyphButton* B_Goto;
  TGlyphButton* B_Cancel;
};

}  // namespace zhelvin
