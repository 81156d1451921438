#pragma once
// The error dialog: an error text, a recommendation and up to three answers,
// "Продолжить" (1), "Установить \"по-умолчанию\"" (1) and "Исправить" (4).
#include <string_view>

#include "dialogs/GlyphDialog.h"

namespace zhelvin {

class TStaticText;

class TFormErrorMessage final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormErrorMessage(QWidget* parent);

  // The texts (Windows-1251); "Продолжить" and "Исправить" as asked, no default offer.
  void SetMessages(std::string_view message, std::string_view recommendation, bool showContinue, bool showFix);
  // The texts; "Исправить" alone, or with "Установить \"по-умолчанию\"" when a default is offered.
  void SetErrorContinue(std::string_view message, std::string_view recommendation, bool offerDefault);

 private:
  void SetTexts(std::string_view message, std::string_view recommendation);
  void FormShow() override;

  TStaticText* ST_Message;
  TStaticText* ST_Recomendation;
  TGlyphButton* B_Continue;
  TGlyphButton* B_Default;
  TGlyphButton* B_Cancel;
};

}  // namespace zhelvin
