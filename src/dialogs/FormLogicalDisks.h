#pragma once
// The device-disk dialog "Выбор диска устройства:": the removable disks the
// configuration can be written to; "Выбрать" answers 1 with the selected
// disk, "Отказаться" (Esc, the close box) answers 2 with none.
#include <QString>
#include <vector>

#include "dialogs/GlyphDialog.h"
#include "platform/RemovableDisks.h"

class QListWidget;

namespace zhelvin {

class TFormLogicalDisks final : public TGlyphDialog {
  Q_OBJECT
 public:
  explicit TFormLogicalDisks(QWidget* parent);

  // The root folder of the selected disk (with its trailing separator), or
  // empty when no line is selected.
  QString SelectedDiskLetter() const;

 private:
  void FormShow() override;

  std::vector<platform::TRemovableDisk> disks_;
  QListWidget* ListBoxDisks;
  TGlyphButton* BtnOK;
  TGlyphButton* BtnCancel;
};

}  // namespace zhelvin
