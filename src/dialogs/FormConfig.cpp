/*
 * Moves the settings between a kept copy, paramWork_, and the controls. FormShow loads the copy
 * into the controls and ControlsParamWork reads them back, both for applying and for the example
 * name, which is rebuilt whenever a mask text or element kind changes. Applying writes to the
 * store first and updates the copy only when that worked, so a failure or a cancel leaves it as it
 * was. The table of mask texts drives creation, loading and reading alike, so its order ties the
 * controls to their settings.
 */
#include "dialogs/FormConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "input/Controls.h"
#include "input/GlyphPictures.h"
#include "input/StaticText.h"
#include "dialogs/FormError.h"
#include "dialogs/FormPathTree.h"
#include "dialogs/ModalRunner.h"
#include "format/MaskFileName.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;
using platform::TParamWork;

namespace {

constexpr int PathLimit = 16;  // characters that can be typed into the folder edit

// The mask's texts: edit, its caption label, limit of typing, place, and the setting it shows.
struct MaskTextRow {
  const char* edit;
  const char* label;
  std::string_view caption;
  int limit;
  QPoint labelAt;
  QRect geometry;
  // A pointer to the member, so that one loop can load all the texts and another read them back
  // through settings.*setting.
  QString TParamWork::*setting;
};

// A row's index is also the index of its edit in maskEdits_.
const MaskTextRow MaskTexts[] = {
    {"EditMaskPref", "LabelMaskPref", "Префикс:"_w, 10, {12, 31}, {90, 28, 130, 24}, &TParamWork::MaskPref},
    {"EditMaskSuff", "LabelMaskSuff", "Постфикс:"_w, 10, {262, 31}, {346, 28, 130, 24}, &TParamWork::MaskSuff},
    {"EditMaskDelimiter1", "LabelMaskDelimiter1", "Разделитель №1:"_w, 1, {12, 65}, {130, 62, 30, 24},
     &TParamWork::MaskDelim1},
    {"EditMaskDelimiter2", "LabelMaskDelimiter2", "Разделитель №2:"_w, 1, {262, 65}, {380, 62, 30, 24},
     &TParamWork::MaskDelim2},
    {"EditMaskDelimiter3", "LabelMaskDelimiter3", "Разделитель №3:"_w, 1, {512, 65}, {630, 62, 30, 24},
     &TParamWork::MaskDelim3},
};

// The buttons of one element, in the order of the kinds they choose.
struct KindButton {
  const char* name;  // followed by the element's number
  std::string_view caption;
};

// A button's position here is the number kept in MaskIdent, from 0 for "Пусто" to 4 for
// "Постфикс". Another order would give stored settings another meaning.
const KindButton KindButtons[] = {
    {"RadioButtonMaskEmpty", "Пусто"_w},      {"RadioButtonMaskPref", "Префикс"_w},
    {"RadioButtonMaskName", "Псевдоним"_w},   {"RadioButtonMaskIdent", "Идентификатор"_w},
    {"RadioButtonMaskSuff", "Постфикс"_w},
};

// What the example shows in place of a configuration's alias and identifier.
constexpr std::string_view SampleAlias = "ПСЕВДОНИМN"_w;
// Latin letters have the same bytes in Windows-1251, so this text needs no _w.
constexpr std::string_view SampleIdentifier = "AAAABBBBCCCC";

// Gives each element's controls their own object names: "RadioButtonMaskPref" and 2 make
// "RadioButtonMaskPref2".
std::string Numbered(const char* name, int number) { return name + std::to_string(number); }

}  // namespace

// There are three pictures but only two captions, as the folder button, number 3, shows a picture
// alone.
TDialogConfig::TDialogConfig(QWidget* parent, ModalRunner& runner, TFormErrorMessage& errorDialog)
    : TGlyphDialog(parent,
                   {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check),
                     DialogPicture(DialogGlyph::Folder)},
                    {"Отказаться"_w, "Применить"_w}},
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      runner_(runner),
      errorDialog_(errorDialog) {
  // The tables and the control arrays are walked with the same index, so a row added to one side
  // only must stop the build.
  static_assert(std::size(MaskTexts) == MaskTextCount);
  static_assert(std::size(KindButtons) == std::tuple_size_v<decltype(maskButtons_)::value_type>);
  setObjectName(QStringLiteral("DialogConfig"));
  setWindowTitle(FromWin1251("Параметры работы"_w));
  setFixedSize(761, 517);

  QLabel* labelMode = MakeLabel(this, "LabelMode", "Режим открытия/сохранения :"_w, {16, 24});
  RadioButtonNormal = MakeRadioButton(this, "RadioButtonNormal", "обычный"_w, QRect(250, 12, 160, 22));
  RadioButtonList = MakeRadioButton(this, "RadioButtonList", "список "_w, QRect(250, 36, 160, 22));
  // Event_LabelModeClick: the label leads to whichever mode is selected.
  OnEvent(labelMode, QEvent::MouseButtonPress, [this] {
    (RadioButtonList->isChecked() ? RadioButtonList : RadioButtonNormal)->setFocus(Qt::MouseFocusReason);
  });
  // The two mode buttons exclude each other, so either choice toggles RadioButtonList and one
  // connection is enough.
  connect(RadioButtonList, &QRadioButton::toggled, this, &TDialogConfig::EnableListFolder);

  Edit_PathSave = new QLineEdit(this);
  Edit_PathSave->setObjectName(QStringLiteral("Edit_PathSave"));
  Edit_PathSave->setGeometry(16, 90, 697, 28);
  Edit_PathSave->setMaxLength(PathLimit);
  LabelPathSave = MakeCaption(this, "LabelPathSave", "Каталог сохранения файлов:"_w, {16, 70}, Edit_PathSave);
  // ModalNone, because the click opens the folder dialog and must not end this one.
  BtnPath = AddButton("BtnPath", 3, ModalNone, QRect(717, 86, 36, 36), GlyphLayout::PictureTop);
  connect(BtnPath, &QPushButton::clicked, this, &TDialogConfig::BtnPathClick);

  CheckBoxMask = MakeCheckBox(this, "CheckBoxMask", "При сохранении формировать имя файла по маске :"_w,
                              QRect(16, 132, 420, 22));
  CheckBoxMask->setLayoutDirection(Qt::RightToLeft);  // the caption on the left of the box
  CheckBoxMask->adjustSize();
  connect(CheckBoxMask, &QCheckBox::toggled, this, &TDialogConfig::EnableMaskItems);

  GroupBoxMaskRules = new TCaptionGroupBox(this, "GroupBoxMaskRules", "Пораметры формирования имени файла"_w,
                                           QRect(8, 162, 745, 294));
  for (std::size_t i = 0; i < maskEdits_.size(); ++i) {
    const MaskTextRow& row = MaskTexts[i];
    maskEdits_[i] = MakeTextEdit(GroupBoxMaskRules, row.edit, row.limit, KeyFilter::FileName, row.geometry);
    MakeCaption(GroupBoxMaskRules, row.label, row.caption, row.labelAt, maskEdits_[i]);
    // FormExampleText writes to StaticTextExample, which is made further down. Until then nothing
    // here may change a connected text or check a connected button.
    connect(maskEdits_[i], &QLineEdit::textChanged, this, &TDialogConfig::FormExampleText);
  }
  for (int element = 1; element <= MaskElementCount; ++element) {
    // The boxes start at 12, 194, 376 and 558, each 176 wide with a gap of 6; the last ends at
    // 734, inside the 745 of the surrounding box.
    auto* group = new TCaptionGroupBox(GroupBoxMaskRules, Numbered("GroupBoxMaskElement", element).c_str(),
                                       std::string("Элемент №"_w) + std::to_string(element),
                                       QRect(12 + 182 * (element - 1), 98, 176, 134));
    auto& buttons = maskButtons_[static_cast<std::size_t>(element - 1)];
    // The buttons have their element's box as parent, which makes them exclusive within the
    // element and independent of the other elements.
    for (std::size_t kind = 0; kind < buttons.size(); ++kind) {
      // The tops run from 24 to 24 + 21 * 4 = 108, so the last button ends at 128 in a box 134
      // high.
      buttons[kind] = MakeRadioButton(group, Numbered(KindButtons[kind].name, element).c_str(),
                                      KindButtons[kind].caption, QRect(10, 24 + 21 * static_cast<int>(kind), 160, 20));
      connect(buttons[kind], &QRadioButton::toggled, this, &TDialogConfig::FormExampleText);
    }
  }
  MakeLabel(GroupBoxMaskRules, "LabelExample", "Пример формирования имени файла по маске:"_w, {12, 240});
  StaticTextExample = new TStaticText(GroupBoxMaskRules);
  StaticTextExample->setObjectName(QStringLiteral("StaticTextExample"));
  StaticTextExample->setGeometry(12, 258, 721, 26);
  StaticTextExample->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  // ModalNone here too: the dialog may close only once the settings are stored, so BtnOKClick
  // calls done itself.
  BtnOK = AddButton("BtnOK", 2, ModalNone, QRect(100, 466, 249, 40));
  BtnOK->setToolTip(FromWin1251("Применить сделанные настройки"_w));
  BtnOK->setDefault(true);
  connect(BtnOK, &QPushButton::clicked, this, &TDialogConfig::BtnOKClick);
  BtnCancel = AddButton("BtnCancel", 1, ModalCancel, QRect(412, 466, 249, 40));
  BtnCancel->setToolTip(FromWin1251("Отменить изменения настроек"_w));
  SetCancelButton(BtnCancel);

  // Made once and shown again for each choice of a folder; as a child of this dialog it is deleted
  // with it.
  FormSelectPathTree = new TFormSelectPathTree(this);
}

void TDialogConfig::FormShow() {
  ShowScreenText(Edit_PathSave, PathLimit, paramWork_.ListPathSave);
  (paramWork_.ListModeOpenSave ? RadioButtonList : RadioButtonNormal)->setChecked(true);
  // setChecked emits toggled only on a change. When the list button already had the right state,
  // this call is what sets the folder controls.
  EnableListFolder();
  // Called directly for the same reason: on a first showing with MaskMode off the box is already
  // unchecked, no signal comes, and the group would stay enabled.
  EnableMaskItems(paramWork_.MaskMode);
  CheckBoxMask->setChecked(paramWork_.MaskMode);
  for (std::size_t i = 0; i < maskEdits_.size(); ++i)
    ShowScreenText(maskEdits_[i], MaskTexts[i].limit, paramWork_.*MaskTexts[i].setting);
  for (int element = 1; element <= MaskElementCount; ++element) {
    const auto index = static_cast<std::size_t>(element - 1);
    // The stored number passes through UsableMaskKind before it serves as an index; the result
    // must lie in 0 to 4, as there are five buttons.
    const int kind = UsableMaskKind(element, paramWork_.MaskIdent[index]);
    maskButtons_[index][static_cast<std::size_t>(kind)]->setChecked(true);
  }
  // Signals during the loading saw a half-filled form, and controls that did not change sent none,
  // so the example is built once more from the final state.
  FormExampleText();
  BtnCancel->setFocus(Qt::OtherFocusReason);
}

// Reads the controls without changing anything, so it can run at each change. With the third
// button of element 2 checked, MaskIdent[1] becomes 2.
TParamWork TDialogConfig::ControlsParamWork() const {
  // Starting from the copy keeps the values of settings that have no control in this dialog.
  TParamWork settings = paramWork_;
  settings.ListModeOpenSave = RadioButtonList->isChecked();
  settings.ListPathSave = platform::WithTrailingSeparator(Edit_PathSave->text());
  settings.MaskMode = CheckBoxMask->isChecked();
  for (std::size_t i = 0; i < maskEdits_.size(); ++i) settings.*MaskTexts[i].setting = maskEdits_[i]->text();
  // An element without a selected button keeps its kind.
  for (std::size_t element = 0; element < maskButtons_.size(); ++element)
    for (std::size_t kind = 0; kind < maskButtons_[element].size(); ++kind)
      if (maskButtons_[element][kind]->isChecked()) settings.MaskIdent[element] = static_cast<int>(kind);
  return settings;
}

void TDialogConfig::BtnOKClick() {
  const TParamWork applied = ControlsParamWork();
  if (!platform::WriteParamWork(applied)) {
    // The flags hide the continue button and show the fix button, so the user comes back to this
    // dialog, still open with the entries as typed.
    errorDialog_.SetMessages("Настройки не сохранены: файл настроек недоступен для записи"_w,
                             std::string("Проверьте права на запись файла\n"_w) +
                                 platform::ToWin1251(platform::ParamWorkStoreName()),
                             false, true);
    runner_.ShowModal(errorDialog_);
    activateWindow();
    return;
  }
  paramWork_ = applied;
  done(ModalOk);
}

void TDialogConfig::BtnPathClick() {
  FormSelectPathTree->SetSelectedPath(Edit_PathSave->text());
  // With another result the edit keeps its text.
  if (runner_.ShowModal(*FormSelectPathTree) == ModalOk)
    ShowScreenText(Edit_PathSave, PathLimit, FormSelectPathTree->SelectedPath());
  activateWindow();
  Edit_PathSave->setFocus(Qt::OtherFocusReason);
}

void TDialogConfig::EnableListFolder() {
  SetEnabled({LabelPathSave, Edit_PathSave, BtnPath}, RadioButtonList->isChecked());
}

// Qt disables child widgets along with their parent, so the edits and element boxes inside need no
// calls of their own.
void TDialogConfig::EnableMaskItems(bool on) { GroupBoxMaskRules->setEnabled(on); }

// Choosing another kind toggles two buttons and so calls this twice; it only reads the controls
// and sets one text.
void TDialogConfig::FormExampleText() {
  // The mask comes from the controls and not from paramWork_, so the example shows entries that
  // are not applied yet.
  const std::string name = MakeMaskFileName(platform::FileNameMaskOf(ControlsParamWork()), SampleAlias, SampleIdentifier);
  StaticTextExample->setText(FromWin1251(name));
}

}  // namespace zhelvin
