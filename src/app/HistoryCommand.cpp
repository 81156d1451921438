// The window's command "История записей..." (Ctrl+H, or the clock button in
// the corner of the page tabs): the device writes kept for this user, and
// from one of them the configuration that stood on the panel, opened in the
// window as an ordinary file or compared with the configuration open now.
#include "app/MainWindow.h"
#include "dialogs/FormError.h"
#include "dialogs/FormHistory.h"
#include "dialogs/ModalRunner.h"
#include "format/PlainFile.h"
#include "format/WriteHistory.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"

namespace zhelvin {

using namespace literals;

namespace {

QString EntryConfig(const QString& entry) {
  return platform::JoinFolder(entry, QString::fromLatin1(HistoryOldConfig.data(),
                                                         static_cast<qsizetype>(HistoryOldConfig.size())));
}

}  // namespace

void TForm2::B_HistoryClick() {
  // The list state has no pages to open into or compare with.
  if (PagesParam->isHidden()) return;
  // After a comparison the list is shown again, the entry still selected.
  for (;;) {
    const int answer = runner_->ShowModal(*FormHistory);
    if (answer == ModalOk) {
      if (const QString entry = FormHistory->SelectedEntryFolder(); !entry.isEmpty()) OpenHistoryEntry(entry);
      return;
    }
    if (answer == TFormHistory::CompareFile) {
      B_CompareFileClick();
      continue;
    }
    const QString entry = FormHistory->SelectedEntryFolder();
    if (entry.isEmpty() || answer != TFormHistory::Compare) return;
    CompareWithHistoryEntry(entry);
  }
}

void TForm2::OpenHistoryEntry(const QString& entry) {
  if (!ConfirmLosingEdits()) return;
  if (!OpenConfigFile(EntryConfig(entry), StatusFile, {})) return;
  SetPagesVisible(false);
  SetPagesVisible(true);
}

void TForm2::CompareWithHistoryEntry(const QString& entry) {
  const FileRead read = zhelvin::ReadPlainFile(platform::NativePath(EntryConfig(entry)));
  if (read.status != FileReadStatus::Read) {
    ShowOpenError(read.status == FileReadStatus::TooLarge ? PlainFileTooLargeRecommendation()
                                                          : "Проверьте наличие файла"_w);
    return;
  }
  ShowComparison(read.bytes, "Прежняя конфигурация прибора и открытая в окне не различаются"_w,
                 "Различия прежней конфигурации прибора и открытой в окне"_w, "Прежняя (в приборе)"_w);
}

}  // namespace zhelvin
