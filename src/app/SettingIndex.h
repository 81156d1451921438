#pragma once
// The window's settings as the installer finds them: every item of the
// configuration that a page's control edits or shows, with its page, the
// control, and the label the page shows for it. The search for a setting and
// the comparison of configurations name items by it.
#include <QString>
#include <vector>

#include "format/ConfigDiff.h"
#include "format/ItemNames.h"
#include "model/PageCatalogue.h"

class QObject;
class QWidget;

namespace zhelvin {

class TForm2;

struct Setting {
  ItemAddress item;
  PageId page;
  QWidget* control;       // focused when the setting is gone to: the one that shows the value
  const QObject* shownBy;  // the control whose form shows the value
  QString label;          // the control's label; a record's item with its number
};

// Every item with a control, in the item table's order; the pages are made first.
std::vector<Setting> WindowSettings(TForm2& window);

// The setting of the item; null when no control edits or shows it.
const Setting* SettingOf(const std::vector<Setting>& settings, const ItemAddress& item);

// The item's value in `config` as its control shows it (a choice by its
// text); the values the pages mask as asterisks.
QString ShownSettingValue(const Setting& setting, const T_Command_DEVICE& config);

// The page shown, the item's record selected in its list, the control focused.
void GotoSetting(TForm2& window, const Setting& setting);

// The comparison's items named by their labels and their values in the
// form their controls show them; lines and items without a control stay as they are.
void NameInWindowTerms(std::vector<ConfigDifference>& differences, const std::vector<Setting>& settings);

}  // namespace zhelvin
