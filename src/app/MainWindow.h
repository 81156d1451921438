#pragma once
// The main window TForm2: a frame around the parameter pages with the status
// line, the bottom row of buttons, the file list of the list state, and the
// objects that live for the whole run (settings, the configuration document,
// the file list's lexer and configuration, dialogs). The window shows the
// document and asks the user its questions.
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/LazyDialog.h"
#include "app/UndoSteps.h"
#include "input/GlyphButton.h"
#include "input/Highlight.h"
#include "format/ConfigDiff.h"
#include "format/ConfigDocument.h"
#include "format/Lexems.h"
#include "model/CommandDevice.h"
#include "pages/PageTable.h"
#include "platform/ParamWork.h"
#include "validation/RulesUi.h"

class QFileDialog;
class QMessageBox;
class QTabWidget;
class QToolButton;

namespace zhelvin {

class ModalRunner;
class TFormDialogSetKeyConfig;
class TFormCompare;
class TFormErrorMessage;
class TFormAbout;
class TFormFindSetting;
class TFormHistory;
class TDialogConfig;
class TFileListPanel;
class TFormLogicalDisks;
class TFormOkMessage;
class TRulesAdapter;
class TStaticText;
class TTabDebug;

// The page the window opens on, the one page made with the window.
inline constexpr PageId FirstShownPage = PageCommon;

// What the status line says about the configuration.
enum StatusMode { StatusDefaults = 0, StatusFile = 1, StatusDevice = 2 };

class TForm2 final : public QWidget {
  Q_OBJECT
 public:
  // programPath: the program's folder with its trailing separator; arguments:
  // the command line without the program name; runner: shows the modal
  // dialogs (the dialogs' own modal loop when none is given).
  TForm2(QString programPath, QStringList arguments, ModalRunner* runner = nullptr);
  ~TForm2() override;

  // Start-up at the first showing: settings, defaults, the start-up file,
  // title, pages, button faces. Runs once; the first show queues it.
  void FormShow();

  // The status line for a file (may be empty), mode, version and date, and
  // the read-only state that "lock.txt" beside the file brings.
  void FormatStaticTextStatus(const QString& fileName, int mode, std::string_view version, const QString& date);

  void Redraw_All();
  // Every page taken back into MainConfig, as saving, writing to the device
  // and printing start: the GSM page sorts its phones and draws itself again,
  // no other page is drawn.
  void UnLoad_All();
  // Every page taken back into a copy of MainConfig: the configuration as the
  // pages hold it, with neither a control nor MainConfig changed.
  T_Command_DEVICE TakenBack();
  // What saving would write now: the saved form of TakenBack().
  std::string TextToSave();

  // The pages state (yes) or the list state (no) of the bottom row.
  void ButtonVisible(bool pagesState);

  // Shows the page (one whose tab is visible) and focuses the control, if any.
  void GotoItem(QWidget* page, QWidget* control);

  // The one open sequence: the file opened into the document (an enciphered
  // one deciphered, asking for keys from `key` on), every page drawn, the
  // status line and the title. No when it could not be read: the user has
  // been told why, and nothing loaded changes.
  bool OpenConfigFile(const QString& fileName, StatusMode mode, std::string key);

  // Undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z) of the installer's edits
  // on every page: each edit that changed what saving would write is one
  // step, typing in one box until the focus leaves it too. The pages show
  // again what they showed before the step, or after it, and the step's page
  // is shown with its control focused. A file loaded starts anew. Only in
  // the pages state; yes when a step was undone or redone.
  bool Undo();
  bool Redo();
  bool CanUndo();
  bool CanRedo();

  // The rules' way into the window, for the checks before saving and writing.
  RulesUi& Rules();

  // "Сохранить": every page taken back, the rules checked, the text written
  // to the file chosen in the save dialog. Yes when it was written and its
  // disk confirmed it.
  bool B_SaveClick();
  // "В устройство...": as saving, onto the disk chosen in the device-disk
  // dialog as config.ini, then the clock file beside it. A disk of an armed
  // panel (lock.txt) is asked about; a config.ini there is compared with what
  // would replace it, which the installer confirms, and kept with its clock
  // file in the history of writes before anything on the disk changes.
  void B_SaveToDeviceClick();
  // "История записей..." (Ctrl+H, the button in the corner of the page
  // tabs): the history dialog, and from an entry the old configuration opened
  // or compared with the one open now. Only in the pages state.
  void B_HistoryClick();
  // "Сравнить с файлом..." (Ctrl+D, and from the history dialog): the
  // configuration as the pages hold it compared with a file chosen in the
  // open dialog, an enciphered one opened with its key as on opening. Only in
  // the pages state; nothing in the window changes.
  void B_CompareFileClick();
  // F1: the user's guide in the system's browser; told when it is not installed or no browser opens it.
  void ShowGuide();
  // Shift+F1: the About box.
  void ShowAbout();
  // Ctrl+F: the search for a setting by its label, its page or its item
  // name; the one chosen is shown on its page and focused.
  void B_FindSettingClick();

  T_Command_DEVICE& MainConfig() { return document_.Config(); }
  const T_Command_DEVICE& MainConfig() const { return document_.Config(); }
  const platform::TParamWork& ParamWork() const { return paramWork_; }
  const std::string& TextBuffer() const { return document_.TextBuffer(); }
  // The page, made first if it was not yet (see EnsurePages).
  TParamPage* Page(PageId id);

  // Only the page shown first is made with the window; the others follow
  // right after the window's first paint, or at once when anything needs
  // them: a tab chosen, the pages taken back, a page asked for. Made late,
  // a page is drawn from the configuration as the load drew the others, so
  // it shows what it would have shown had it been made with the window.
  void EnsurePages();
  bool PagesComplete() const { return pagesComplete_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The first paint queues the making of the pages not yet made.
  void paintEvent(QPaintEvent* event) override;
  // Closing never drops edits silently: see ConfirmLosingEdits.
  void closeEvent(QCloseEvent* event) override;
  // One file dragged from a file manager onto the window, in the pages
  // state, is opened as "Открыть" opens it, after the unsaved-edits question.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreatePages();
  // The pages made late go where the window's focus chain would have held
  // them, had they been made with it: between the first page and the text page.
  void PlaceLatePagesInFocusChain(const std::vector<TParamPage*>& late);
  void CreateButtons();
  void CreateSaveDialogs();
  QMessageBox* MakeSaveEditsQuestion();
  // The platform's file dialogs are made when first asked for: making them
  // costs more than all the pages.
  QFileDialog& OpenDialog();
  // The open dialog's history and sidebar: the folders files were opened
  // from, kept from run to run (platform::ReadRecentFolders).
  void ShowRecentFoldersIn(QFileDialog& dialog);
  void RememberFolderOf(const QString& fileName);
  // The file list of the list state, made when the list is first opened.
  TFileListPanel& FileListPanel();
  QFileDialog& SaveDialog();

  void SetTitle(const QString& fileName);
  void SetPagesVisible(bool visible);
  // The shown page's focus back (TParamPage::RestoreFocus). When the page
  // focuses none of its controls, no other control outside the pages keeps
  // the focus either: hiding the page before handed it on along the focus
  // chain, to the bottom row, where a Space would run a button.
  void RestorePageFocus(TParamPage& page);
  // Every page and the text page drawn from what the document has loaded.
  void DrawLoaded();
  std::string_view VersionText() const;
  // The error dialog for a file that cannot be opened.
  void ShowOpenError(std::string_view recommendation);
  // Yes for a file opened; otherwise the user is told why, unless the key
  // prompt already has.
  bool OpenedOrTold(OpenStatus status);

  void CreateUndoShortcuts();
  // What the pages show now, and the pages drawn to show it again.
  ShownState Shown();
  void DrawShown(const ShownState& state);
  // A control of a page changed. Whether what saving would write changed is
  // learnt once the change is complete, when the window is idle again (RecordEdit).
  void EditHappened(QWidget* control);
  QWidget* EditedControl() const;
  // The edit waiting, if any, recorded as a step when it changed what saving
  // would write; the step's control is the one with the focus, else the
  // first one that changed.
  void RecordEdit();
  // No step before what the pages show now.
  void StartUndo();
  void ShowStep(const UndoStep& step);

  // The factory defaults with an empty text buffer, as when no file is loaded.
  void LoadDefaults();

  // When saving would now write another text than right after the last load
  // or save, asks whether to save it first; asking changes nothing. Yes when
  // the caller may go on (saved, or the edits given up); no to keep the
  // window and the edits.
  bool ConfirmLosingEdits();
  // Why a configuration was not written; replacing: a file stood in its place.
  void ShowWriteError(bool replacing);
  // A configuration written whose arrival the disk did not confirm: the old
  // file is gone, the new one may not be whole.
  void ShowUnconfirmedWrite(std::string_view message, std::string_view recommendation);
  void ShowNotice(std::string_view message, std::string_view secondLine);

  // The device write onto the chosen disk, from reading it to the notice;
  // true when the disk changed after its comparison, which is then shown
  // again. armedConfirmed: the installer has already said yes to an armed panel.
  bool WriteOntoDisk(const QString& disk, bool& armedConfirmed);
  void ShowNotRegularOnDisk(const std::vector<std::string_view>& names);
  void ShowDiskChanged();
  // The question before writing onto the disk of an armed panel; yes to go on.
  bool ConfirmArmedPanel();
  void OpenHistoryEntry(const QString& entry);
  void CompareWithHistoryEntry(const QString& entry);
  // The comparison dialog of the configuration text `old` against the one
  // open in the window, its items named as the pages name them. The heading
  // is sameHeading when nothing differs, otherwise differingHeading followed
  // by the count of differences.
  void ShowComparison(std::string_view old, std::string_view sameHeading, std::string_view differingHeading,
                      std::string_view firstCaption);

  void B_OpenClick();
  void B_DefaultClick();
  void B_PrintClick();
  // The settings dialog; "Применить" has stored what it returns.
  void B_ConfigClick();
  void OpenFileDirectly();
  // A file the user chose (in the open dialog, or dropped onto the window)
  // opened as the open dialog opens it.
  void OpenChosenFile(const QString& fileName);
  void OpenFromList(const QString& fileName, bool enciphered);
  void CloseFileList();

  // The run's objects.
  platform::TParamWork paramWork_;
  QStringList arguments_;
  std::unique_ptr<ModalRunner> ownRunner_;
  ModalRunner* runner_;
  ConfigDocument document_;
  TLexPipe lexer_;  // the file list's
  T_Command_DEVICE previewConfig_;
  PageContext pageContext_;
  bool started_ = false;
  bool pagesComplete_ = false;    // every page made
  bool latePagesQueued_ = false;  // their making queued by the first paint
  bool pagesDrawn_ = false;       // the pages have been drawn from the configuration
  bool facesDrawn_ = false;       // the glyph buttons' faces have been drawn
  bool swappingSheets_ = false;   // empty sheets being replaced by their pages

  UndoSteps undoSteps_;
  bool editPending_ = false;          // a control changed since the last RecordEdit
  QPointer<QWidget> editedControl_;   // the first one
  bool focusedEdited_ = false;        // the control with the focus is among them
  bool drawingShown_ = false;         // the pages being drawn by undo or redo

  // Controls.
  GlyphSet IL_Buttons;
  QTabWidget* PagesParam = nullptr;
  std::array<TParamPage*, PageCount> pages_{};
  TTabDebug* TabDebug = nullptr;
  TStaticText* StaticTextStatus = nullptr;
  TGlyphButton* B_Open = nullptr;
  TGlyphButton* B_Print = nullptr;
  TGlyphButton* B_SaveToDevice = nullptr;
  TGlyphButton* B_Save = nullptr;
  TGlyphButton* B_Default = nullptr;
  TGlyphButton* B_Config = nullptr;
  QToolButton* B_History = nullptr;  // in the corner of the page tabs

  TFileListPanel* fileListPanel_ = nullptr;  // see FileListPanel()

  // Dialogs, made when first used and then reused.
  LazyDialog<TFormErrorMessage> FormErrorMessage;
  LazyDialog<TFormOkMessage> FormOkMessage;
  LazyDialog<TFormDialogSetKeyConfig> FormDialogSetKeyConfig;
  LazyDialog<TDialogConfig> DialogConfig;
  QFileDialog* OpenDialog1 = nullptr;
  QList<QUrl> openDialogPlaces_;  // the open dialog's own sidebar, before the recent folders
  QFileDialog* SaveDialog1 = nullptr;
  bool saveFolderSet_ = false;  // the save dialog's first folder, set once in list mode
  TFormLogicalDisks* FormLogicalDisks = nullptr;
  LazyDialog<QMessageBox> MessageSaveEdits;  // its standard icon alone costs more than a page
  LazyDialog<TFormCompare> FormCompare;
  LazyDialog<TFormHistory> FormHistory;
  LazyDialog<TFormFindSetting> FormFindSetting;
  LazyDialog<TFormAbout> FormAbout;

  std::unique_ptr<TRulesAdapter> rulesAdapter_;  // made with the error dialog, by the first check
  std::unique_ptr<FocusConventions> focusConventions_;  // last: it ends first
};

}  // namespace zhelvin
