// Ctrl+F in the real window: every item a page edits is found by its name
// and by its label, listed with its page, label and the value the pages hold
// now, and the chosen one is shown on its page with its control focused.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/SettingIndex.h"
#include "app/TestClasses.h"
#include "app/WindowFixture.h"
#include "pages/ParamPage.h"
#include "pages/RecordList.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// A listed row as "page|label|value".
QStringList FoundSettingRows(const QDialog& dialog) {
  const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("TableFound"));
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row)
    if (!table->isRowHidden(row))
      rows << table->item(row, 0)->text() + '|' + table->item(row, 1)->text() + '|' + table->item(row, 2)->text();
  return rows;
}

// Types the text (setText when `byKeys` is no: the same search, quicker),
// keeps what is listed, chooses the listed row `choose` by a click and Enter.
test::Answer FindAndChooseSetting(const QString& text, bool byKeys, const QString& choose, QStringList& listed) {
  return [=, &listed](QDialog& dialog) {
    dialog.show();
    auto* edit = Control<QLineEdit>(dialog, QStringLiteral("E_Find"));
    if (byKeys)
      TypeText(edit, text);
    else
      edit->setText(text);
    listed = FoundSettingRows(dialog);
    auto* table = Control<QTableWidget>(dialog, QStringLiteral("TableFound"));
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->isRowHidden(row)) continue;
      if (table->item(row, 0)->text() + '|' + table->item(row, 1)->text() != choose) continue;
      table->scrollToItem(table->item(row, 1));
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 1)).center());
      break;
    }
    QTest::keyClick(table, Qt::Key_Return);
    return dialog.result();
  };
}

bool BindsFoundItem(const ConfigItem& bound, const ItemAddress& item) {
  return bound.row == item.row && bound.param == item.param &&
         (bound.number == AnyInstance || bound.number == item.number);
}

// Whether the focused widget is a control the page binds to the item.
bool FocusedEditsFoundItem(const TParamPage& page, const ItemAddress& item, const QWidget* focused) {
  for (const TBindings::Bound& bound : page.BoundControls()) {
    if (!BindsFoundItem(bound.item, item)) continue;
    if (bound.control == focused) return true;
    if (const auto* group = qobject_cast<const QButtonGroup*>(bound.control))
      if (group->buttons().contains(const_cast<QWidget*>(focused))) return true;
  }
  return false;
}

}  // namespace

class FindSettingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->Start();
  }
  void cleanup() { FinishWindow(fixture_); }

  // Each item any page edits: found by its name under its page with the
  // page's own label, and Enter shows it: its page, its record, its control.
  void every_edited_item_is_found_and_gone_to() {
    TForm2& window = *fixture_->window;
    const std::vector<Setting> settings = WindowSettings(window);
    auto* pages = Control<QTabWidget>(window, QStringLiteral("PagesParam"));
    for (const ItemAddress& item : AllItems()) {
      if (!InputOf(item).editable) continue;
      const QString name = QString::fromStdString(ReadableItemName(item));
      const Setting* setting = SettingOf(settings, item);
      QVERIFY2(setting != nullptr, qPrintable(name + ": no control"));
      QVERIFY2(!setting->label.startsWith(name), qPrintable(name + ": no label on its page"));
      const QString shown = platform::FromWin1251(PageCatalogue[setting->page].caption) + '|' + setting->label;
      QStringList listed;
      fixture_->runner.Then(FindAndChooseSetting(name, false, shown, listed));
      window.B_FindSettingClick();
      QVERIFY2(std::any_of(listed.begin(), listed.end(), [&](const QString& row) { return row.startsWith(shown + '|'); }),
               qPrintable(name + ": not listed as " + shown));
      const TParamPage& page = *window.Page(setting->page);
      QVERIFY2(pages->currentWidget() == &page, qPrintable(name + ": its page not shown"));
      // A control the page has disabled for the values it shows takes no focus.
      const bool focusable = setting->control->isEnabled() && setting->control->isVisible();
      QVERIFY2(!focusable || FocusedEditsFoundItem(page, item, window.focusWidget()),
               qPrintable(name + ": focused " + (window.focusWidget() ? window.focusWidget()->objectName() : "none")));
      if (const auto* records = page.findChild<TRecordList*>(); records != nullptr && CommandTable[item.row].HasInstanceNumbers() &&
                                                               item.row != R_zn)
        QVERIFY2(records->Selected() == item.number - CommandTable[item.row].first + 1,
                 qPrintable(name + ": record " + QString::number(records->Selected()) + " selected"));
    }
  }

  // Typed words of a label list the settings that hold them with the values
  // the pages hold, an edit not yet saved and a choice by its text; Esc goes nowhere.
  void a_label_lists_its_settings_with_their_values() {
    TForm2& window = *fixture_->window;
    window.GotoItem(window.Page(PageMode), nullptr);
    Control<QLineEdit>(window, QStringLiteral("E_Mode_ExitDelay"))->setText(QStringLiteral("77"));
    QStringList listed;
    fixture_->runner.Then([&listed](QDialog& dialog) {
      dialog.show();
      TypeText(Control<QLineEdit>(dialog, QStringLiteral("E_Find")), QStringLiteral("задержка"));
      listed = FoundSettingRows(dialog);
      QTest::keyClick(&dialog, Qt::Key_Escape);
      return dialog.result();
    });
    auto* pages = Control<QTabWidget>(window, QStringLiteral("PagesParam"));
    QWidget* before = pages->currentWidget();
    window.B_FindSettingClick();
    for (const QString& row : listed) QVERIFY2(row.section('|', 1, 1).contains("адержк"), qPrintable(row));
    QVERIFY2(listed.contains(QStringLiteral("Режимы|Задержка на выход (1..180)|77")), qPrintable(listed.join('\n')));
    QCOMPARE(pages->currentWidget(), before);
    QCOMPARE(window.MainConfig().Value(R_xo, 0, 1), Defaults().Value(R_xo, 0, 1));
  }

  // A record's choice is focused at the button its own value checks, not at
  // the one the record shown before had checked.
  void a_records_choice_is_focused_at_its_value() {
    TForm2& window = *fixture_->window;
    window.MainConfig().SetValue(R_lm, 1, 1, 1);
    window.MainConfig().SetValue(R_lm, 3, 1, 2);
    window.Redraw_All();
    window.GotoItem(window.Page(PageShleifs), nullptr);
    Control<TRecordList>(*window.Page(PageShleifs), QStringLiteral("L_Shleif_Shleifs"))->Select(1);
    const Setting* setting = SettingOf(WindowSettings(window), {R_lm, 3, 1});
    QVERIFY(setting != nullptr);
    QStringList listed;
    fixture_->runner.Then(FindAndChooseSetting(QStringLiteral("loops.loop[3].mode"), true,
                                               platform::FromWin1251(PageCatalogue[PageShleifs].caption) + '|' +
                                                   setting->label,
                                               listed));
    window.B_FindSettingClick();
    const auto* focused = qobject_cast<QAbstractButton*>(window.focusWidget());
    QVERIFY(focused != nullptr && focused->group() != nullptr);
    QCOMPARE(focused->group()->id(const_cast<QAbstractButton*>(focused)), 2);
  }

 private:
  static T_Command_DEVICE Defaults() {
    T_Command_DEVICE defaults;
    defaults.SetDefaults();
    return defaults;
  }

  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(FindSettingTest)
#include "FindSetting.test.moc"
