#pragma once
// The file list of the list state: every configuration file of the list
// folder with its device alias and identifier, examined in the background
// of the window, sortable by any column, with its own row of buttons. It
// covers the window while it is shown and tells the window what the user chose.
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "input/GlyphButton.h"

class QLabel;
class QTableWidget;
class QTimer;

namespace zhelvin {

class TLexPipe;
class T_Command_DEVICE;

class TFileListPanel final : public QWidget {
  Q_OBJECT
 public:
  // The buttons wear the window's glyphs; entries are examined with the
  // window's lexer into the preview configuration, never the edited one.
  TFileListPanel(QWidget* window, const GlyphSet& glyphs, TLexPipe& lexer, T_Command_DEVICE& previewConfig);

  // Lists the folder's plain, then enciphered configurations, examines the
  // first of each kind at once, and shows the list with the focus and its
  // first entry selected; the rest is examined in the background.
  void Open(const QString& folder);
  // Hides the list and stops the examination.
  void Close();

  // One tick of the examination: the next two unexamined entries.
  void TimerTestListConfigTimer();

 signals:
  // The selected entry is to be opened (double click, Enter, "Открыть файл").
  void OpenRequested(const QString& fileName, bool enciphered);
  // "Отменить" or Esc.
  void Cancelled();
  // "Выбрать файл \"в ручную\"".
  void OpenDirectlyRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One file of the list.
  struct ListEntry {
    int kind = 0;       // 0 plain, 1 enciphered: also the index of its picture
    bool examined = false;
    QString fileName;   // without folder
    std::string alias;  // Windows-1251, as the list shows them
    std::string identifier;
  };

  void CreateList();
  void CreateButtons(const GlyphSet& glyphs);
  void FindFileList(bool enciphered);
  void Examine(ListEntry& entry);
  void TestNormalFile(ListEntry& entry);
  void TestCryptoFile(ListEntry& entry);
  void ShowListEntry(int row);
  void ShowListPosition();
  void ListFileConfigDblClick();
  void ListFileConfigSelectItem();
  void ListFileConfigColumnClick(int column);

  TLexPipe& lexer_;
  T_Command_DEVICE& previewConfig_;
  QString folder_;
  std::vector<ListEntry> listEntries_;
  int sortDirection_ = 1;  // negated at every heading click of the run

  QTableWidget* ListFileConfig = nullptr;
  std::vector<QImage> ImageListConfigFile;
  TGlyphButton* B_CancelOpenList = nullptr;
  TGlyphButton* B_OpenLIst = nullptr;
  TGlyphButton* B_OpenDirectly = nullptr;
  QLabel* LabelPozList = nullptr;
  QTimer* TimerTestListConfig = nullptr;
};

}  // namespace zhelvin
