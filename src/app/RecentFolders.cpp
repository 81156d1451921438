// The open dialog remembers the folders files were opened from, from run to
// run: in its history (the drop-down of its folder) and in its sidebar, and
// it starts in the latest one.
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "app/MainWindow.h"
#include "platform/ParamWork.h"

namespace zhelvin {

namespace {

// The platform's places first, then the recent folders that are still there.
void ShowRecentFolders(QFileDialog& dialog, const QList<QUrl>& places) {
  QStringList folders = platform::ReadRecentFolders();
  folders.erase(std::remove_if(folders.begin(), folders.end(),
                               [](const QString& folder) { return !QFileInfo(folder).isDir(); }),
                folders.end());
  dialog.setHistory(folders);
  QList<QUrl> sidebar = places;
  for (const QString& folder : folders)
    if (!sidebar.contains(QUrl::fromLocalFile(folder))) sidebar << QUrl::fromLocalFile(folder);
  dialog.setSidebarUrls(sidebar);
  if (!folders.isEmpty()) dialog.setDirectory(folders.front());
}

}  // namespace

void TForm2::ShowRecentFoldersIn(QFileDialog& dialog) {
  if (openDialogPlaces_.isEmpty()) openDialogPlaces_ = dialog.sidebarUrls();
  ShowRecentFolders(dialog, openDialogPlaces_);
}

void TForm2::RememberFolderOf(const QString& fileName) {
  platform::RememberRecentFolder(QFileInfo(fileName).absolutePath());
  if (OpenDialog1 != nullptr) ShowRecentFolders(*OpenDialog1, openDialogPlaces_);
}

}  // namespace zhelvin
