// The pictures of the user's guide: the real main window on an example
// configuration, shown on each page, in the list state, in the read-only
// state, and with the dialogs the guide tells of, each grabbed into a PNG
// file. Run by tools/screenshots.sh, which makes them small afterwards.
//
// guide_screenshots OUTPUT_FOLDER EXAMPLES_FOLDER ENCIPHERED_FILE
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <map>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "model/CommandTable.h"
#include "platform/ParamWork.h"

using namespace zhelvin;

namespace {

// The file names of the page pictures, in the order of the tabs.
constexpr std::array<const char*, PageCount> PagePictures = {
    "page-01-common", "page-02-modes", "page-03-indication", "page-04-loops",
    "page-05-relays", "page-06-keys", "page-07-sms", "page-08-smsk",
    "page-09-gsm", "page-10-ipudp", "page-11-gprs", "page-12-ethernet"};

class Pictures {
 public:
  explicit Pictures(QString folder) : folder_(std::move(folder)) {}

  // Lets the window finish its layout and the file list its reading, then grabs.
  void Grab(QWidget& widget, const QString& name) {
    QTest::qWait(150);
    const QString fileName = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(fileName)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
      failed_ = true;
    }
  }
  bool Failed() const { return failed_; }

 private:
  QString folder_;
  bool failed_ = false;
};

// Grabs the next modal dialog under the name given, then answers every
// dialog "cancel", or what it is told to answer a dialog of that name.
class GrabRunner final : public ModalRunner {
 public:
  explicit GrabRunner(Pictures& pictures) : pictures_(pictures) {}
  // dialogName: the object name of the dialog to grab, any when empty;
  // dress: what the dialog shows of this machine, put as an installer's machine shows it.
  void GrabNext(const QString& name, const QString& dialogName = {}, std::function<void(QDialog&)> dress = {}) {
    if (!pending_.isEmpty()) missed_ << pending_;
    pending_ = name;
    pendingDialog_ = dialogName;
    dress_ = std::move(dress);
  }
  // The dialog of that object name is shown and answered with the result.
  void Answer(const QString& dialogName, int result) { answers_[dialogName] = result; }
  void ForgetAnswers() { answers_.clear(); }
  // The dialogs that were to be grabbed but never shown.
  QStringList Missed() const { return pending_.isEmpty() ? missed_ : missed_ + QStringList{pending_}; }

  int ShowModal(QDialog& dialog) override {
    if (!pending_.isEmpty() && (pendingDialog_.isEmpty() || pendingDialog_ == dialog.objectName())) {
      dialog.show();
      if (dress_) dress_(dialog);
      pictures_.Grab(dialog, pending_);
      pending_.clear();
    }
    const auto answer = answers_.find(dialog.objectName());
    if (answer != answers_.end()) dialog.show();  // a dialog fills itself when shown
    dialog.hide();
    return answer != answers_.end() ? answer->second : int{ModalCancel};
  }

 private:
  Pictures& pictures_;
  std::map<QString, int> answers_;
  QString pending_;
  QString pendingDialog_;
  std::function<void(QDialog&)> dress_;
  QStringList missed_;
};

void Click(TForm2& window, const char* button) {
  window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

// A copy of an example, last changed on the date the guide shows, so that the
// status line reads the same whenever the pictures are made; empty when it
// cannot be made.
QString DatedCopy(const QString& example, const QString& copy) {
  QFile file(copy);
  if (!QFile::copy(example, copy) || !file.open(QIODevice::ReadWrite) ||
      !file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(17, 5)), QFileDevice::FileModificationTime)) {
    std::fprintf(stderr, "cannot make the dated copy %s\n", qPrintable(copy));
    return {};
  }
  return copy;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: guide_screenshots OUTPUT_FOLDER EXAMPLES_FOLDER ENCIPHERED_FILE\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(output);
  const QDir examples(QString::fromLocal8Bit(argv[2]));
  const QString enciphered = QString::fromLocal8Bit(argv[3]);
  const QString programPath = QApplication::applicationDirPath() + QLatin1Char('/');

  ApplyProgramStyle();
  QTemporaryDir work;
  test::UseTestSettings(work.filePath(QStringLiteral("settings")));
  // The device writes keep their history here, not in the user's own.
  qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("data"))));
  // The settings dialog shows a folder of an installer, not of this machine.
  platform::TParamWork settings = platform::ReadParamWork(programPath);
  settings.ListPathSave = QStringLiteral("/home/installer/Объекты/");
  platform::WriteParamWork(settings);
  Pictures pictures(output);
  GrabRunner runner(pictures);

  // The pages, on the example configuration. A list page opens with no row
  // picked, its record's controls greyed: the loops page as it opens, then
  // every list page with its first row picked.
  QDir(work.path()).mkdir(QStringLiteral("site"));
  const QString example =
      DatedCopy(examples.filePath(QStringLiteral("config.ini")), work.filePath(QStringLiteral("site/config.ini")));
  if (example.isEmpty()) return 1;
  auto window = test::StartWindow({example}, &runner, programPath);
  window->GotoItem(window->Page(PageShleifs), nullptr);
  pictures.Grab(*window, QStringLiteral("page-04-loops-opened"));
  for (int page = 0; page < PageCount; ++page) {
    TParamPage* shown = window->Page(PageId(page));
    window->GotoItem(shown, nullptr);
    if (auto* list = shown->findChild<QListWidget*>()) list->setCurrentRow(0);
    pictures.Grab(*window, QString::fromLatin1(PagePictures[page]));
  }

  // The dialogs: settings, a broken rule, the panel's disk, the key.
  runner.GrabNext(QStringLiteral("dialog-settings"));
  Click(*window, "B_Config");
  const T_Command_DEVICE opened = window->MainConfig();
  window->MainConfig().SetValue(R_rm, 2, 2, 0);
  window->Redraw_All();
  runner.GrabNext(QStringLiteral("dialog-rule"));
  window->B_SaveClick();
  window->MainConfig() = opened;
  window->Redraw_All();
  QDir(work.path()).mkdir(QStringLiteral("disk"));
  const QString disk = work.filePath(QStringLiteral("disk"));
  qputenv("ZHELVINCFG_DISKS", QFile::encodeName(disk));
  // The disk shows as the folder the guide has the reader make, not this run's temporary one.
  runner.GrabNext(QStringLiteral("dialog-disk"), {}, [&disk](QDialog& dialog) {
    auto* disks = dialog.findChild<QListWidget*>(QStringLiteral("ListBoxDisks"));
    for (int row = 0; row < disks->count(); ++row)
      disks->item(row)->setText(disks->item(row)->text().replace(disk, QStringLiteral("/tmp/panel")));
  });
  window->B_SaveToDeviceClick();

  // Writing onto a disk that holds another panel's configuration: what the
  // write would change; then two writes kept in the history of writes.
  QFile::copy(examples.filePath(QStringLiteral("shop-gprs.ini")), work.filePath(QStringLiteral("disk/config.ini")));
  runner.Answer(QStringLiteral("FormLogicalDisks"), ModalOk);
  runner.GrabNext(QStringLiteral("dialog-compare"), QStringLiteral("FormCompare"));
  window->B_SaveToDeviceClick();
  runner.Answer(QStringLiteral("FormCompare"), ModalOk);
  window->B_SaveToDeviceClick();
  window->MainConfig().SetValue(R_lm, 2, 2, 45);
  window->Redraw_All();
  window->B_SaveToDeviceClick();
  runner.ForgetAnswers();
  // The writes show at times of the guide's date, not this run's, so that the
  // picture stays as it was while the dialog does.
  runner.GrabNext(QStringLiteral("dialog-history"), {}, [](QDialog& dialog) {
    auto* folder = dialog.findChild<QLabel*>(QStringLiteral("L_Folder"));
    folder->setText(folder->text().section(QLatin1Char(' '), 0, 1) +
                    QStringLiteral(" /home/installer/.local/share/zhelvincfg/history"));
    auto* entries = dialog.findChild<QTreeWidget*>(QStringLiteral("TreeHistory"));
    QDateTime shown(QDate(2026, 12, 16), QTime(17, 20));
    for (int panel = 0; panel < entries->topLevelItemCount(); ++panel)
      for (int entry = 0; entry < entries->topLevelItem(panel)->childCount(); ++entry, shown = shown.addSecs(-300))
        entries->topLevelItem(panel)->child(entry)->setText(0, shown.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
  });
  window->B_HistoryClick();
  // The search for a setting, a word of its label typed.
  runner.GrabNext(QStringLiteral("dialog-find"), {}, [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("E_Find"))->setText(QStringLiteral("задержка"));
  });
  window->B_FindSettingClick();
  runner.GrabNext(QStringLiteral("dialog-about"), {}, [](QDialog& dialog) {
    auto* places = dialog.findChild<QLabel*>(QStringLiteral("L_Places"));
    places->setText(places->text().replace(QRegularExpression(QStringLiteral("\\S*/share/doc/")),
                                           QStringLiteral("/usr/share/doc/"))
                        .replace(QRegularExpression(QStringLiteral("\\S*/history$")),
                                 QStringLiteral("/home/installer/.local/share/zhelvincfg/history")));
  });
  window->ShowAbout();
  window->MainConfig() = opened;
  window->Redraw_All();
  runner.GrabNext(QStringLiteral("dialog-key"));
  window->OpenConfigFile(enciphered, StatusFile, {});

  // The read-only state: lock.txt beside the opened file.
  const QString locked =
      DatedCopy(examples.filePath(QStringLiteral("config.ini")), work.filePath(QStringLiteral("config.ini")));
  if (locked.isEmpty()) return 1;
  QFile lock(work.filePath(QStringLiteral("lock.txt")));
  lock.open(QIODevice::WriteOnly);
  lock.close();
  window->OpenConfigFile(locked, StatusFile, {});
  window->GotoItem(window->Page(PageCommon), nullptr);
  pictures.Grab(*window, QStringLiteral("window-locked"));
  window.reset();

  // The list state over the examples folder.
  settings.ListModeOpenSave = true;
  settings.ListPathSave = examples.absolutePath() + QLatin1Char('/');
  platform::WriteParamWork(settings);
  window = test::StartWindow({examples.filePath(QStringLiteral("config.ini"))}, &runner, programPath);
  Click(*window, "B_Open");
  pictures.Grab(*window, QStringLiteral("window-list"));
  window.reset();

  const QStringList missed = runner.Missed();
  if (!missed.isEmpty()) std::fprintf(stderr, "not shown: %s\n", qPrintable(missed.join(QStringLiteral(", "))));
  return pictures.Failed() || !missed.isEmpty() ? 1 : 0;
}
