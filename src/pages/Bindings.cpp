/*
 * Ties controls to configuration items and carries values both ways. The registration calls record
 * a control with its item; Draw walks those records to fill the controls, and Store walks them in
 * the same order to write the controls back. Each kind of control is its own binding type, so a
 * new kind needs a branch in BoundControls, Draw and Store. Controls given to Edits or Shows go to
 * a separate list that Draw and Store do not touch.
 */
#include "pages/Bindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "format/ItemNames.h"

namespace zhelvin {

namespace {

// Joins several lambdas into one visitor. The using line brings their call operators into one
// overload set; without it the call would be ambiguous.
template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};

}  // namespace

void TBindings::Text(QLineEdit* edit, ConfigItem item, TextForm form) {
  bindings_.push_back({TextBinding{edit, InputOf(item.row, item.param).length, form}, item});
}

void TBindings::Number(const TNumberBox& box, ConfigItem item, std::optional<SpinRange> spin) {
  bindings_.push_back({NumberBinding{box, spin}, item});
}

void TBindings::Switch(QCheckBox* box, ConfigItem item, SwitchSense sense) {
  bindings_.push_back({SwitchBinding{box, sense}, item});
}

void TBindings::Choice(QButtonGroup* group, ConfigItem item, int otherwise) {
  bindings_.push_back({ChoiceBinding{group, otherwise}, item});
}

void TBindings::DropDown(QComboBox* list, ConfigItem item, int otherwise) {
  bindings_.push_back({DropDownBinding{list, otherwise}, item});
}

// QSlider confines a value to its own range, so that range must be set before Draw: a stored value
// beyond it is shown, and later stored, as the nearest end.
void TBindings::Slider(QSlider* slider, ConfigItem item) { bindings_.push_back({SliderBinding{slider}, item}); }

void TBindings::Edits(QObject* control, ConfigItem item) { ownCode_.push_back({control, item, true}); }

void TBindings::Shows(QObject* control, ConfigItem item) { ownCode_.push_back({control, item, false}); }

std::vector<TBindings::Bound> TBindings::BoundControls() const {
  std::vector<Bound> bound = ownCode_;
  for (const auto& [control, item] : bindings_) {
    // The branches spell out QObject* because std::visit needs one return type from all of them. A
    // number box is reported by its edit, a choice by its button group.
    QObject* object = std::visit(Overloaded{
                                     [](const TextBinding& b) -> QObject* { return b.edit; },
                                     [](const NumberBinding& b) -> QObject* { return b.box.edit; },
                                     [](const SwitchBinding& b) -> QObject* { return b.box; },
                                     [](const ChoiceBinding& b) -> QObject* { return b.group; },
                                     [](const DropDownBinding& b) -> QObject* { return b.list; },
                                     [](const SliderBinding& b) -> QObject* { return b.slider; },
                                 },
                                 control);
    bound.push_back({object, item, true});
  }
  return bound;
}

void TBindings::Draw(const T_Command_DEVICE& config) const {
  for (const auto& [control, item] : bindings_) {
    const auto value = [&config, item = item] { return config.Value(item.row, item.number, item.param); };
    std::visit(Overloaded{
                   [&](const TextBinding& b) {
                     const std::string& stored = config.Text(item.row, item.number, item.param);
                     ShowText(b.edit, b.limit, b.form.shown != nullptr ? b.form.shown(stored) : stored);
                   },
                   [&](const NumberBinding& b) {
                     const TParamInfo& range = CommandTable[item.row].Param(item.param);
                     // Without a range given at registration, the arrows get the parameter's own
                     // range from the command table.
                     const SpinRange spin = b.spin.value_or(SpinRange{range.min, range.max});
                     b.box.Show(value(), spin.min, spin.max);
                   },
                   [&](const SwitchBinding& b) {
                     // A stored 2 is unchecked under SwitchSense::One and checked otherwise. Store
                     // writes only 0 or 1, so that 2 becomes 0 or 1 respectively.
                     b.box->setChecked(b.sense == SwitchSense::One ? value() == 1 : value() != 0);
                   },
                   [&](const ChoiceBinding& b) {
                     // Button ids are the stored values themselves; a value without a button shows
                     // the fallback, which a following Store then writes.
                     CheckChoice(b.group, b.group->button(value()) != nullptr ? value() : b.otherwise);
                   },
                   [&](const DropDownBinding& b) {
                     // The value is the list index: with three entries, 0 to 2 are selected
                     // directly and 3 falls back to otherwise.
                     const bool listed = value() >= 0 && value() < b.list->count();
                     b.list->setCurrentIndex(listed ? value() : b.otherwise);
                   },
                   [&](const SliderBinding& b) { b.slider->setValue(value()); },
               },
               control);
  }
}

void TBindings::Store(T_Command_DEVICE& config) const {
  for (const auto& [control, item] : bindings_) {
    const auto store = [&config, item = item](int value) { config.SetValue(item.row, item.number, item.param, value); };
    std::visit(Overloaded{
                   [&](const TextBinding& b) {
                     const std::string shown = TextOf(*b.edit);
                     config.SetText(item.row, item.number, item.param,
                                    b.form.stored != nullptr ? b.form.stored(shown) : shown);
                   },
                   [&](const NumberBinding& b) { store(b.box.Value()); },
                   [&](const SwitchBinding& b) { store(b.box->isChecked() ? 1 : 0); },
                   [&](const ChoiceBinding& b) {
                     // The id is -1 when no button is checked; the item then keeps its value
                     // instead of taking -1.
                     if (b.group->checkedId() != -1) store(b.group->checkedId());
                   },
                   [&](const DropDownBinding& b) {
                     // An index of -1 means nothing is selected, and the item is likewise left as
                     // it was.
                     if (b.list->currentIndex() >= 0) store(b.list->currentIndex());
                   },
                   [&](const SliderBinding& b) { store(b.slider->value()); },
               },
               control);
  }
}

}  // namespace zhelvin
