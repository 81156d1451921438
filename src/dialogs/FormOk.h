#pragma once
// The notice dialog: a message and a second line with "Продолжить" (1), and
// for a question also "Отказаться" (2).
#include <string_view>

#include "dialogs/GlyphDialog.h"

namespace zhelvin {

class TStaticText;

class TFormOkMessage final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormOkMessage(QWidget* parent);

  // The texts (Windows-1251). With ask, "Отказаться" stands on the left and
  // "Продолжить" on the right; without it "Продолжить" alone in the middle.
  void SetMessages(std::string_view message, std::string_view secondLine, bool ask);

 private:
  void FormShow() override;

  TStaticText* StaticTextMessage;
  TStaticText* StaticTextRecomendation;
  TGlyphButton* BitBtnContinue;
  TGlyphButton* BitBtnCancel;
};

}  // namespace zhelvin
