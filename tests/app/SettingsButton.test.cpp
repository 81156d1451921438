// The settings reach the window: "Настройки" switches to list mode with its
// folder and mask, the next "Открыть" and "Сохранить" follow them, and they
// survive a restart.
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"

using namespace zhelvin;
using namespace zhelvin::test;

// Drives the window through its own buttons, from the settings dialog to opening from the list and
// then to saving. Each dialog is answered by a function queued on the fixture's runner, so the
// answer has to be queued before the click that brings the dialog up. The restart is a second
// Start on the same fixture, which keeps its working folder.
class SettingsButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void list_mode_and_mask_follow_the_settings_and_survive_a_restart() {
    WindowFixture fixture;
    ScriptedRunner& runner = fixture.runner;
    const WorkFolder& work = fixture.work;
    QVERIFY(QDir().mkdir(work.Path("list")));
    WritePlainConfig(work.Path("list/shop.ini"), "Shop", "0000000012AB");
    TForm2* window = &fixture.Start();

    runner.Then([](QDialog& dialog) {
      dialog.show();
      dialog.findChild<QAbstractButton*>(QStringLiteral("RadioButtonList"))->click();
      dialog.findChild<QLineEdit*>(QStringLiteral("Edit_PathSave"))->setText(QStringLiteral("list/"));
      dialog.findChild<QLineEdit*>(QStringLiteral("EditMaskPref"))->setText(QStringLiteral("SHOP"));
      return Press("BtnOK")(dialog);
    });
    // The function queued above runs inside this click; the setting can be checked as soon as it
    // returns.
    Click("B_Config", *window);
    QCOMPARE(window->ParamWork().ListPathSave, QStringLiteral("list/"));

    Click("B_Open", *window);
    auto* list = window->findChild<QTableWidget*>(QStringLiteral("ListFileConfig"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->rowCount(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window->MainConfig().Text(R_oa, 0, 1), "Shop");

    // A configuration key, so that the rules pass.
    window->findChild<QLineEdit*>(QStringLiteral("E_Common_KEY"))->setText(QStringLiteral("KEY"));
    QString proposed;
    runner.Then([&proposed](QDialog& dialog) {
      // value(0) gives an empty string when nothing is selected, where an index would be out of
      // range.
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) proposed = files->selectedFiles().value(0);
      return ModalCancel;
    });
    QVERIFY(!window->B_SaveClick());
    QCOMPARE(runner.Shown().back().name, QStringLiteral("SaveDialog1"));
    // The expected name joins the mask, the alias and the number written to shop.ini: SHOP, Shop
    // and 0000000012AB. Both sides are made absolute, as the folder was entered as the relative
    // "list/".
    QCOMPARE(QFileInfo(proposed).absoluteFilePath(), QFileInfo(work.Path("list/SHOP_Shop_0000000012AB.ini")).absoluteFilePath());

    // No answer is queued from here on: list mode has to come from the stored settings.
    window = &fixture.Start();
    Click("B_Open", *window);
    QVERIFY(window->findChild<QTableWidget*>(QStringLiteral("ListFileConfig"))->isVisible());
    QCOMPARE(runner.Unanswered(), 0);
  }

 private:
  static void Click(const char* button, TForm2& window) {
    window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
  }
};

ZHELVIN_TEST_CLASS(SettingsButtonTest)
#include "SettingsButton.test.moc"
