#pragma once
// "О программе" (Shift+F1): the program's name and version, its licence, and
// where its guide and the history of writes live. "Закрыть" (Enter, Esc, the
// close box) answers 2.
#include <QString>

#include "dialogs/GlyphDialog.h"

class QLabel;

namespace zhelvin {

class TFormAbout final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* parent);

  void SetTexts(const QString& version, const QString& guide, const QString& history);

 private:
  void FormShow() override;

  QLabel* L_Version;
  QLabel* L_Places;
  TGlyphButton* B_Close;
};

}  // namespace zhelvin
