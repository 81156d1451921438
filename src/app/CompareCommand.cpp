// The window's comparisons: "Сравнить с файлом..." (Ctrl+D, and from the
// history dialog) puts the configuration as the pages hold it beside any
// configuration file, and every comparison of the window names its items as
// the pages name them.
#include "app/KeyDialogPrompt.h"
#include "app/MainWindow.h"
#include "app/SettingIndex.h"
#include "dialogs/FormCompare.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"

#include <QFileDialog>

namespace zhelvin {

using namespace literals;

void TForm2::ShowComparison(std::string_view old, std::string_view sameHeading, std::string_view differingHeading,
                            std::string_view firstCaption) {
  std::vector<ConfigDifference> differences = CompareWithText(old, TakenBack());
  const std::string heading = differences.empty() ? std::string(sameHeading)
                                                  : std::string(differingHeading) + std::string(" (всего: "_w) +
                                                        std::to_string(differences.size()) + ")";
  NameInWindowTerms(differences, WindowSettings(*this));
  FormCompare->SetDifferences(differences, heading, firstCaption, "Открытая в окне"_w, false);
  runner_->ShowModal(*FormCompare);
}

void TForm2::B_CompareFileClick() {
  // The list state has no pages to compare.
  if (PagesParam->isHidden()) return;
  if (runner_->ShowModal(OpenDialog()) != QDialog::Accepted) return;
  const QString fileName = OpenDialog().selectedFiles().value(0);
  // A document of its own: the window's stays as it is.
  ConfigDocument chosen;
  KeyDialogPrompt prompt(FormDialogSetKeyConfig, FormErrorMessage, *runner_);
  const OpenResult opened =
      chosen.Open(platform::NativePath(fileName), FormDialogSetKeyConfig->KeyText(), prompt);
  if (!OpenedOrTold(opened.status)) return;
  RememberFolderOf(fileName);
  ShowComparison(chosen.TextBuffer(), "Конфигурация в файле и открытая в окне не различаются"_w,
                 "Различия конфигурации в файле и открытой в окне"_w, "В файле"_w);
}

}  // namespace zhelvin
