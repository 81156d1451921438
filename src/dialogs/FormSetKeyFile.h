#pragma once
// The key dialog: asks for the key of an enciphered configuration file.
// Its edit keeps the text between showings; the last key confirmed with
// "Применить" is kept for the whole run as LastConfigKey.
#include <string>

#include "dialogs/GlyphDialog.h"

class QLineEdit;

namespace zhelvin {

class TStaticText;

class TFormDialogSetKeyConfig final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormDialogSetKeyConfig(QWidget* parent);

  // The layout for asking the key of a file, the note "(текущий ключ не верный)" shown.
  void PrepareKeyDialog();
  void SetWrongKeyNoteVisible(bool visible);

  // The edit's text, Windows-1251.
  std::string KeyText() const;
  // The last key confirmed with "Применить" (Windows-1251), empty until then.
  const std::string& LastConfigKey() const { return lastConfigKey_; }

 private:
  void FormShow() override;

  TStaticText* StaticTextRecomendation;
  TStaticText* StaticTextErrorKey;
  QLineEdit* EditKEYConfig;
  TGlyphButton* BtnOK;
  TGlyphButton* BtnCancel;
  std::string lastConfigKey_;
};

}  // namespace zhelvin
