// "Сравнить с файлом..." (Ctrl+D) in the real window: the configuration as
// the pages hold it, edits not yet saved among them, beside a plain or an
// enciphered file, each item named by its page's label and shown as its
// control shows it; the window keeps what it holds.
#include <QLineEdit>
#include <QTest>

#include "app/TestClasses.h"
#include "app/WindowFixture.h"
#include "format/ConfigWriter.h"
#include "model/Cp1251.h"

using namespace zhelvin;
using namespace zhelvin::literals;
using namespace zhelvin::test;

namespace {

// The rows are written through a reference when the dialog opens, so the caller's list must still
// exist then.
test::Answer ReadComparedRows(QStringList& rows) {
  return [&rows](QDialog& dialog) {
    dialog.show();
    const std::optional<QStringList> shown = ComparisonRows(dialog);
    if (!shown) {
      // A dialog that is not the comparison is closed with -1, so the test goes on to fail at its
      // checks instead of waiting in a modal dialog.
      dialog.done(-1);
      return -1;
    }
    rows = *shown;
    return Press("B_Close")(dialog);
  };
}

// The defaults of the window, but for three items.
T_Command_DEVICE ComparedFileConfig(const T_Command_DEVICE& window) {
  T_Command_DEVICE config;
  config.SetDefaults();
  // Taken from the window so that this line is equal on both sides and adds no row.
  config.SetText(R_Zhelvin, 0, 1, window.Text(R_Zhelvin, 0, 1));
  config.SetText(R_oa, 0, 1, std::string("Склад"_w));
  config.SetValue(R_lm, 4, 2, 45);
  config.SetValue(R_cm, 0, 1, 2);
  return config;
}

}  // namespace

// Answers are queued in the runner in the order the dialogs will appear, and before the action
// that opens them, since the rows are checked as soon as that action returns.
class CompareFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so edits made in one window do
  // not reach the next.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->Start();
  }
  void cleanup() { FinishWindow(fixture_); }

  void compares_with_the_file_as_the_pages_show_it_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "other.ini" << QString();
    QTest::newRow("enciphered, its key asked") << "other.cry" << "key1";
  }
  void compares_with_the_file_as_the_pages_show_it() {
    QFETCH(QString, file);
    QFETCH(QString, key);
    TForm2& window = *fixture_->window;
    const std::string text = WriteConfigText(ComparedFileConfig(window.MainConfig()));
    // The same text goes into either file, so both data rows must give the same comparison.
    if (key.isEmpty())
      WriteBytes(fixture_->work.Path(file), text);
    else
      WriteCryptoConfig(fixture_->work.Path(file), text, key.toStdString());
    window.Page(PageSMS);
    Control<QLineEdit>(window, QStringLiteral("E_SMS_Name"))->setText(QStringLiteral("Магазин"));
    Control<QLineEdit>(window, QStringLiteral("E_Mode_ExitDelay"))->setText(QStringLiteral("77"));
    // Taken after the edits and before the comparison: the checks at the end then show that the
    // unsaved edits survived too.
    const std::string held = WriteConfigText(window.MainConfig());
    const QString title = window.windowTitle();

    QStringList rows;
    fixture_->runner.Then(ChooseFile(fixture_->work.Path(file)));
    // A plain file brings up no key dialog; an answer queued for one would meet the comparison
    // instead.
    if (!key.isEmpty()) fixture_->runner.Then(EnterKey(key));
    fixture_->runner.Then(ReadComparedRows(rows));
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);

    T_Command_DEVICE defaults;
    defaults.SetDefaults();
    const QString delay = QString::number(defaults.Value(R_lm, 4, 2));
    // The exit delay is not among the file's changed items, so its default stands on the file's
    // side and the typed 77 on the window's.
    const QString exitDelay = QString::number(defaults.Value(R_xo, 0, 1));
    // Each row reads page, item, file, window. Three rows come from the file's changes and the
    // fourth from the typed exit delay; the typed name only alters the window's side of the first.
    QCOMPARE(rows, QStringList({"SMS|Псевдоним|Склад|Магазин",
                                "Режимы|Режим выбора SIM-карты|резервированный|симметричный",
                                "Шлейфы|Задержка (№ 4)|45|" + delay,
                                "Режимы|Задержка на выход (1..180)|" + exitDelay + "|77"}));
    QCOMPARE(WriteConfigText(window.MainConfig()), held);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(Control<QLineEdit>(window, QStringLiteral("E_SMS_Name"))->text(), QStringLiteral("Магазин"));
  }

  // The history dialog's "Сравнить с файлом..." runs the same comparison,
  // then shows the history again.
  void the_history_dialog_compares_with_a_file() {
    WriteBytes(fixture_->work.Path("other.ini"), WriteConfigText(ComparedFileConfig(fixture_->window->MainConfig())));
    QStringList rows;
    fixture_->runner.Then(Press("B_CompareFile"));
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("other.ini")));
    fixture_->runner.Then(ReadComparedRows(rows));
    // Closes the history dialog that comes back after the comparison; the first one ended with
    // B_CompareFile.
    fixture_->runner.Then(Press("B_Close"));
    fixture_->window->B_HistoryClick();
    QStringList shown;
    for (const ShownDialog& dialog : fixture_->runner.Shown()) shown << dialog.name;
    QCOMPARE(shown, QStringList({"FormHistory", "OpenDialog1", "FormCompare", "FormHistory"}));
    // Nothing was typed in this window, so only the file's three changes remain.
    QCOMPARE(rows.size(), 3);
  }

 private:
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(CompareFileTest)
#include "CompareFile.test.moc"
