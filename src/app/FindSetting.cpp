// The window's search for a setting (Ctrl+F): every setting a page's control
// edits or shows, found by its label, its page's caption or its item's
// names, with its value as the pages hold it now.
#include "app/MainWindow.h"
#include "app/SettingIndex.h"
#include "dialogs/FormFindSetting.h"
#include "dialogs/ModalRunner.h"
#include "platform/Win1251.h"

namespace zhelvin {

void TForm2::B_FindSettingClick() {
  // The list state has no pages to show.
  if (PagesParam->isHidden()) return;
  const std::vector<Setting> settings = WindowSettings(*this);
  const T_Command_DEVICE held = TakenBack();
  std::vector<TFormFindSetting::Entry> entries;
  entries.reserve(settings.size());
  for (const Setting& setting : settings)
    entries.push_back({platform::FromWin1251(PageCatalogue[setting.page].caption), setting.label,
                       ShownSettingValue(setting, held),
                       QString::fromStdString(ReadableItemName(setting.item) + ' ' + RawItemName(setting.item))});
  FormFindSetting->SetEntries(std::move(entries));
  if (runner_->ShowModal(*FormFindSetting) != ModalOk) return;
  const int chosen = FormFindSetting->Chosen();
  if (chosen >= 0) GotoSetting(*this, settings[static_cast<std::size_t>(chosen)]);
}

}  // namespace zhelvin
