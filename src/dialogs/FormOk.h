#pragma once
// The notice dialog: a message and a second line with "Продолжить" (1), and
// for a question also "Отказаться" (2). A detail in a smaller font may follow
// the second line (a folder name, say); the dialog grows to hold it.
#include <QString>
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
  // Clears the detail; "Продолжить" gets the focus.
  void SetMessages(std::string_view message, std::string_view secondLine, bool ask);
  // A question whose safe answer is no: "Отказаться" gets the focus, so that
  // Enter, as Esc, gives up.
  void SetCautiousQuestion(std::string_view message, std::string_view secondLine);
  // The text under the second line (after SetMessages); empty hides it.
  void SetDetail(const QString& detail);

 private:
  void FormShow() override;

  TStaticText* StaticTextMessage;
  TStaticText* StaticTextRecomendation;
  TStaticText* StaticTextDetail;
  TGlyphButton* BitBtnContinue;
  TGlyphButton* BitBtnCancel;
  bool cautious_ = false;
};

}  // namespace zhelvin
