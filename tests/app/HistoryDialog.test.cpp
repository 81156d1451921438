// The history dialog: the kept device writes listed panel by panel, newest
// first; from an entry the old configuration opened in the window (after the
// unsaved-edits question) or compared with the configuration open now.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "format/TextBuffer.h"
#include "format/WriteHistory.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {

std::string Text(std::string_view alias, std::string_view identifier = "0000000012AB") {
  return WriteConfigText(ValidConfig(alias, identifier));
}

// The tree as the dialog shows it: a panel's heading, then its entries
// indented, each "time|old|written|changes".
QStringList TreeLines(QDialog& dialog) {
  QStringList lines;
  const auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TreeHistory"));
  for (int panel = 0; panel < tree->topLevelItemCount(); ++panel) {
    const QTreeWidgetItem* heading = tree->topLevelItem(panel);
    lines << heading->text(0);
    for (int entry = 0; entry < heading->childCount(); ++entry) {
      QStringList cells;
      for (int column = 0; column < tree->columnCount(); ++column) cells << heading->child(entry)->text(column);
      lines << QStringLiteral("  ") + cells.join(QLatin1Char('|'));
    }
  }
  return lines;
}

// Selects the entry shown with that time, then presses the button.
test::Answer ChooseEntry(const QString& time, const char* button) {
  return [time, button](QDialog& dialog) {
    dialog.show();
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("TreeHistory"));
    const QList<QTreeWidgetItem*> found = tree->findItems(time, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.size() != 1) {
      dialog.done(-1);
      return -1;
    }
    tree->setCurrentItem(found.first());
    return Press(button)(dialog);
  };
}

test::Answer ReadComparisonAndButtons(QStringList& rows, QStringList& buttons) {
  return [&rows, &buttons](QDialog& dialog) {
    dialog.show();
    const std::optional<QStringList> shown = ComparisonRows(dialog);
    if (!shown) {  // another dialog
      dialog.done(-1);
      return -1;
    }
    rows << *shown;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->isVisible()) buttons << button->objectName();
    return Press("B_Close")(dialog);
  };
}

}  // namespace

class HistoryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void init() {
    history_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(history_->path()));
    fixture_ = std::make_unique<WindowFixture>();
    WriteBytes(fixture_->work.Path("config.ini"), Text("Склад"_w));
    fixture_->Start();
    // Made in the order of their times: the list's order is that of the making.
    Keep("0000000012AB", "2026-12-16_17-05-03", Text("Магазин"_w), Text("Склад"_w));
    Keep("unknown", "2026-12-16_18-00-00", Text("", "0"), Text("Офис"_w, "00A1B2C3D4E5"));
    Keep("0000000012AB", "2026-12-17_09-00-00", Text("Склад"_w), Text("Склад"_w) + "; by hand\r\n");
  }

  // Everything of the test goes first, so that a failed test leaves nothing to the next.
  void cleanup() {
    qunsetenv("XDG_DATA_HOME");
    FinishWindow(fixture_);
    history_.reset();
  }

  // Ctrl+H and the corner button show the same list: a panel's heading above
  // its entries, the panel with the newest write first.
  void the_history_lists_the_entries_per_panel_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Ctrl+H") << false;
    QTest::newRow("the corner button") << true;
  }

  void the_history_lists_the_entries_per_panel() {
    QFETCH(bool, byButton);
    QStringList lines;
    bool openEnabled = false;
    fixture_->runner.Then([&](QDialog& dialog) {
      dialog.show();
      lines = TreeLines(dialog);
      openEnabled = dialog.findChild<QAbstractButton*>(QStringLiteral("B_OpenEntry"))->isEnabled();
      return Press("B_Close")(dialog);
    });
    if (byButton)
      fixture_->window->findChild<QToolButton*>(QStringLiteral("B_History"))->click();
    else
      QTest::keyClick(fixture_->window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{1});
    QCOMPARE(fixture_->runner.Shown()[0].name, QStringLiteral("FormHistory"));
    QCOMPARE(lines, QStringList({
                        "Прибор Склад (0000-0000-12AB)",
                        "  17.12.2026 09:00:00|Склад (0000-0000-12AB)|Склад (0000-0000-12AB)|0",
                        "  16.12.2026 17:05:03|Магазин (0000-0000-12AB)|Склад (0000-0000-12AB)|1",
                        "Прибор без идентификатора",
                        "  16.12.2026 18:00:00|0000-0000-0000|Офис (00A1-B2C3-D4E5)|2",
                    }));
    QVERIFY(openEnabled);  // the newest entry stands selected
  }

  // The list state has no pages to open into or compare with: no command.
  void the_list_state_has_no_history_command() {
    fixture_->window->ButtonVisible(false);
    QTest::keyClick(fixture_->window.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{0});
    QVERIFY(!fixture_->window->findChild<QToolButton*>(QStringLiteral("B_History"))->isVisible());
    fixture_->window->ButtonVisible(true);
  }

  void an_empty_history_says_so() {
    QVERIFY(QDir(platform::WriteHistoryFolder()).removeRecursively());
    bool emptyShown = false;
    bool openEnabled = true;
    fixture_->runner.Then([&](QDialog& dialog) {
      dialog.show();
      emptyShown = dialog.findChild<QLabel*>(QStringLiteral("L_Empty"))->isVisible();
      openEnabled = dialog.findChild<QAbstractButton*>(QStringLiteral("B_OpenEntry"))->isEnabled() ||
                    dialog.findChild<QAbstractButton*>(QStringLiteral("B_CompareEntry"))->isEnabled();
      return Press("B_Close")(dialog);
    });
    fixture_->window->B_HistoryClick();
    QVERIFY(emptyShown);
    QVERIFY(!openEnabled);
  }

  // "Открыть" opens the old configuration as an ordinary file; edits not
  // saved are asked about first, and keeping them opens nothing.
  void open_opens_the_old_configuration_data() {
    QTest::addColumn<QString>("edits");  // no edits, or the answer to the question
    QTest::newRow("no edits") << "";
    QTest::newRow("edits given up") << "B_DiscardEdits";
    QTest::newRow("edits kept") << "B_KeepEdits";
  }

  void open_opens_the_old_configuration() {
    QFETCH(QString, edits);
    auto* password = fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"));
    if (!edits.isEmpty()) password->setText(QStringLiteral("4321"));
    fixture_->runner.Then(ChooseEntry(QStringLiteral("16.12.2026 17:05:03"), "B_OpenEntry"));
    if (!edits.isEmpty()) fixture_->runner.Then(Press(edits.toLatin1().constData()));
    fixture_->window->B_HistoryClick();
    const bool opened = edits != "B_KeepEdits";
    if (!edits.isEmpty()) {
      QVERIFY(fixture_->runner.Shown().size() >= 2);
      QCOMPARE(fixture_->runner.Shown()[1].name, QStringLiteral("MessageSaveEdits"));
    }
    const QString entryFile = platform::WriteHistoryFolder() + "/0000000012AB/2026-12-16_17-05-03/config.ini";
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), std::string(opened ? "Магазин"_w : "Склад"_w));
    QCOMPARE(fixture_->window->windowTitle().endsWith(entryFile), opened);
    QCOMPARE(password->text(), opened ? QString() : QStringLiteral("4321"));
  }

  // "Сравнить" takes the pages back and compares the old configuration with
  // them, with "Закрыть" alone; the list is shown again afterwards.
  void compare_compares_with_the_open_configuration() {
    fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_Common_Password"))->setText(QStringLiteral("4321"));
    QStringList rows;
    QStringList buttons;
    fixture_->runner.Then(ChooseEntry(QStringLiteral("16.12.2026 17:05:03"), "B_CompareEntry"));
    fixture_->runner.Then(ReadComparisonAndButtons(rows, buttons));
    QString selectedAgain;
    fixture_->runner.Then([&selectedAgain](QDialog& dialog) {
      dialog.show();
      selectedAgain = dialog.findChild<QTreeWidget*>(QStringLiteral("TreeHistory"))->currentItem()->text(0);
      return Press("B_Close")(dialog);
    });
    fixture_->window->B_HistoryClick();
    QVERIFY(fixture_->runner.Shown().size() >= 2);
    QCOMPARE(fixture_->runner.Shown()[1].name, QStringLiteral("FormCompare"));
    QCOMPARE(rows, QStringList({"Общие|Пароль удаленного управления||********", "SMS|Псевдоним|Магазин|Склад"}));
    QCOMPARE(buttons, QStringList{"B_Close"});
    QCOMPARE(selectedAgain, QStringLiteral("16.12.2026 17:05:03"));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), std::string("Склад"_w));
  }

  // A line the panel held that the program does not carry is shown too, and
  // the old password masked: the comparison is never "no difference" then.
  void compare_shows_the_lines_not_carried() {
    const std::string old = Text("Склад"_w) + "qq7-1.5\r\n";
    Keep("0000000012AB", "2026-12-18_08-00-00", old, Text("Склад"_w));
    QStringList rows;
    QStringList buttons;
    fixture_->runner.Then(ChooseEntry(QStringLiteral("18.12.2026 08:00:00"), "B_CompareEntry"));
    fixture_->runner.Then(ReadComparisonAndButtons(rows, buttons));
    fixture_->runner.Then(Press("B_Close"));
    fixture_->window->B_HistoryClick();
    QCOMPARE(rows, QStringList{"Текст|строка 175: строка не известна программе и не прочитана|qq7-1.5|строки нет"});
  }

 private:
  void Keep(const std::string& panel, const std::string& time, const std::string& old, const std::string& written) {
    const HistoryKeep keep = KeepInHistory(platform::NativePath(platform::WriteHistoryFolder()), panel, time,
                                           {{HistoryOldConfig, old}}, written);
    QVERIFY(keep.kept);
  }

  std::unique_ptr<QTemporaryDir> history_;
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(HistoryDialogTest)
#include "HistoryDialog.test.moc"
