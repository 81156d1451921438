#pragma once
// The page "TabPK4" ("IP/UDP"): the panel's identifier, the four-part key of
// its messages, and the timing of the message exchange with the servers.
#include <array>

#include "pages/ParamPage.h"

class QLineEdit;

namespace zhelvin {

class TGlyphButton;

class TTabPK4 final : public TParamPage {
  Q_OBJECT
 public:
  explicit TTabPK4(PageContext& context);

  void Redraw_PK4();
  void UnLoad_PK4(T_Command_DEVICE& target) const;

 private:
  void Redraw() override { Redraw_PK4(); }
  void UnLoadInto(T_Command_DEVICE& target) const override { UnLoad_PK4(target); }
  // The page cycle's take-back: the edits completed on the screen too.
  void UnLoad() override;

  void CreateKeyRows();
  void CreateTimingRows();
  void B_PK4_KeyGenerateClick();
  void B_PK4_KeyClearClick();

  QLineEdit* E_PK4_Ident = nullptr;
  std::array<QLineEdit*, 4> E_PK4_Key{};
  TGlyphButton* B_PK4_KeyGenerate = nullptr;
  TGlyphButton* B_PK4_KeyClear = nullptr;
};

}  // namespace zhelvin
