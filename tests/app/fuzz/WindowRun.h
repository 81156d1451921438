#pragma once
// One sequence of the fuzzer: the real window, started in a work folder and
// a settings store of its own, and beside it the model, a copy of the
// configuration that every edit the window takes is applied to through the
// tool's set. Steps are made from what the window shows now, or replayed
// from their text; after each the window is checked against the model.
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FuzzAnswers.h"
#include "app/GuiTestSupport.h"
#include "model/CommandDevice.h"
#include "pages/Bindings.h"

namespace zhelvin::test::fuzz {

class WindowRun {
 public:
  explicit WindowRun(const std::string& start);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // The next steps an installer could take in the window as it stands: an
  // edit of an item comes after the pick of the list row it needs.
  std::vector<std::string> NextSteps(std::mt19937& random);

  // Runs the step in the window and in the model; empty, or what went wrong.
  std::string Apply(const std::string& step);

  // The check point: the window saves what the model saves, and every
  // usable edit shows the model's value. Empty, or what differs.
  std::string Check();

  // Every control bound to edit an item, by objectName (a choice group by its buttons').
  std::vector<std::string> EditingControls();

  // The controls the steps have worked, by objectName.
  const std::set<std::string>& Reached() const { return reached_; }

 private:
  struct Binding {
    PageId page;
    ConfigItem item;
  };
  // The items the control mirrors, edits or shows, with its page.
  std::vector<Binding> BindingsOf(const QObject* control);
  // The instance the control edits now: its own, or the record its page's list shows selected.
  std::optional<int> InstanceOf(const Binding& binding);
  void Show(PageId page);
  QWidget* FindControl(const std::string& name);
  std::optional<PageId> PageOf(const QWidget* widget);

  std::string ApplyEntry(const std::string& verb, const std::string& control, const std::string& value);
  // A tab ("tab 3": its index in `control`) or a command of the window.
  std::string ApplyStep(const std::string& verb, const std::string& control);
  std::string ApplyControl(const std::string& verb, const std::string& control, const std::string& value);
  // Whether the panel's rules pass the model as it would be saved.
  bool RulesPass() const;
  std::string ApplySave();
  std::string ApplyDeviceWrite();
  std::string ApplyOpen(bool cancelled);
  std::string ApplyClose();
  std::string ApplyUndo(bool undo);
  // A new file in the model: no step to undo.
  void StartSteps();
  // Takes into the model what the window now holds for every item of the
  // rows the control is bound to: the tool's set must take each of them.
  // The pages taken back into a copy, its instances in the model's order.
  T_Command_DEVICE TakenInModelOrder();
  // Whether the item as taken back saves as the model does, and the rules
  // find the same broken (the ban on arming without GPRS stored 0 while GPRS is
  // off, the flag kept by the page).
  bool SavesAlike(const T_Command_DEVICE& taken, const ItemAddress& item) const;
  std::string TakeObserved(const std::string& control, const std::vector<Binding>& bindings);
  // The value set into the model through the tool's set; empty, or why set refuses it.
  std::string SetInModel(const ItemAddress& item, const std::string& utf8);
  // Takes into the model what follows an edit on its page: the instance's
  // other parameter, and the row's instances that now hold the edited value.
  std::string TakeFollowers(PageId page, const ItemAddress& edited);
  std::string CheckShownEdits();
  void StartWindow(const std::string& fileBytes, bool late);

  std::string EditStep(std::mt19937& random, std::vector<std::string>& steps);

  QTemporaryDir settings_;
  WorkFolder work_;
  FuzzAnswers answers_;
  std::unique_ptr<TForm2> window_;
  T_Command_DEVICE model_;
  std::set<std::string> reached_;
  int files_ = 0;
  QString lastSaved_;
  // The model after each step that changed what saving writes, from the
  // file loaded on, and the one the window shows now: the window's undo
  // steps, each edit being one (the installer leaves a box after typing).
  std::vector<T_Command_DEVICE> steps_;
  std::size_t current_ = 0;
  // What the window last loaded or saved, as saved, while the fuzzer knows it:
  // closing with the model elsewhere must ask first.
  std::optional<std::string> baseline_;
};

}  // namespace zhelvin::test::fuzz
