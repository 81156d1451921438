#pragma once
// The main window TForm2: a frame around the parameter pages with the status
// line, the bottom row of buttons, the file list of the list state, and the
// objects that live for the whole run (settings, lexer, configurations,
// dialogs).
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/GlyphButton.h"
#include "app/input/Highlight.h"
#include "format/Lexems.h"
#include "model/CommandDevice.h"
#include "pages/PageTable.h"
#include "platform/ParamWork.h"

class QFileDialog;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace zhelvin {

class ModalRunner;
class TFormDialogSetKeyConfig;
class TFormErrorMessage;
class TFormOkMessage;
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

  // The load operation: the text buffer read into MainConfig over the
  // factory defaults, then every page drawn. A non-empty key (the one that
  // opened an enciphered file) fills an empty configuration key.
  void LoadFormFromFile(const std::string& key);

  // The status line for a file (may be empty), mode, version and date, and
  // the read-only state that "lock.txt" beside the file brings.
  void FormatStaticTextStatus(const QString& fileName, int mode, std::string_view version, const QString& date);

  void Redraw_All();
  void UnLoad_All();

  // The pages state (yes) or the list state (no) of the bottom row.
  void ButtonVisible(bool pagesState);

  // Shows the page (one whose tab is visible) and focuses the control, if any.
  void GotoItem(QWidget* page, QWidget* control);

  // One tick of the file list's examination: the next two unexamined entries.
  void TimerTestListConfigTimer();

  T_Command_DEVICE& MainConfig() { return mainConfig_; }
  const T_Command_DEVICE& MainConfig() const { return mainConfig_; }
  const platform::TParamWork& ParamWork() const { return paramWork_; }
  const std::string& TextBuffer() const { return textBuffer_; }
  TParamPage* Page(PageId id) const { return pages_[id]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One file of the file list.
  struct ListEntry {
    int kind = 0;       // 0 plain, 1 enciphered: also the index of its picture
    int examined = -1;  // -1 not yet examined, 0 examined
    QString fileName;   // without folder
    std::string alias;  // Windows-1251, as the list shows them
    std::string identifier;
  };

  void CreatePages();
  void CreateButtons();
  void CreateFileList();
  void CreateDialogs();

  void SetTitle(const QString& fileName);
  void SetPagesVisible(bool visible);
  void SetTextBuffer(std::string text);
  std::string_view VersionText() const;
  void ShowOpenError();
  // The file's lines into the text buffer; false (buffer unchanged) when it cannot be read.
  bool ReadPlainFile(const QString& fileName);
  // Deciphers the file into the text buffer, asking for keys; key: the first key to try, then the one that opened it.
  bool OpenEnciphered(const QString& fileName, std::string& key);
  // The start-up file as loaded: its name, or empty when it could not be opened.
  QString LoadStartupFile(const QString& fileName);

  void B_OpenClick();
  void B_DefaultClick();
  void OpenFileDirectly();

  void OpenFileList();
  // Shows the list with the focus and its first entry selected.
  void ShowFileList();
  void FindFileList(const QString& folder, bool enciphered);
  void TestNormalFile(const QString& folder, const QString& fileName, bool examineNow, int row);
  void TestCryptoFile(const QString& folder, const QString& fileName, bool examineNow, int row);
  void ShowListEntry(int row);
  void ShowListPosition();
  void B_CancelOpenListClick();
  void B_OpenDirectlyClick();
  void ListFileConfigDblClick();
  void ListFileConfigSelectItem();
  void ListFileConfigColumnClick(int column);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The run's objects.
  platform::TParamWork paramWork_;
  QStringList arguments_;
  std::unique_ptr<ModalRunner> ownRunner_;
  ModalRunner* runner_;
  TLexPipe lexer_;
  T_Command_DEVICE mainConfig_;
  T_Command_DEVICE previewConfig_;
  std::string textBuffer_;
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

  // The file list of the list state.
  QTableWidget* ListFileConfig = nullptr;
  std::vector<QImage> ImageListConfigFile;
  TGlyphButton* B_CancelOpenList = nullptr;
  TGlyphButton* B_OpenLIst = nullptr;
  TGlyphButton* B_OpenDirectly = nullptr;
  QLabel* LabelPozList = nullptr;
  QTimer* TimerTestListConfig = nullptr;
  std::vector<ListEntry> listEntries_;
  int sortDirection_ = 1;  // negated at every heading click of the run

  // Dialogs, created after the window and reused.
  TFormErrorMessage* FormErrorMessage = nullptr;
  TFormOkMessage* FormOkMessage = nullptr;
  TFormDialogSetKeyConfig* FormDialogSetKeyConfig = nullptr;
  QFileDialog* OpenDialog1 = nullptr;

  std::unique_ptr<FocusConventions> focusConventions_;  // last: it ends first
};

}  // namespace zhelvin
