// The folder dialog: drive nodes read only when opened, folders in name
// order with their expand marks, files never shown, every opening read
// afresh, the path line, and what "Применить" and "Отказаться" give.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "dialogs/FormPathTree.h"
#include "dialogs/ModalRunner.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The names of the node's children, each with "+" when it shows an expand mark.
QStringList Children(const QTreeWidgetItem* node) {
  QStringList names;
  for (int i = 0; i < node->childCount(); ++i) {
    const QTreeWidgetItem* child = node->child(i);
    const bool mark = child->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || child->childCount() > 0;
    names << child->text(0) + (mark ? QStringLiteral("+") : QString());
  }
  return names;
}

QTreeWidgetItem* Child(QTreeWidgetItem* node, const QString& name) {
  for (int i = 0; i < node->childCount(); ++i)
    if (node->child(i)->text(0) == name) return node->child(i);
  return nullptr;
}

// Opens the node again, as a user closing and opening it does.
void Reopen(QTreeWidgetItem* node) {
  node->setExpanded(false);
  node->setExpanded(true);
}

}  // namespace

class FolderTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  // A small folder tree: folders with and without subfolders, one holding
  // only a file, a hidden one, a file and a named pipe beside them.
  void init() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    folder_ = std::make_unique<QTemporaryDir>();
    const QDir root(folder_->path());
    for (const char* name : {"Ящик", "A/x", "b", "c", ".hidden/y"}) QVERIFY(root.mkpath(QString::fromUtf8(name)));
    for (const char* name : {"file.ini", "b/config.ini"}) {
      QFile file(root.filePath(QString::fromUtf8(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A named pipe blocks whoever opens it: the tree must never do so.
    QCOMPARE(mkfifo(QFile::encodeName(root.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
  }

  void drives_are_read_only_when_opened() {
    TFormSelectPathTree dialog(nullptr, Drives());
    auto* tree = Control<QTreeWidget>(dialog, "TV_Path");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* drive = tree->topLevelItem(0);
    QCOMPARE(drive->text(0), QStringLiteral("T"));
    QCOMPARE(drive->childCount(), 0);
    QCOMPARE(drive->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    drive->setExpanded(true);
    QCOMPARE(Children(drive), (QStringList{"A+", "b", "c", "Ящик"}));
  }

  void a_drive_that_cannot_be_read_shows_no_children() {
    TFormSelectPathTree dialog(nullptr, Drives());
    QTreeWidgetItem* missing = Control<QTreeWidget>(dialog, "TV_Path")->topLevelItem(1);
    missing->setExpanded(true);
    QCOMPARE(missing->childCount(), 0);
    QCOMPARE(missing->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
  }

  void every_opening_reads_the_folder_afresh() {
    TFormSelectPathTree dialog(nullptr, Drives());
    QTreeWidgetItem* drive = Control<QTreeWidget>(dialog, "TV_Path")->topLevelItem(0);
    drive->setExpanded(true);
    const QDir root(folder_->path());
    QVERIFY(root.mkpath(QStringLiteral("c/new")));
    QVERIFY(root.mkpath(QStringLiteral("B2")));
    QVERIFY(root.rmdir(QStringLiteral("Ящик")));
    QCOMPARE(Children(drive), (QStringList{"A+", "b", "c", "Ящик"}));
    Reopen(drive);
    QCOMPARE(Children(drive), (QStringList{"A+", "b", "B2", "c+"}));
    QTreeWidgetItem* c = Child(drive, QStringLiteral("c"));
    c->setExpanded(true);
    QCOMPARE(Children(c), QStringList{"new"});
  }

  // The keys walk a branch deeper than the view is wide and back, and a
  // folder stays selected all the way, in sight: the path line never falls
  // back to "<none>".
  void keys_keep_a_selection_at_any_depth() {
    constexpr int Depth = 45;
    QString branch = folder_->path() + QStringLiteral("/deep");
    for (int level = 1; level <= Depth; ++level) branch += QStringLiteral("/%1").arg(level);
    QVERIFY(QDir().mkpath(branch));
    TFormSelectPathTree dialog(nullptr, {{"D", folder_->path() + "/deep/", platform::DriveType::Fixed}});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* tree = Control<QTreeWidget>(dialog, "TV_Path");
    auto* pathLine = Control<QLabel>(dialog, "StaticText_TempPath");
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentItem(tree->topLevelItem(0));
    const auto selectedInSight = [tree](const QString& name) {
      const QList<QTreeWidgetItem*> selected = tree->selectedItems();
      if (selected.size() != 1 || selected[0] != tree->currentItem() || selected[0]->text(0) != name) return false;
      const QRect place = tree->visualItemRect(selected[0]);
      return place.left() >= 0 && place.left() < tree->viewport()->width() - 30;
    };
    for (int level = 1; level <= Depth; ++level) {
      QTest::keyClick(tree, Qt::Key_Right);  // opens the folder
      QTest::keyClick(tree, Qt::Key_Right);  // goes down into it
      QVERIFY2(selectedInSight(QString::number(level)), qPrintable(pathLine->text()));
    }
    QCOMPARE(pathLine->text(), branch + "/");
    for (int press = 1; press <= 3; ++press) {
      QTest::keyClick(tree, Qt::Key_Right);
      QVERIFY2(tree->currentItem() != nullptr && tree->currentItem()->isSelected(), qPrintable(pathLine->text()));
      QCOMPARE(pathLine->text(), branch + "/");
    }
    for (int level = Depth - 1; level >= 1; --level) {
      QTest::keyClick(tree, Qt::Key_Left);  // an open folder is closed first
      if (tree->currentItem() != nullptr && tree->currentItem()->text(0) != QString::number(level))
        QTest::keyClick(tree, Qt::Key_Left);
      QVERIFY2(selectedInSight(QString::number(level)), qPrintable(pathLine->text()));
    }
    QCOMPARE(pathLine->text(), folder_->path() + "/deep/1/");
    dialog.hide();
  }

  void path_line_and_the_answers() {
    TFormSelectPathTree dialog(nullptr, Drives());
    auto* tree = Control<QTreeWidget>(dialog, "TV_Path");
    auto* pathLine = Control<QLabel>(dialog, "StaticText_TempPath");
    QCOMPARE(pathLine->text(), QStringLiteral("<none>"));

    // "Применить" before anything is selected leaves the caller's folder.
    dialog.SetSelectedPath(QStringLiteral("/before/"));
    QCOMPARE(Answer(dialog, "BtnOK"), int(ModalOk));
    QCOMPARE(dialog.SelectedPath(), QStringLiteral("/before/"));

    QTreeWidgetItem* drive = tree->topLevelItem(0);
    tree->setCurrentItem(drive);
    QCOMPARE(pathLine->text(), folder_->path() + "/");
    drive->setExpanded(true);
    Child(drive, QStringLiteral("A"))->setExpanded(true);
    tree->setCurrentItem(Child(Child(drive, QStringLiteral("A")), QStringLiteral("x")));
    QCOMPARE(pathLine->text(), folder_->path() + "/A/x/");

    QCOMPARE(Answer(dialog, "BtnCancel"), int(ModalCancel));
    QCOMPARE(dialog.SelectedPath(), QStringLiteral("/before/"));
    QCOMPARE(Answer(dialog, "BtnOK"), int(ModalOk));
    QCOMPARE(dialog.SelectedPath(), folder_->path() + "/A/x/");
    // The selection and the opened nodes stay for the next showing.
    dialog.show();
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("x"));
    QVERIFY(drive->isExpanded());
    QCOMPARE(dialog.focusWidget(), Control(dialog, "BtnCancel"));
    dialog.hide();
  }

 private:
  std::vector<platform::TDrive> Drives() const {
    return {{"T", folder_->path() + "/", platform::DriveType::Fixed},
            {"Z:", folder_->path() + "/missing/", platform::DriveType::Removable}};
  }

  static int Answer(TFormSelectPathTree& dialog, const char* button) {
    dialog.show();
    Control<QAbstractButton>(dialog, button)->click();
    return dialog.result();
  }

  std::unique_ptr<QTemporaryDir> folder_;
};

ZHELVIN_TEST_CLASS(FolderTreeTest)
#include "FolderTree.test.moc"
