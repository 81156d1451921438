#pragma once
// The settings dialog "Параметры работы": the open/save mode, the list
// folder and the file-name mask with an example that follows every change.
// "Применить" stores the settings and closes with 1; a store that cannot be
// written is reported and the dialog stays open.
#include <array>

#include "dialogs/GlyphDialog.h"
#include "platform/ParamWork.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zhelvin {

class ModalRunner;
class TCaptionGroupBox;
class TFormErrorMessage;
class TFormSelectPathTree;
class TStaticText;

class TDialogConfig final : public TGlyphDialog {
  Q_OBJECT
 public:
  // runner shows the folder dialog and errorDialog, which reports a store that cannot be written.
  TDialogConfig(QWidget* parent, ModalRunner& runner, TFormErrorMessage& errorDialog);

  // The settings each showing starts from.
  void SetParamWork(const platform::TParamWork& settings) { paramWork_ = settings; }
  // The settings, as "Применить" stored them last.
  const platform::TParamWork& ParamWork() const { return paramWork_; }

 private:
  static constexpr int MaskTextCount = 5;  // prefix, suffix, delimiters 1..3

  void FormShow() override;
  void BtnOKClick();
  void BtnPathClick();
  // The folder label, edit and button serve the list mode only.
  void EnableListFolder();
  void EnableMaskItems(bool on);
  void FormExampleText();
  // The settings as the controls show them.
  platform::TParamWork ControlsParamWork() const;

  ModalRunner& runner_;
  TFormErrorMessage& errorDialog_;
  TFormSelectPathTree* FormSelectPathTree;
  platform::TParamWork paramWork_;

  QRadioButton* RadioButtonNormal;
  QRadioButton* RadioButtonList;
  QLabel* LabelPathSave;
  QLineEdit* Edit_PathSave;
  TGlyphButton* BtnPath;
  QCheckBox* CheckBoxMask;
  TCaptionGroupBox* GroupBoxMaskRules;
  std::array<QLineEdit*, MaskTextCount> maskEdits_{};
  // The buttons of element 1..4, by kind (MaskKind).
  std::array<std::array<QRadioButton*, 5>, MaskElementCount> maskButtons_{};
  TStaticText* StaticTextExample;
  TGlyphButton* BtnOK;
  TGlyphButton* BtnCancel;
};

}  // namespace zhelvin
