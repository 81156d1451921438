#pragma once
// The history dialog "История записей в прибор": the device writes kept for
// this user, panel by panel, the newest first, each with its time, what stood
// on the panel and what was written over it. "Открыть" answers 1, "Сравнить"
// answers Compare, "Сравнить с файлом..." CompareFile (the window's command
// of that name, with no entry), "Закрыть" (Esc, the close box) 2; "Открыть"
// and "Сравнить" need an entry selected.
#include <QString>

#include "dialogs/GlyphDialog.h"

class QLabel;
class QTreeWidget;

namespace zhelvin {

class TFormHistory final : public TGlyphDialog {
  Q_OBJECT
 public:
  static constexpr int Compare = 3;
  static constexpr int CompareFile = 5;

  explicit TFormHistory(QWidget* parent);

  // The selected entry's folder, or empty when no entry is selected.
  QString SelectedEntryFolder() const;

 private:
  // Reads the history again; the entry selected before stays selected.
  void FormShow() override;
  void EnableButtons();

  QTreeWidget* TreeHistory;
  QLabel* L_Empty;
  QLabel* L_Folder;
  TGlyphButton* B_OpenEntry;
  TGlyphButton* B_CompareEntry;
  TGlyphButton* B_CompareFile;
  TGlyphButton* B_Close;
};

}  // namespace zhelvin
