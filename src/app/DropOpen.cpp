// A configuration file dropped onto the window opens as "Открыть" opens it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/MainWindow.h"

namespace zhelvin {

namespace {

// The one local file the drag carries; empty for anything else.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TForm2::dragEnterEvent(QDragEnterEvent* event) {
  // The list state has its own way of opening; a folder is no configuration.
  const QString file = DroppedFile(event->mimeData());
  if (!PagesParam->isHidden() && !file.isEmpty() && !QFileInfo(file).isDir()) event->acceptProposedAction();
}

void TForm2::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (PagesParam->isHidden() || file.isEmpty()) return;
  event->acceptProposedAction();
  // The questions wait until the drag has ended: the file manager that
  // started it is not kept waiting on a modal dialog.
  QTimer::singleShot(0, this, [this, file] {
    activateWindow();
    if (ConfirmLosingEdits()) OpenChosenFile(file);
  });
}

}  // namespace zhelvin
