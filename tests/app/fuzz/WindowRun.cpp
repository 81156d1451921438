/*
 * Drives a real window through text steps and keeps a model configuration beside it, so that a
 * difference between the two shows as a failure. The constructor starts the window on a file;
 * NextSteps proposes steps, Apply performs one on window and model, and Check compares the text to
 * be saved and the edits shown. Apply and Check return an empty string for success, otherwise the
 * message. The model, its undo copies, the last known saved text and the prepared dialog answers
 * live on between steps, so a step must leave them matching the window.
 */
#include "WindowRun.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <sstream>

#include "FuzzSequence.h"
#include "FuzzSteps.h"
#include "FuzzValues.h"
#include "app/Startup.h"
#include "cli/ItemEdits.h"
#include "cli/Utf8.h"
#include "format/ItemValues.h"
#include "format/ShownForms.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "input/UpDown.h"
#include "pages/CheckList.h"
#include "pages/ParamPage.h"
#include "pages/RecordList.h"
#include "platform/Win1251.h"
#include "validation/BrokenRules.h"

namespace zhelvin::test::fuzz {

namespace {

using cli::Cp1251ToUtf8;

template <class Range>
auto Pick(const Range& from, std::mt19937& random) {
  // The range must not be empty: size 0 minus 1 would wrap round to a huge upper bound. The
  // element is returned as a copy.
  return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
}

// A number from 0 to count - 1; count must be at least 1.
int Below(int count, std::mt19937& random) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// Usable as the installer finds it on its page: enabled and not hidden.
bool Usable(const QWidget* widget, const QWidget* page) {
  // Visibility is asked relative to the page, so a control on a page whose tab is not in front
  // still counts as usable.
  return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(page);
}

std::string Name(const QObject* object) { return object->objectName().toStdString(); }

QTabWidget* Tabs(const TForm2& window) { return window.findChild<QTabWidget*>(QStringLiteral("PagesParam")); }

// The first lines where the two texts differ, for the failure message.
std::string Difference(const std::string& window, const std::string& model) {
  std::istringstream a(window), b(model);
  std::string lineA, lineB, out;
  int shown = 0;
  for (int line = 1; shown < 4; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) break;
    if (moreA && moreB && lineA == lineB) continue;
    out += "\n    line " + std::to_string(line) + ": window '" + Cp1251ToUtf8(moreA ? lineA : "<none>") +
           "', model '" + Cp1251ToUtf8(moreB ? lineB : "<none>") + "'";
    ++shown;
  }
  return out;
}

std::string ItemName(const ItemAddress& item) { return ReadableItemName(item) + " (" + RawItemName(item) + ")"; }

// Puts a concrete instance number in place of the one in a binding, which may be AnyInstance.
ItemAddress Address(const ConfigItem& item, int number) { return {item.row, number, item.param}; }

// The phone position a row of the dialling lists names: "Телефон 2 (поз.5): …" is phone 5.
int PositionInRow(const QString& text) {
  static const QString mark = platform::FromWin1251("(поз."_w);
  const qsizetype at = text.indexOf(mark);
  // A row without the mark gives 0, which InstanceOf takes as no phone selected.
  return at < 0 ? 0 : text.mid(at + mark.size()).section(QLatin1Char(')'), 0, 0).toInt();
}

void Enter(QLineEdit* edit, EntryWay way, const QString& text) {
  // Filled for every way, though shift-insert and the menu's paste are the ones that read it.
  QGuiApplication::clipboard()->setText(text);
  switch (way) {
    case EntryWay::Typing:
      TypeText(edit, text);
      return;
    case EntryWay::ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      return;
    case EntryWay::MenuPaste: {
      // The caller owns the standard menu, hence the unique_ptr. Its paste action is found by the
      // start of its translated text, because a shortcut may follow the name.
      const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
      for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")) && action->isEnabled()) action->trigger();
      return;
    }
    case EntryWay::Drop: {
      QMimeData mime;
      mime.setText(text);
      // Dropped at the start of the emptied edit.
      const QPoint at(1, edit->height() / 2);
      // Enter comes before drop, as in a real drag. Both are sent synchronously, so the local mime
      // data outlives their use.
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      return;
    }
    case EntryWay::InputMethod: {
      QInputMethodEvent commit;
      // Just a commit string, with no text under composition before it.
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      return;
    }
  }
}

TUpDown* UpDownOf(const QLineEdit* edit, const QWidget* page) {
  for (TUpDown* upDown : page->findChildren<TUpDown*>())
    if (upDown->Edit() == edit) return upDown;
  return nullptr;
}


const std::vector<ItemAddress>& EditableItems() {
  // Built on the first call and kept, so the returned reference stays good for later steps.
  static const std::vector<ItemAddress> items = [] {
    std::vector<ItemAddress> editable;
    for (const ItemAddress& item : AllItems())
      if (InputOf(item).editable) editable.push_back(item);
    return editable;
  }();
  return items;
}

// Copies the held value as it is, without the checks that setting a value goes through.
// TakeObserved relies on this for values that set refuses.
void CopyItem(const T_Command_DEVICE& from, const ItemAddress& item, T_Command_DEVICE& to) {
  const T_Command& source = from.At(item.row, item.number);
  T_Command& target = to.At(item.row, item.number);
  if (InputOf(item).form == ValueForm::List) {
    // The count first, then all the slots, so what stands beyond the count comes over as well.
    target.SetListCount(source.GetListCount());
    for (int entry = 1; entry <= T_Command::ListSize; ++entry) target.SetListItem(entry, source.GetListItem(entry));
  } else if (CommandTable[item.row].Param(item.param).kind == PK_Number) {
    target.SetValue(item.param, source.GetValue(item.param));
  } else {
    target.SetText(item.param, source.GetText(item.param));
  }
}

// Values an edit shows in another way than as they are held: a loop's delay
// means something in the modes with a delay only, and its box shows the
// default in any other mode.
bool ShowsOtherwise(const T_Command_DEVICE& config, const ItemAddress& item) {
  if (item.row == R_lm && item.param == 2) {
    const int mode = config.Value(R_lm, item.number, 1);
    // A loop in mode 1 or 16 has its delay compared; in mode 5, say, the box and the held delay
    // may differ without a failure.
    return mode != 1 && mode != 16;
  }
  return false;
}

}  // namespace

WindowRun::WindowRun(const std::string& start) {
  // The settings folder and the disk variable are in place before the window is built, so it finds
  // the test's own folders from its start.
  UseTestSettings(settings_.path());
  QDir().mkdir(work_.Path(QStringLiteral("disk")));
  qputenv("ZHELVINCFG_DISKS", QFile::encodeName(work_.Path(QStringLiteral("disk"))));
  StartWindow(StartFileBytes(start), StartsLate(start));
}

WindowRun::~WindowRun() {
  // The window goes first, while the variable and the dialog answers it was given still stand.
  window_.reset();
  qunsetenv("ZHELVINCFG_DISKS");
}

void WindowRun::StartWindow(const std::string& fileBytes, bool late) {
  // Also used for a restart after closing, so the former window is destroyed before the new one is
  // made. The file number goes up each time, which keeps earlier start files untouched.
  window_.reset();
  const QString file = work_.Path(QStringLiteral("start%1.ini").arg(++files_));
  WriteBytes(file, fileBytes);
  model_ = ReadConfigText(fileBytes);
  // Drawn, the GSM page lowers the sets the data mode does not allow, and a
  // wider mode chosen later restores none: the window holds them lowered.
  LowerDialSets(model_);
  // Taken after the sets are lowered, so the lowering alone does not count as an unsaved edit when
  // the window is closed.
  baseline_ = SavedText(model_);
  StartSteps();
  answers_.Reset();
  if (!late) {
    window_ = test::StartWindow({file}, &answers_, work_.Path());
    return;
  }
  // Shown and started, but without the event loop's turn after the first paint.
  InstallQtTranslation();
  // Built by hand because this start has to stop before the remaining pages are made; the first
  // step then meets a window in that state.
  window_ = std::make_unique<TForm2>(work_.Path(), QStringList{file}, &answers_);
  window_->show();
  window_->FormShow();
}

QWidget* WindowRun::FindControl(const std::string& name) {
  // A page's control is reached through its tab, which makes the late pages first.
  window_->Page(PageCommon);
  return window_->findChild<QWidget*>(QString::fromStdString(name));
}

// A control may be bound more than once, and a button group counts as a control of its own. The
// result follows the catalogue's order, and ApplyEntry works with its first entry.
std::vector<WindowRun::Binding> WindowRun::BindingsOf(const QObject* control) {
  std::vector<Binding> found;
  for (const PageEntry& entry : PageCatalogue)
    for (const TBindings::Bound& bound : window_->Page(entry.id)->BoundControls())
      if (bound.edits && bound.control == control) found.push_back({entry.id, bound.item});
  return found;
}

// Finds which instance a control edits at the moment. A fixed number in the binding settles it;
// otherwise the row selected on the page does. No value means nothing is selected, so an entry has
// no item to change.
std::optional<int> WindowRun::InstanceOf(const Binding& binding) {
  if (binding.item.number != AnyInstance) return binding.item.number;
  TParamPage* page = window_->Page(binding.page);
  if (auto* list = page->findChild<TRecordList*>()) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    // Rows count from 0 and records from 1: the third row, index 2, is record 3. On a page with a
    // record list this answer is final and the check lists are not asked.
    return list->row(selected.front()) + 1;
  }
  for (TCheckList* list : page->findChildren<TCheckList*>()) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (!selected.isEmpty() && PositionInRow(selected.front()->text()) > 0)
      return PositionInRow(selected.front()->text());
  }
  return std::nullopt;
}

void WindowRun::Show(PageId page) {
  QTabWidget* tabs = Tabs(*window_);
  const int index = tabs->indexOf(window_->Page(page));
  // The tab is clicked as the installer would do it, and not at all when its page is already in
  // front.
  if (tabs->currentIndex() != index)
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

std::string WindowRun::SetInModel(const ItemAddress& item, const std::string& utf8) {
  std::vector<cli::ChangedItem> changed;
  // The value goes through the same function as the tool's set. A value the window accepted but
  // set refuses is therefore a failure, apart from the range case below.
  const std::string problem = cli::ApplyValue(model_, {item, RawItemName(item)}, utf8, changed);
  if (problem.empty()) return {};
  // A number out of its range (an empty box's 0, the delay a mode without
  // one leaves) stands in the page until the rules refuse it on saving.
  if (InputOf(item).form == ValueForm::Number &&
      SetItemValue(model_, item, utf8).problem == ValueProblem::OutOfRange) {
    // Written past the check, so that the model breaks the same rule as the window. An emptied box
    // gives 0: where the range begins at 10, set refuses it, yet the model must hold 0 for the
    // later save to be refused too.
    model_.SetValue(item.row, item.number, item.param, std::stoi(utf8));
    return {};
  }
  return "the window took " + ItemName(item) + " = '" + utf8 + "', which set refuses: " + problem;
}

std::string WindowRun::Apply(const std::string& step) {
  const StepWords words = SplitStep(step);
  const StepVerb* verb = FindVerb(words.verb);
  if (verb == nullptr) return "no step '" + words.verb + "'";
  // Answers prepared for an earlier step, and its list of dialogs shown, must not reach into this
  // one.
  answers_.Reset();
  std::string failure;
  switch (verb->target) {
    case StepTarget::Edit: failure = ApplyEntry(words.verb, words.control, words.value); break;
    case StepTarget::Control: failure = ApplyControl(words.verb, words.control, words.value); break;
    case StepTarget::Window: failure = ApplyStep(words.verb, words.control); break;
  }
  // The event loop's turn, in which the window records the edit as a step.
  QCoreApplication::processEvents();
  // Steps are told apart by the text they would save: an edit that leaves that text unchanged adds
  // no copy. Undo and redo move among the copies and add none.
  if (words.verb != "undo" && words.verb != "redo" && SavedText(model_) != SavedText(steps_[current_])) {
    // A new edit drops the copies that could still be redone. With copies 0 to 3 and current 1,
    // copies 0 and 1 stay, and the new one becomes copy 2.
    steps_.resize(current_ + 1);
    steps_.push_back(model_);
    ++current_;
  }
  return failure;
}

// Leaves a single copy, so neither undo nor redo is expected to do anything until the next edit.
void WindowRun::StartSteps() {
  steps_ = {model_};
  current_ = 0;
}

std::string WindowRun::ApplyUndo(bool undo) {
  // Undo needs a copy before the current one, redo a copy after it. The window must agree in both
  // directions: doing too much is reported as well as doing nothing.
  const bool expected = undo ? current_ > 0 : current_ + 1 < steps_.size();
  const bool done = undo ? window_->Undo() : window_->Redo();
  if (done != expected)
    return std::string(undo ? "undo" : "redo") + (done ? " went through with no step left" : " did nothing, a step left");
  // The index moves first and the model is then read from its new place. When nothing was done,
  // both stay as they were.
  if (done) model_ = steps_[undo ? --current_ : ++current_];
  return {};
}

// Performs an entry and predicts its result from the item's input alone. The prediction is
// compared with the edit and then set in the model, so the model does not copy the window's
// mistakes.
std::string WindowRun::ApplyEntry(const std::string& verb, const std::string& control, const std::string& value) {
  auto* edit = qobject_cast<QLineEdit*>(FindControl(control));
  if (edit == nullptr) return "no edit " + control;
  const std::vector<Binding> bindings = BindingsOf(edit);
  if (bindings.empty()) return control + " edits no item";
  const Binding binding = bindings.front();
  TParamPage* page = window_->Page(binding.page);
  Show(binding.page);
  // A control the installer could not use now makes the step pass without effect. A sequence thus
  // stays playable when an earlier step is taken out of it.
  if (!Usable(edit, page)) return {};
  reached_.insert(control);
  const std::optional<int> instance = InstanceOf(binding);
  // Without an instance the number is 0; the model is then not read for it, and the method ends
  // after the entry, before any comparison.
  const int number = instance.value_or(0);
  const ItemAddress item = Address(binding.item, number);
  const ItemInput input = InputOf(binding.item.row, binding.item.param);
  edit->setFocus(Qt::MouseFocusReason);
  const QString before = IsMasked(input.form) ? MaskCharacters(edit->text()) : edit->text();
  QString expected;
  if (verb == "up" || verb == "down") {
    TUpDown* upDown = UpDownOf(edit, page);
    if (upDown == nullptr) return control + " has no up-down";
    QTest::mouseClick(upDown->findChild<QToolButton*>(QLatin1String(verb == "up" ? "Up" : "Down")), Qt::LeftButton);
    // The arrows keep the page's own range (the IP/UDP periods' 0..900, of
    // which the rules refuse what lies below the item's 10 on saving).
    expected = QString::number(std::clamp(NumberInEdit(QLineEdit(before)) + (verb == "up" ? 1 : -1),
                                          upDown->Minimum(), upDown->Maximum()));
  } else {
    const std::optional<EntryWay> way = EntryWayOf(verb);
    if (!way) return "no entry way '" + verb + "'";
    // A type mark at the front of the stored text takes one of its places but is not shown in the
    // edit: with a length of 10, 9 characters can be entered.
    int limit = input.length;
    const std::string stored = instance ? model_.Text(item.row, item.number, item.param) : std::string();
    if (!input.marks.empty() && !stored.empty() && input.marks.find(stored.front()) != std::string_view::npos)
      --limit;
    const QString text = QString::fromStdString(value);
    // The old text deleted first, then the new one entered into the empty edit.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    Enter(edit, *way, text);
    // The text before is passed as empty because the edit has just been cleared. A refused paste
    // must therefore leave it empty and not bring the old text back.
    expected = TextAfterEntry(*way, QString(), text, input, limit);
  }
  // The installer leaves the box: the entry is one step of its own.
  QCoreApplication::processEvents();
  edit->clearFocus();
  const QString shown = IsMasked(input.form) ? MaskCharacters(edit->text()) : edit->text();
  // With no record selected there is no item to hold the entry, so what the edit shows is not
  // judged.
  if (!instance) return {};
  // The text it held brought back whole (a stored text longer than the limit) is as it was.
  if (shown == before && QString::fromStdString(value) == before && !ShowsOtherwise(model_, item)) return {};
  // A masked edit left is completed: its value is compared, not its characters.
  const auto form = [&input](const QString& text) {
    return IsMasked(input.form) ? QString::fromStdString(ValueOfText(text, input.form)) : text;
  };
  // A difference in case alone passes here. The model gets the expected text, so a case that
  // matters for the saved text still comes out in Check.
  if (form(shown).compare(form(expected), Qt::CaseInsensitive) != 0)
    return control + " shows '" + shown.toStdString() + "', the item's input gives '" + expected.toStdString() + "'";
  std::string utf8 = ValueOfText(expected, input.form);
  if (input.form == ValueForm::KeyName) {
    // The edit showed the name without its type mark, so the mark is put back in front before the
    // model is set. It is stored in Windows-1251, hence the conversion.
    const std::string stored = model_.Text(item.row, item.number, item.param);
    if (!stored.empty() && input.marks.find(stored.front()) != std::string_view::npos)
      utf8 = Cp1251ToUtf8(stored.substr(0, 1)) + utf8;
  }
  if (std::string problem = SetInModel(item, utf8); !problem.empty()) return problem;
  return TakeFollowers(binding.page, item);
}

std::string WindowRun::TakeFollowers(PageId page, const ItemAddress& edited) {
  // The edited instance's other parameter may follow the edit (an SMS phone
  // given a number gets a message set), and another instance of the row may
  // follow it on its page (the servers of SIM card 2 while they equal those
  // of SIM card 1), then holding its value. No other item changes.
  const T_Command_DEVICE taken = TakenInModelOrder();
  const std::string value = ItemValue(model_, edited);
  for (const ItemAddress& item : EditableItems()) {
    // Changes on other rows or pages are left out of the model on purpose: if the window made one,
    // the two differ and Check reports it.
    if (item.row != edited.row || item == edited || PageOfInstance(item.row, item.number) != page) continue;
    const std::string now = ItemValue(taken, item);
    const bool follows = item.number == edited.number || (item.param == edited.param && now == value);
    if (now != ItemValue(model_, item) && follows)
      if (std::string problem = SetInModel(item, Cp1251ToUtf8(now)); !problem.empty()) return problem;
  }
  return {};
}

// Works the other way round from ApplyEntry: the result of a click is not predicted but read from
// the window afterwards. What is tested is that set accepts each value taken over, and that Check
// then finds both sides equal.
std::string WindowRun::ApplyControl(const std::string& verb, const std::string& control, const std::string& value) {
  QWidget* widget = FindControl(control);
  if (widget == nullptr) return "no control " + control;
  const std::optional<PageId> pageId = PageOf(widget);
  if (!pageId) return control + " is on no page";
  TParamPage* page = window_->Page(*pageId);
  Show(*pageId);
  if (!Usable(widget, page)) return {};
  reached_.insert(control);
  // A missing or unreadable number gives 0, the first item or row.
  const int number = std::atoi(value.c_str());
  std::vector<Binding> bindings = BindingsOf(widget);
  if (verb == "tick" || verb == "radio") {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr) return control + " is no button";
    button->setFocus(Qt::MouseFocusReason);
    button->click();
    // Radio buttons may be bound through their group instead of one by one, so the bindings of a
    // group that holds the button are added.
    for (const QButtonGroup* group : page->findChildren<QButtonGroup*>())
      if (group->buttons().contains(button)) {
        const std::vector<Binding> more = BindingsOf(group);
        bindings.insert(bindings.end(), more.begin(), more.end());
      }
  } else if (verb == "combo") {
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (combo == nullptr || number < 0 || number >= combo->count()) return control + " has no item " + value;
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(number);
    // Setting the index from code does not send activated, which Qt keeps for a choice by the
    // user, so it is sent by hand.
    emit combo->activated(number);
  } else if (verb == "slide") {
    auto* slider = qobject_cast<QSlider*>(widget);
    if (slider == nullptr) return control + " is no track bar";
    slider->setFocus(Qt::MouseFocusReason);
    // The slider itself holds the number within its minimum and maximum.
    slider->setValue(number);
  } else {
    auto* list = qobject_cast<TTickedList*>(widget);
    if (list == nullptr || number < 0 || number >= list->count()) return control + " has no row " + value;
    // The row is scrolled into view first; otherwise its rectangle may lie outside the viewport
    // and the click would miss it.
    list->scrollToItem(list->item(number));
    const QPoint at = verb == "pick" ? list->visualItemRect(list->item(number)).center()
                                     : list->CheckMarkRect(number).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // A pick only selects: what the list's rows and ticks edit stays as it was.
    if (verb == "pick") bindings.clear();
  }
  return TakeObserved(control, bindings);
}

// Whether taking over this one item would change neither the text to be saved nor the broken
// rules. The rules are compared as well, because a value that is not written may still decide
// whether saving is refused.
bool WindowRun::SavesAlike(const T_Command_DEVICE& taken, const ItemAddress& item) const {
  T_Command_DEVICE probe = model_;
  CopyItem(taken, item, probe);
  return SavedText(probe) == SavedText(model_) && ListBrokenRules(probe) == ListBrokenRules(model_);
}

T_Command_DEVICE WindowRun::TakenInModelOrder() {
  // Taking back sorts the dialling phones; each instance keeps its number, by which it finds its place.
  T_Command_DEVICE taken = window_->TakenBack();
  // Sorts each row of the taken copy into the model's order. If the model holds phones 3, 1, 2,
  // they get places 0, 1, 2, and a copy sorted as 1, 2, 3 becomes 3, 1, 2 again. Without this,
  // items would be compared with those of another phone.
  for (int row = 0; row < CommandCount; ++row) {
    std::map<int, int> place;
    for (const T_Command& instance : model_.Instances(row))
      place.emplace(instance.GetNumber(), static_cast<int>(place.size()));
    taken.SortInstances(row, [&place](const T_Command& instance) { return place[instance.GetNumber()]; });
  }
  return taken;
}

std::string WindowRun::TakeObserved(const std::string& control, const std::vector<Binding>& bindings) {
  if (bindings.empty()) return {};
  // A control may change more of its page than its own item (a loop switched
  // off leaves its partition): every item of the page, and none of another.
  const PageId page = bindings.front().page;
  const T_Command_DEVICE taken = TakenInModelOrder();
  for (const ItemAddress& item : EditableItems()) {
    if (PageOfInstance(item.row, item.number) != page) continue;
    const std::string now = ItemValue(taken, item);
    // A difference that would save alike is left alone, so a value held but without effect is not
    // forced through set.
    if (now == ItemValue(model_, item) || SavesAlike(taken, item)) continue;
    std::string problem = SetInModel(item, Cp1251ToUtf8(now));
    if (problem.empty()) continue;
    // What the file held beyond the tool's set (a list with strangers) and
    // the page kept around its edit is taken as the window holds it.
    T_Command_DEVICE probe = model_;
    // Tells whose value is at fault: if set accepts what the model held before, the refused value
    // came from the window and is a failure. If set refuses that too, it came with the file and is
    // copied as it is.
    if (SetItemValue(probe, item, ItemValue(model_, item)).problem == ValueProblem::None)
      return control + ": " + problem;
    CopyItem(taken, item, model_);
  }
  return {};
}

std::string WindowRun::ApplyStep(const std::string& verb, const std::string& control) {
  if (verb == "tab") {
    QTabWidget* tabs = Tabs(*window_);
    const int index = std::atoi(control.c_str());
    // A hidden tab is a failure of the step, not a step without effect, so NextSteps draws from
    // the visible ones.
    if (index < 0 || index >= tabs->count() || !tabs->isTabVisible(index)) return "no tab " + control;
    reached_.insert("tab " + control);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    if (tabs->currentIndex() != index) return "tab " + control + " clicked, tab " +
                                               std::to_string(tabs->currentIndex()) + " shown";
    return {};
  }
  reached_.insert(verb);
  // Saving, the device write and printing take the pages back for real: the
  // dialling phones then stand sorted, in the sets the data mode allows.
  if (verb == "save" || verb == "device" || verb == "print") {
    // The model changes before the outcome is known, so a save that a broken rule stops leaves it
    // lowered and sorted as well.
    LowerDialSets(model_);
    model_.SortInstances(R_dn, DialPhoneSortRank);
  }
  if (verb == "save") return ApplySave();
  if (verb == "device") return ApplyDeviceWrite();
  if (verb == "print") {
    answers_.pdf = work_.Path(QStringLiteral("sheet.pdf"));
    // An earlier sheet is removed, so that a file found afterwards proves that this step printed.
    QFile::remove(answers_.pdf);
    // The shortcut reaches the active window only.
    window_->activateWindow();
    WaitActive(window_.get());
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
    return QFile::exists(answers_.pdf) ? std::string() : "printing made no PDF";
  }
  if (verb == "undo" || verb == "redo") return ApplyUndo(verb == "undo");
  if (verb == "open-cancel") return ApplyOpen(true);
  if (verb == "open-saved") return ApplyOpen(false);
  if (verb == "close-cancel") return ApplyClose();
  if (verb == "defaults") {
    window_->findChild<QAbstractButton*>(QStringLiteral("B_Default"))->click();
    model_.SetDefaults();
    // With no baseline, ApplyClose does not judge whether closing without a question lost edits.
    // The undo copies are kept, since the defaults are a step like an edit.
    baseline_.reset();
    return {};
  }
  return "no step " + verb;
}

bool WindowRun::RulesPass() const { return ListBrokenRules(model_).empty(); }

std::string WindowRun::ApplySave() {
  // A fresh name for each save, so the file's existence alone shows whether this save wrote
  // anything.
  const QString file = work_.Path(QStringLiteral("saved%1.ini").arg(++files_));
  answers_.saveTo = file;
  // Taken from the model before the click, so nothing the window does can influence what it is
  // compared with.
  const std::string expected = SavedText(model_);
  const bool rulesPass = RulesPass();
  const bool reported = window_->B_SaveClick();
  const bool written = QFile::exists(file);
  // Checked in turn: a file exists exactly when the rules pass, the reported result agrees with
  // it, the bytes are the model's text, and reading and saving them again changes nothing. The
  // dialogs shown are added to the message, as they may tell why a save stopped.
  if (written != rulesPass)
    return (rulesPass ? "the rules pass, yet nothing was saved" : "a rule is broken, yet the file was saved") +
           std::string(" (dialogs: ") + answers_.shown.join(QLatin1Char(' ')).toStdString() + ")";
  if (reported != written) return "saving reported " + std::string(reported ? "success" : "failure") +
                                  (written ? ", the file was written" : ", no file was written");
  if (!written) return {};
  const std::string bytes = Bytes(file).toStdString();
  if (bytes != expected) return "the saved file is not the model's text:" + Difference(bytes, expected);
  if (const std::string again = SavedText(ReadConfigText(bytes)); again != bytes)
    return "the saved file, opened and saved again, changes:" + Difference(again, bytes);
  // Set after the checks have passed, so open-saved goes back to a file known to match the model
  // of its time.
  lastSaved_ = file;
  baseline_ = bytes;
  return {};
}

std::string WindowRun::ApplyDeviceWrite() {
  const QString file = work_.Path(QStringLiteral("disk/config.ini"));
  // The disk's file keeps one name, so its existence proves nothing. The old bytes are kept to
  // show that a refused write left them alone.
  const QByteArray old = Bytes(file);
  const std::string expected = SavedText(model_);
  const bool rulesPass = RulesPass();
  window_->B_SaveToDeviceClick();
  const QByteArray now = Bytes(file);
  if (!rulesPass) return now == old ? std::string() : "a rule is broken, yet the disk's file changed";
  if (now.toStdString() != expected)
    return "the disk's file is not the model's text:" + Difference(now.toStdString(), expected);
  // After a device write no text counts as the saved one, so a later close is not judged by it.
  baseline_.reset();
  return {};
}

std::string WindowRun::ApplyOpen(bool cancelled) {
  // Before the first successful save there is nothing to open, and the step passes without effect.
  if (!cancelled && lastSaved_.isEmpty()) return {};
  // An empty path stands for the cancelled file dialog. The model then stays as it is, and Check
  // shows whether the window did too.
  answers_.openFrom = cancelled ? QString() : lastSaved_;
  answers_.discardEdits = !cancelled;
  window_->findChild<QAbstractButton*>(QStringLiteral("B_Open"))->click();
  if (cancelled) return {};
  model_ = ReadConfigText(Bytes(lastSaved_).toStdString());
  LowerDialSets(model_);
  baseline_ = SavedText(model_);
  // The opened file begins a new history: undo must not lead back to the configuration before it.
  StartSteps();
  return {};
}

std::string WindowRun::ApplyClose() {
  // Staying open is the expected outcome when the window asks and the question is cancelled, so
  // nothing more is checked.
  if (!window_->close()) return {};
  if (answers_.shown.contains(QStringLiteral("MessageSaveEdits")))
    return "the window closed after its question was cancelled";
  // Reached when the window closed without asking. That is right while the model still gives the
  // baseline text; without a baseline the question is left open.
  if (baseline_ && *baseline_ != SavedText(model_)) return "the window closed without asking, and its edits are lost";
  // Nothing to ask about: the installer starts the window again on what it would have saved.
  StartWindow(SavedText(model_), false);
  return {};
}

// Goes by the widget's place among the pages and not by its bindings, so a list that is merely
// selected from is found as well.
std::optional<PageId> WindowRun::PageOf(const QWidget* widget) {
  for (const PageEntry& entry : PageCatalogue)
    if (window_->Page(entry.id)->isAncestorOf(widget)) return entry.id;
  return std::nullopt;
}

// Compares the whole text first, which also catches changes on pages no step touched, and then
// what the edits show, since a stale edit need not alter that text.
std::string WindowRun::Check() {
  const std::string windowText = window_->TextToSave();
  const std::string modelText = SavedText(model_);
  if (windowText != modelText) return "the window would save another text than the model:" +
                                      Difference(windowText, modelText);
  return CheckShownEdits();
}

std::string WindowRun::CheckShownEdits() {
  for (const PageEntry& entry : PageCatalogue) {
    TParamPage* page = window_->Page(entry.id);
    if (auto* list = page->findChild<TRecordList*>()) {
      const QList<QListWidgetItem*> selected = list->selectedItems();
      // 0 stands for no record on both sides. A mismatch means that the installer would see one
      // record marked while the edits change another.
      const int shown = selected.isEmpty() ? 0 : list->row(selected.front()) + 1;
      if (shown != list->Selected())
        return Name(list) + " shows record " + std::to_string(shown) + " selected, the page edits record " +
               std::to_string(list->Selected());
    }
    for (const TBindings::Bound& bound : page->BoundControls()) {
      auto* edit = qobject_cast<QLineEdit*>(bound.control);
      // Disabled and hidden edits are passed over, as the installer cannot use what they show.
      if (edit == nullptr || !bound.edits || !Usable(edit, page)) continue;
      const std::optional<int> number = InstanceOf({entry.id, bound.item});
      if (!number) continue;
      const ItemAddress item = Address(bound.item, *number);
      if (ShowsOtherwise(model_, item)) continue;
      const ItemInput input = InputOf(item);
      const std::string stored = input.form == ValueForm::Number ? ItemValue(model_, item)
                                                                 : model_.Text(item.row, item.number, item.param);
      std::string shown;
      bool same = false;
      switch (input.form) {
        case ValueForm::Number:
          // Read through NumberInEdit, so digits are compared as a number and not as the text
          // typed.
          shown = std::to_string(NumberInEdit(*edit));
          same = shown == stored;
          break;
        case ValueForm::Text:
        case ValueForm::Secret:
          shown = TextOf(*edit);
          same = shown == stored;
          break;
        case ValueForm::KeyName:
          shown = TextOf(*edit);
          // Behind a type mark the name shows its first characters only.
          same = shown == model_.GetKeyAlias(item.number);
          break;
        case ValueForm::AccessPoint:
          shown = TextOf(*edit);
          // The edit may show an access point in another form than it is stored, so the shown text
          // is brought to the stored form first.
          same = StoredAccessPoint(shown) == stored;
          break;
        case ValueForm::Address:
          shown = ValueOfText(edit->text(), input.form);
          // Both sides are converted, so a different way of writing the same address is no
          // difference.
          same = StoredAddress(shown) == StoredAddress(stored);
          break;
        default:
          shown = ValueOfText(edit->text(), input.form);
          same = QString::fromStdString(shown).compare(QString::fromStdString(ItemValue(model_, item)),
                                                       Qt::CaseInsensitive) == 0;
      }
      if (!same)
        return Name(edit) + " shows '" + Cp1251ToUtf8(shown) + "', the model holds " + ItemName(item) + " = '" +
               Cp1251ToUtf8(stored) + "'";
    }
  }
  return {};
}

std::vector<std::string> WindowRun::EditingControls() {
  std::vector<std::string> names;
  for (const PageEntry& entry : PageCatalogue)
    for (const TBindings::Bound& bound : window_->Page(entry.id)->BoundControls()) {
      if (!bound.edits) continue;
      // A group has no name a step could use, so its buttons stand for it. The names are of the
      // same kind as those Apply puts into reached_.
      if (auto* group = qobject_cast<QButtonGroup*>(bound.control))
        for (const QAbstractButton* button : group->buttons()) names.push_back(Name(button));
      else
        names.push_back(Name(bound.control));
    }
  return names;
}

// Returns the steps to apply in order: usually one, but an edit may come after the picks that
// select its record. The result is empty when the drawn verb has nothing to work on.
std::vector<std::string> WindowRun::NextSteps(std::mt19937& random) {
  std::vector<std::string> steps;
  const bool pagesMade = window_->PagesComplete();
  const StepVerb& verb = PickVerb(random, pagesMade);
  if (verb.target == StepTarget::Window) {
    if (std::string(verb.name) == "tab") {
      QTabWidget* tabs = Tabs(*window_);
      std::vector<int> visible;
      for (int index = 0; index < tabs->count(); ++index)
        if (tabs->isTabVisible(index)) visible.push_back(index);
      steps.push_back("tab " + std::to_string(Pick(visible, random)));
    } else {
      steps.push_back(verb.name);
    }
    return steps;
  }
  if (std::string(verb.name) == "pick") {
    QWidget* current = Tabs(*window_)->currentWidget();
    const QList<TTickedList*> lists = current->findChildren<TTickedList*>();
    std::vector<TTickedList*> filled;
    // A step finds its list by name and its row by number, so unnamed and empty lists are of no
    // use.
    for (TTickedList* list : lists)
      if (list->count() > 0 && !list->objectName().isEmpty()) filled.push_back(list);
    if (!filled.empty()) {
      TTickedList* list = Pick(filled, random);
      steps.push_back("pick " + Name(list) + " " + std::to_string(Below(list->count(), random)));
    }
    return steps;
  }
  steps.push_back(EditStep(random, steps));
  // EditStep may already have added picks before it found nothing to edit; they are dropped with
  // the empty step.
  if (steps.back().empty()) steps.clear();
  return steps;
}

std::string WindowRun::EditStep(std::mt19937& random, std::vector<std::string>& steps) {
  // Half of the time a page first, then an item it edits, so that the pages
  // of a few items are reached about as often as those of many.
  const bool byPage = Below(2, random) == 0;
  const PageId chosen = PageId(Below(PageCount, random));
  std::vector<ItemAddress> items;
  for (const ItemAddress& item : EditableItems())
    if (!byPage || PageOfInstance(item.row, item.number) == chosen) items.push_back(item);
  const ItemAddress item = Pick(items, random);
  // The places where the item can be edited: a binding to its row and parameter, for this instance
  // or for whichever is selected. The control needs a name to be written into a step, except a
  // group, whose buttons are named below.
  std::vector<std::pair<PageId, TBindings::Bound>> editing;
  for (const PageEntry& entry : PageCatalogue)
    for (const TBindings::Bound& bound : window_->Page(entry.id)->BoundControls())
      if (bound.edits && bound.item.row == item.row && bound.item.param == item.param &&
          (bound.item.number == AnyInstance || bound.item.number == item.number) &&
          (!bound.control->objectName().isEmpty() || qobject_cast<QButtonGroup*>(bound.control) != nullptr))
        editing.push_back({entry.id, bound});
  if (editing.empty()) return {};
  const auto [pageId, bound] = Pick(editing, random);
  TParamPage* page = window_->Page(pageId);
  if (bound.item.number == AnyInstance) {
    // The record's row picked first: its number on a list of records, its position on the dialling lists.
    if (auto* list = page->findChild<TRecordList*>()) {
      // Item number 3 in a list of five gives row 2. A number beyond the list's end takes a random
      // row, and the edit then falls on that record.
      const int row = item.number <= list->count() ? item.number - 1 : Below(list->count(), random);
      steps.push_back("pick " + Name(list) + " " + std::to_string(row));
    }
    for (TCheckList* list : page->findChildren<TCheckList*>())
      for (int row = 0; row < list->count(); ++row)
        if (PositionInRow(list->item(row)->text()) == item.number)
          steps.push_back("pick " + Name(list) + " " + std::to_string(row));
  }
  const std::string name = Name(bound.control);
  if (auto* edit = qobject_cast<QLineEdit*>(bound.control)) {
    // An edit with arrows gets one of them in about a quarter of the cases and an entered value
    // otherwise.
    if (UpDownOf(edit, page) != nullptr && Below(4, random) == 0) return (Below(2, random) ? "up " : "down ") + name;
    const QString value = MakeValue(item, InputOf(item), random);
    return std::string(Pick(EntryVerbs(), random)) + " " + name + " " + value.toStdString();
  }
  if (auto* group = qobject_cast<QButtonGroup*>(bound.control)) {
    // Buttons without a name are left out, since the step could not find them again.
    std::vector<QAbstractButton*> named;
    for (QAbstractButton* button : group->buttons())
      if (!button->objectName().isEmpty()) named.push_back(button);
    return named.empty() ? std::string() : "radio " + Name(Pick(named, random));
  }
  // The step names no state to reach: a click turns the box over from whatever it holds at that
  // moment.
  if (auto* box = qobject_cast<QCheckBox*>(bound.control)) return "tick " + Name(box);
  if (auto* radio = qobject_cast<QRadioButton*>(bound.control)) return "radio " + Name(radio);
  if (auto* combo = qobject_cast<QComboBox*>(bound.control))
    return "combo " + name + " " + std::to_string(Below(std::max(combo->count(), 1), random));
  if (auto* slider = qobject_cast<QSlider*>(bound.control))
    return "slide " + name + " " +
           std::to_string(std::uniform_int_distribution<int>(slider->minimum(), slider->maximum())(random));
  if (auto* list = qobject_cast<TTickedList*>(bound.control))
    return list->count() == 0 ? std::string() : "tickrow " + name + " " + std::to_string(Below(list->count(), random));
  // Another kind of control has no verb; the empty step makes NextSteps return nothing.
  return {};
}

}  // namespace zhelvin::test::fuzz
