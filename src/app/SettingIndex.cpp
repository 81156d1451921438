#include "app/SettingIndex.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <charconv>

#include "app/MainWindow.h"
#include "app/RulesAdapter.h"
#include "format/ItemValues.h"
#include "format/ShownForms.h"
#include "pages/ItemLabels.h"
#include "pages/RecordList.h"
#include "platform/Win1251.h"
#include "validation/RuleTables.h"
#include "validation/RuleWalk.h"

namespace zhelvin {

namespace {

bool Binds(const ConfigItem& bound, const ItemAddress& item) {
  return bound.row == item.row && bound.param == item.param &&
         (bound.number == AnyInstance || bound.number == item.number);
}

// The widget that takes the focus for the control: a choice group's checked
// button, or its first.
QWidget* FocusWidget(QObject* control) {
  if (auto* group = qobject_cast<QButtonGroup*>(control)) {
    if (group->checkedButton() != nullptr) return group->checkedButton();
    return group->buttons().isEmpty() ? nullptr : group->buttons().front();
  }
  return qobject_cast<QWidget*>(control);
}

// How well the control shows the item's value as the page does: an edit
// shows it as it stands, a choice by its text, a switch as ticked or not; a
// list of records shows it only among other things.
int ShowingRank(const QObject* control) {
  if (qobject_cast<const QLineEdit*>(control) != nullptr) return 3;
  if (qobject_cast<const QButtonGroup*>(control) != nullptr || qobject_cast<const QComboBox*>(control) != nullptr)
    return 2;
  return qobject_cast<const QCheckBox*>(control) != nullptr ? 1 : 0;
}

Setting SettingFrom(const ItemAddress& item, PageId page, const std::vector<TBindings::Bound>& controls) {
  Setting setting{item, page, nullptr, nullptr, {}};
  for (const TBindings::Bound& bound : controls)
    if (setting.shownBy == nullptr || ShowingRank(bound.control) > ShowingRank(setting.shownBy))
      setting.shownBy = bound.control;
  // The control that shows the value takes the focus.
  setting.control = FocusWidget(const_cast<QObject*>(setting.shownBy));
  // Named by the control that shows the value, else by the first labelled;
  // a list of numbers ticked in boxes by the group of its boxes.
  if (InputOf(item).form == ValueForm::List && qobject_cast<const QCheckBox*>(setting.shownBy) != nullptr)
    setting.label = GroupLabel(setting.shownBy);
  if (setting.label.isEmpty()) setting.label = ControlLabel(setting.shownBy);
  for (const TBindings::Bound& bound : controls)
    if (setting.label.isEmpty()) setting.label = ControlLabel(bound.control);
  return setting;
}

// A label of no control of its own is the label its row's other instances
// share (the parts of a key after the first, under one caption), else the
// item's name; instances of a row under one label are told by their numbers.
void CompleteLabels(std::vector<Setting>& settings) {
  std::vector<QString> own;
  for (const Setting& setting : settings) own.push_back(setting.label);
  for (Setting& setting : settings) {
    for (std::size_t other = 0; setting.label.isEmpty() && other < settings.size(); ++other)
      if (settings[other].item.row == setting.item.row && settings[other].item.param == setting.item.param)
        setting.label = own[other];
    if (setting.label.isEmpty()) setting.label = QString::fromStdString(ReadableItemName(setting.item));
  }
  std::vector<bool> shared(settings.size(), false);
  for (std::size_t one = 0; one < settings.size(); ++one)
    for (std::size_t other = 0; other < settings.size(); ++other)
      if (one != other && settings[one].item.row == settings[other].item.row && settings[one].label == settings[other].label)
        shared[one] = true;
  for (std::size_t one = 0; one < settings.size(); ++one)
    if (shared[one])
      settings[one].label += QStringLiteral(" (") + QChar(0x2116) + QStringLiteral(" %1)").arg(settings[one].item.number);
}

std::optional<int> Number(const std::string& shown) {
  int value = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  if (error != std::errc() || end != shown.data() + shown.size()) return std::nullopt;
  return value;
}

// A choice's text for a shown number, or the number as it stands.
std::string ShownForm(const Setting& setting, const std::string& shown) {
  if (InputOf(setting.item).form != ValueForm::Number) return shown;
  const std::optional<int> value = Number(shown);
  const QString choice = value ? ShownChoice(setting.shownBy, *value) : QString();
  return choice.isEmpty() ? shown : platform::ToWin1251(choice);
}

int ParamOf(Slot slot) { return slot == Slot::Value1 || slot == Slot::Text1 ? 1 : 2; }

// Where the rules lead the user for the item, when a rule judges it: the
// list line of its record, which may depend on the configuration.
std::optional<ControlTarget> RuleTarget(const ItemAddress& item, const T_Command_DEVICE& config) {
  for (const RuleGroup& group : RuleGroups)
    for (const Rule& rule : group.rules)
      if (rule.row == item.row && ParamOf(rule.slot) == item.param && item.number >= rule.first &&
          item.number <= rule.last)
        return FixTarget(group, rule, config, item.number);
  return std::nullopt;
}

}  // namespace

std::vector<Setting> WindowSettings(TForm2& window) {
  window.EnsurePages();
  std::vector<Setting> settings;
  for (const ItemAddress& item : AllItems()) {
    const PageId page = PageOfInstance(item.row, item.number);
    if (page == PageCount) continue;
    std::vector<TBindings::Bound> controls;
    for (const TBindings::Bound& bound : window.Page(page)->BoundControls())
      if (Binds(bound.item, item)) controls.push_back(bound);
    if (!controls.empty()) settings.push_back(SettingFrom(item, page, controls));
  }
  CompleteLabels(settings);
  return settings;
}

const Setting* SettingOf(const std::vector<Setting>& settings, const ItemAddress& item) {
  for (const Setting& setting : settings)
    if (setting.item == item) return &setting;
  return nullptr;
}

QString ShownSettingValue(const Setting& setting, const T_Command_DEVICE& config) {
  const std::string value = ItemValue(config, setting.item);
  if (IsMaskedRow(setting.item.row) && !value.empty()) return QString(8, QLatin1Char('*'));
  return platform::FromWin1251(ShownForm(setting, value));
}

void GotoSetting(TForm2& window, const Setting& setting) {
  TParamPage* page = window.Page(setting.page);
  if (CommandTable[setting.item.row].HasInstanceNumbers()) {
    if (const std::optional<ControlTarget> target = RuleTarget(setting.item, window.MainConfig());
        target && !target->list.empty())
      SelectTargetRow(*page, *target);
    else if (auto* records = page->findChild<TRecordList*>())
      records->Select(setting.item.number - CommandTable[setting.item.row].first + 1);
  }
  // The record's own choice: the button its value checks now.
  QWidget* control = setting.control;
  if (const auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->group() != nullptr &&
                                                                    button->group()->checkedButton() != nullptr)
    control = button->group()->checkedButton();
  window.GotoItem(page, control);
}

void NameInWindowTerms(std::vector<ConfigDifference>& differences, const std::vector<Setting>& settings) {
  for (ConfigDifference& difference : differences) {
    if (difference.address.param == 0) continue;
    const Setting* setting = SettingOf(settings, difference.address);
    if (setting == nullptr) continue;
    difference.item = platform::ToWin1251(setting->label);
    difference.shownBefore = ShownForm(*setting, difference.shownBefore);
    difference.shownAfter = ShownForm(*setting, difference.shownAfter);
  }
}

}  // namespace zhelvin
