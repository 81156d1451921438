// The usual keys and ways of a desktop program in the real window: Ctrl+O,
// Ctrl+S, Ctrl+D, Ctrl+F, Ctrl+H do what their buttons do and the buttons'
// tooltips name them, Ctrl+Q closes the window (asking about edits), the
// message and key dialogs have titles of their own, and a file dropped onto
// the window opens after the unsaved-edits question; the open dialog keeps
// the folders files were opened from.
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/TestClasses.h"
#include "app/WindowFixture.h"
#include "model/Cp1251.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

QStringList ShownNames(const ScriptedRunner& runner) {
  QStringList names;
  for (const ShownDialog& dialog : runner.Shown()) names << dialog.name;
  return names;
}

// Drags the file from outside onto the window and drops it there; yes when the window took it.
bool DropOnto(QWidget& window, const QString& fileName) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(fileName)});
  const QPoint at = window.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &drop);
  QCoreApplication::processEvents();  // the open waits until the drag has ended
  return drop.isAccepted();
}

}  // namespace

class ShortcutsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->Start();
  }
  void cleanup() { FinishWindow(fixture_); }

  // The key shows the dialogs its command (its button, if it has one) shows.
  void each_key_does_what_its_command_does_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shown");  // each answered with 2
    QTest::newRow("Ctrl+O") << QKeySequence(QKeySequence::Open) << "B_Open" << QStringList{"OpenDialog1"};
    QTest::newRow("Ctrl+S") << QKeySequence(QKeySequence::Save) << "B_Save" << QStringList{"FormErrorMessage"};
    QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << "" << QStringList{"OpenDialog1"};
    QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << "" << QStringList{"FormFindSetting"};
    QTest::newRow("Ctrl+H") << QKeySequence(Qt::CTRL | Qt::Key_H) << "" << QStringList{"FormHistory"};
  }
  void each_key_does_what_its_command_does() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    QFETCH(QStringList, shown);
    TForm2& window = *fixture_->window;
    const auto answerAll = [&] {
      for (qsizetype dialog = 0; dialog < shown.size(); ++dialog) fixture_->runner.Then(CloseBox());
    };
    if (!button.isEmpty()) {
      answerAll();
      Control<QAbstractButton>(window, button)->click();
      QCOMPARE(ShownNames(fixture_->runner), shown);
      fixture_->runner.Clear();
      QVERIFY2(Control(window, button)->toolTip().endsWith(" (" + keys.toString() + ")"),
               qPrintable(Control(window, button)->toolTip()));
    }
    answerAll();
    QTest::keySequence(&window, keys);
    QCOMPARE(ShownNames(fixture_->runner), shown);
  }

  void ctrl_q_closes_the_window_asking_about_edits() {
    TForm2& window = *fixture_->window;
    Control<QLineEdit>(window, QStringLiteral("E_Common_Password"))->setText(QStringLiteral("4321"));
    fixture_->runner.Then(Press("B_KeepEdits"));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(ShownNames(fixture_->runner), QStringList{"MessageSaveEdits"});
    QVERIFY(window.isVisible());
    fixture_->runner.Then(Press("B_DiscardEdits"));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!window.isVisible());
  }

  void the_message_and_key_dialogs_have_titles_of_their_own_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("error") << "FormErrorMessage" << "Ошибка";
    QTest::newRow("notice") << "FormOkMessage" << "Сообщение";
    QTest::newRow("key") << "FormDialogSetKeyConfig" << "Ключ шифрования файла";
  }
  void the_message_and_key_dialogs_have_titles_of_their_own() {
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    TForm2& window = *fixture_->window;
    // An enciphered file asks its key, a wrong one tells of it; the reset asks first.
    WriteCryptoConfig(fixture_->work.Path("shop.cry"), PlainConfigText("Shop", "1"), "key1");
    QString shownTitle;
    const auto readTitle = [&](QDialog& shown) {
      if (shown.objectName() == dialog) shownTitle = shown.windowTitle();
      shown.show();
      return int(ModalCancel);
    };
    for (int answer = 0; answer < 3; ++answer) fixture_->runner.Then(readTitle);
    window.OpenConfigFile(fixture_->work.Path("missing.ini"), StatusFile, {});
    window.OpenConfigFile(fixture_->work.Path("shop.cry"), StatusFile, {});
    Control<QAbstractButton>(window, QStringLiteral("B_Default"))->click();
    QCOMPARE(shownTitle, title);
  }

  // In the list state nothing is taken; with edits, keeping them opens nothing.
  void a_dropped_file_opens_after_the_question() {
    TForm2& window = *fixture_->window;
    WritePlainConfig(fixture_->work.Path("dropped.ini"), "Dropped", "1");
    Control<QLineEdit>(window, QStringLiteral("E_Common_Password"))->setText(QStringLiteral("4321"));
    fixture_->runner.Then(Press("B_KeepEdits"));
    QVERIFY(DropOnto(window, fixture_->work.Path("dropped.ini")));
    QCOMPARE(ShownNames(fixture_->runner), QStringList{"MessageSaveEdits"});
    QVERIFY(!window.windowTitle().endsWith("dropped.ini"));
    fixture_->runner.Then(Press("B_DiscardEdits"));
    QVERIFY(DropOnto(window, fixture_->work.Path("dropped.ini")));
    QCOMPARE(window.windowTitle(), TitlePrefix + fixture_->work.Path("dropped.ini"));
    QCOMPARE(window.MainConfig().Text(R_oa, 0, 1), std::string("Dropped"));
    QVERIFY(!DropOnto(window, fixture_->work.Path()));  // a folder
  }

  // The folder a file was opened from stands in the open dialog's history
  // and sidebar the next run, which starts there; the platform's places stay.
  void the_open_dialog_remembers_the_folders_opened_from() {
    QVERIFY(QDir(fixture_->work.Path()).mkpath(QStringLiteral("objects/shop")));
    const QString folder = QDir::cleanPath(fixture_->work.Path("objects/shop"));
    WritePlainConfig(folder + "/config.ini", "Shop", "1");
    QList<QUrl> placesBefore;
    fixture_->runner.Then([&](QDialog& dialog) {
      placesBefore = static_cast<QFileDialog&>(dialog).sidebarUrls();
      return ChooseFile(folder + "/config.ini")(dialog);
    });
    QTest::keySequence(fixture_->window.get(), QKeySequence::Open);
    QCOMPARE(fixture_->window->windowTitle(), TitlePrefix + folder + "/config.ini");

    fixture_->Start();
    QStringList history;
    QList<QUrl> places;
    QString shownFolder;
    fixture_->runner.Then([&](QDialog& dialog) {
      auto& files = static_cast<QFileDialog&>(dialog);
      history = files.history();
      places = files.sidebarUrls();
      shownFolder = files.directory().absolutePath();
      return CloseBox()(dialog);
    });
    QTest::keySequence(fixture_->window.get(), QKeySequence::Open);
    QCOMPARE(history, QStringList{folder});
    QCOMPARE(places, placesBefore + QList<QUrl>{QUrl::fromLocalFile(folder)});
    QCOMPARE(shownFolder, folder);
  }

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(ShortcutsTest)
#include "Shortcuts.test.moc"
