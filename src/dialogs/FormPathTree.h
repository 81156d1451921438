#pragma once
// The folder dialog: a tree of the computer's drives and folders, each
// folder read when the user opens its node; "Применить" gives the chosen
// folder with its trailing separator.
#include <QIcon>
#include <QString>
#include <vector>

#include "dialogs/GlyphDialog.h"
#include "platform/Drives.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zhelvin {

class TStaticText;

class TFormSelectPathTree final : public TGlyphDialog {
  Q_OBJECT
 public:
  // The drives become the top nodes, once; nothing is read from them yet.
  explicit TFormSelectPathTree(QWidget* parent, const std::vector<platform::TDrive>& drives = platform::Drives());

  // The folder the caller starts from; after "Применить" the chosen one.
  void SetSelectedPath(const QString& path) { selectedPath_ = path; }
  const QString& SelectedPath() const { return selectedPath_; }

 private:
  void FormShow() override;
  // Every opening reads the node's folders afresh.
  void TV_PathExpanding(QTreeWidgetItem* node);
  void TV_PathChange(QTreeWidgetItem* node);
  void BtnOKClick();

  QTreeWidget* TV_Path;
  TStaticText* StaticText_TempPath;
  TGlyphButton* BtnOK;
  TGlyphButton* BtnCancel;
  QIcon folderIcon_;
  QString selectedPath_;
};

}  // namespace zhelvin
