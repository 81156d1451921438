#pragma once
// The main window TForm2: a frame around the parameter pages with the status
// line, the bottom row of buttons, the file list of the list state, and the
// objects that live for the whole run (settings, the configuration document,
// the file list's lexer and configuration, dialogs). The window shows the
// document and asks the user its questions.
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/LazyDialog.h"
#include "input/GlyphButton.h"
#include "input/Highlight.h"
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
class TFormHistory;
class TDialogConfig;
class TFileListPanel;
class TFormLogicalDisks;
class TFormOkMessage;
class TRulesAdapter;
class TStaticText;
class TTabDebug;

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
  void UnLoad_All();

  // The pages state (yes) or the list state (no) of the bottom row.
  void ButtonVisible(bool pagesState);

  // Shows the page (one whose tab is visible) and focuses the control, if any.
  void GotoItem(QWidget* page, QWidget* control);

  // The one open sequence: the file opened into the document (an enciphered
  // one deciphered, asking for keys from `key` on), every page drawn, the
  // status line and the title. No when it could not be read: the user has
  // been told why, and nothing loaded changes.
  bool OpenConfigFile(const QString& fileName, StatusMode mode, std::string key);

  // The rules' way into the window, for the checks before saving and writing.
  RulesUi& Rules();

  // What saving, writing to the device and printing start with: every page
  // taken back into MainConfig, MainConfig put in its saved form, and every
  // page drawn again from it, so that each page shows what the model holds.
  // Answers the text saving writes.
  std::string TakeBackAll();

  // "Сохранить": every page taken back, the rules checked, the text written
  // to the file chosen in the save dialog. Yes when it was written.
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

  T_Command_DEVICE& MainConfig() { return document_.Config(); }
  const T_Command_DEVICE& MainConfig() const { return document_.Config(); }
  const platform::TParamWork& ParamWork() const { return paramWork_; }
  const std::string& TextBuffer() const { return document_.TextBuffer(); }
  TParamPage* Page(PageId id) const { return pages_[id]; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing never drops edits silently: see ConfirmLosingEdits.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreatePages();
  void CreateButtons();
  void CreateSaveDialogs();
  QMessageBox* MakeSaveEditsQuestion();
  // The platform's file dialogs are made when first asked for: making them
  // costs more than all the pages.
  QFileDialog& OpenDialog();
  // The file list of the list state, made when the list is first opened.
  TFileListPanel& FileListPanel();
  QFileDialog& SaveDialog();

  void SetTitle(const QString& fileName);
  void SetPagesVisible(bool visible);
  // Every page and the text page drawn from what the document has loaded.
  void DrawLoaded();
  std::string_view VersionText() const;
  // The error dialog for a file that cannot be opened.
  void ShowOpenError(std::string_view recommendation);

  // The factory defaults with an empty text buffer, as when no file is loaded.
  void LoadDefaults();

  // When saving would now write another text than right after the last load
  // or save, asks whether to save it first. Yes when the caller may go on
  // (saved, or the edits given up); no to keep the window and the edits.
  bool ConfirmLosingEdits();
  // Why a configuration was not written; replacing: a file stood in its place.
  void ShowWriteError(bool replacing);
  void ShowNotice(std::string_view message, std::string_view secondLine);

  // The question before writing onto the disk of an armed panel; yes to go on.
  bool ConfirmArmedPanel();
  void OpenHistoryEntry(const QString& entry);
  void CompareWithHistoryEntry(const QString& entry);

  void B_OpenClick();
  void B_DefaultClick();
  void B_PrintClick();
  // The settings dialog; "Применить" has stored what it returns.
  void B_ConfigClick();
  void OpenFileDirectly();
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
  QFileDialog* SaveDialog1 = nullptr;
  bool saveFolderSet_ = false;  // the save dialog's first folder, set once in list mode
  TFormLogicalDisks* FormLogicalDisks = nullptr;
  LazyDialog<QMessageBox> MessageSaveEdits;  // its standard icon alone costs more than a page
  LazyDialog<TFormCompare> FormCompare;
  LazyDialog<TFormHistory> FormHistory;

  std::unique_ptr<TRulesAdapter> rulesAdapter_;  // made with the error dialog, by the first check
  std::unique_ptr<FocusConventions> focusConventions_;  // last: it ends first
};

}  // namespace zhelvin
