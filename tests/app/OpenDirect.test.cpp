// Opening through the open-file dialog (normal mode): plain files of any
// extension, enciphered files with the key dialog, and the failures that
// must leave everything as it was.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

// Opens files by clicking B_Open in a real window while the runner answers the dialogs that
// appear. Before each test init() builds a fresh fixture whose window has loaded a configuration
// with the alias "Start", so a changed Alias() shows a load and an unchanged one a refusal.
// Answers are queued with Then() in the order the dialogs come up: the file dialog first, then a
// key dialog or a message. They must be queued before Open(), because the click runs the whole
// exchange before it returns.
class OpenDirectTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, ahead of the first init(), so the style is set before any window is built.
  void initTestCase() { ApplyProgramStyle(); }

  // Qt Test calls this again for each data row too, so rows do not inherit a configuration from
  // one another. The file is written first because Start() loads it.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    WritePlainConfig(fixture_->work.Path("config.ini"), "Start", "1");
    fixture_->Start();
  }

  // Called after a failed test as well, so a QCOMPARE that returns early still has its window
  // finished.
  void cleanup() {
    FinishWindow(fixture_);
  }

  void dialog_offers_four_filters_the_last_chosen() {
    QStringList shown;
    int chosen = -1;
    QString suffix;
    // The values are copied out here and compared after Open(): a failing QCOMPARE executes a
    // plain return, which a lambda with a result cannot contain.
    fixture_->runner.Then([&](QDialog& dialog) {
      dialog.show();
      // This child exists in Qt's own file dialog, not in a native one of the system.
      auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
      chosen = types->currentIndex();
      suffix = static_cast<QFileDialog&>(dialog).defaultSuffix();
      dialog.reject();
      return dialog.result();
    });
    Open();
    QCOMPARE(shown, QStringList({"Конфигурация прибора (*.ini)", "Конфигурация GSM-прибора (*.gsm)",
                                 "Шифрованная конфигурация (*.cry)",
                                 "Все поддерживаемые форматы (*.ini, *.gsm, *.cry)"}));
    // Counted from 0, so 3 is the fourth filter, the one that joins all formats.
    QCOMPARE(chosen, 3);
    QCOMPARE(suffix, QStringLiteral("ini"));
    QCOMPARE(Alias(), QStringLiteral("Start"));
  }

  // "c.txt" fits none of the named filters, and "D.INI" differs from them in case.
  void any_extension_but_cry_is_read_as_text_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ini") << "a.ini";
    QTest::newRow("gsm") << "b.gsm";
    QTest::newRow("txt") << "c.txt";
    QTest::newRow("capital INI") << "D.INI";
  }

  void any_extension_but_cry_is_read_as_text() {
    QFETCH(QString, name);
    WritePlainConfig(fixture_->work.Path(name), "Opened", "1");
    fixture_->runner.Then(ChooseFile(fixture_->work.Path(name)));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Opened"));
    QCOMPARE(fixture_->window->windowTitle(), TitlePrefix + fixture_->work.Path(name));
    QVERIFY(StatusText(*fixture_->window).startsWith(QStringLiteral("Конфигурация сохраненная (")));
    QVERIFY(fixture_->window->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
  }

  // The reader stops at a NUL byte, as the panel does; the window loads what
  // comes before it and tells the user that the rest was not read.
  void text_cut_at_a_nul_byte_is_loaded_with_a_notice() {
    // The length is given because a string built from the bare literal would end at the NUL, after
    // 8 bytes, and the identifier behind it would never reach the file.
    WriteBytes(fixture_->work.Path("cut.ini"), std::string("oa-Cut\r\n\0gi-1234\r\n", 19));
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("cut.ini")));
    fixture_->runner.Then(Press("BitBtnContinue"));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Cut"));
    // The identifier after the NUL byte is not read: the default.
    QCOMPARE(fixture_->window->findChild<QLineEdit*>(QStringLiteral("E_PK4_Ident"))->text(),
             QStringLiteral("0000-0000-0000"));
    // The notice comes after the file dialog, so it is the last one shown.
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("FormOkMessage"));
    QVERIFY(fixture_->runner.Shown().back().texts.contains(QStringLiteral("обрывается на нулевом байте")));
  }

  // A first line of any length: the status line shows it cut short to its
  // width, and its tooltip holds the text whole.
  void a_long_version_is_elided_in_the_status_line() {
    const std::string version(5000, 'V');
    WriteBytes(fixture_->work.Path("long.ini"), "Zhelvin-" + version + "\r\noa-Long\r\n");
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("long.ini")));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Long"));
    auto* status = fixture_->window->findChild<QLabel*>(QStringLiteral("StaticTextStatus"));
    QVERIFY(status->text().contains(QChar(0x2026)));
    // The closing words survive, so the cut falls before them and not at the end of the line.
    QVERIFY(status->text().endsWith(QStringLiteral(" года ")));
    // Both sides are pixels, measured in the label's own font.
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
    QVERIFY(status->toolTip().contains(QString(200, 'V')));
  }

  void enciphered_file_through_the_dialog_reads_as_saved() {
    // The capital extension must still lead to the key dialog; the second file below has it in
    // small letters.
    WriteCryptoConfig(fixture_->work.Path("device.CRY"), PlainConfigText("Crypted", "1"), "key1");
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("device.CRY")));
    fixture_->runner.Then(EnterKey(QStringLiteral("key1")));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Crypted"));
    QVERIFY(StatusText(*fixture_->window).startsWith(QStringLiteral("Конфигурация сохраненная (")));
    // The text had no configuration key: the key that opened it fills both.
    QCOMPARE(fixture_->window->MainConfig().Text(R_ks, 1, 1), "key1");
    QCOMPARE(fixture_->window->MainConfig().Text(R_ks, 2, 1), "key1");

    // The key dialog's text is tried first next time: no question.
    WriteCryptoConfig(fixture_->work.Path("second.cry"), PlainConfigText("Second", "1"), "key1");
    // Forgets the dialogs of the first opening, so the count of 1 below means the file dialog
    // alone; a key question would make it 2.
    fixture_->runner.Clear();
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("second.cry")));
    Open();
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{1});
    QCOMPARE(Alias(), QStringLiteral("Second"));
  }

  void cancelled_key_keeps_configuration_status_and_title() {
    WriteCryptoConfig(fixture_->work.Path("device.cry"), PlainConfigText("Crypted", "1"), "key1");
    // Taken before the opening, since the file has already been chosen when the key dialog is
    // closed.
    const QString status = StatusText(*fixture_->window);
    const QString title = fixture_->window->windowTitle();
    fixture_->runner.Then(ChooseFile(fixture_->work.Path("device.cry")));
    fixture_->runner.Then(CloseBox());
    Open();
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(StatusText(*fixture_->window), status);
    QCOMPARE(fixture_->window->windowTitle(), title);
  }

  void cancelled_dialog_changes_nothing() {
    // The alias covers the parsed configuration, the buffer the raw text; both have to survive.
    const std::string buffer = fixture_->window->TextBuffer();
    fixture_->runner.Then(CloseBox());
    Open();
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(fixture_->window->TextBuffer(), buffer);
  }

  void file_that_cannot_be_read_is_reported_and_changes_nothing() {
    WritePlainConfig(fixture_->work.Path("vanishing.ini"), "Never", "1");
    const std::string buffer = fixture_->window->TextBuffer();
    const QString title = fixture_->window->windowTitle();
    // The file is chosen while it exists and removed before the window gets to read it, so the
    // failure arises in reading and not in the dialog.
    fixture_->runner.Then([this](QDialog& dialog) {
      const int result = ChooseFile(fixture_->work.Path("vanishing.ini"))(dialog);
      QFile::remove(fixture_->work.Path("vanishing.ini"));
      return result;
    });
    fixture_->runner.Then(Press("B_Cancel"));
    Open();
    QCOMPARE(fixture_->runner.Shown().back().texts,
             QStringLiteral("Ошибка:|Ошибка открытия файла|Рекомендация:|Проверьте наличие файла"));
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(fixture_->window->TextBuffer(), buffer);
    QCOMPARE(fixture_->window->windowTitle(), title);
  }

  void the_debug_page_shows_the_text_buffer() {
    // Starts the fixture again with the option, so the memo is looked up only afterwards, in the
    // new window.
    fixture_->Start({"-debug"});
    auto* memo = fixture_->window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    fixture_->window->GotoItem(fixture_->window->findChild<QWidget*>(QStringLiteral("TabDebug")), nullptr);
    QVERIFY(memo->toPlainText().contains(QStringLiteral("oa-Start")));
    // The memo separates lines with "\n" and the buffer with "\r\n": a text of two ended lines
    // counts 2 + 1 = 3 on both sides.
    QCOMPARE(memo->toPlainText().count('\n') + 1, QString::fromStdString(fixture_->window->TextBuffer()).count("\r\n") + 1);
  }

  // Without "-debug" nobody sees the text page: a loaded text never fills it.
  void without_debug_the_text_page_stays_empty() {
    // With an empty buffer the check below would pass without proving anything.
    QVERIFY(!fixture_->window->TextBuffer().empty());
    QVERIFY(fixture_->window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().isEmpty());
  }

 private:
  void Open() { fixture_->window->findChild<QAbstractButton*>(QStringLiteral("B_Open"))->click(); }
  // The configuration holds Windows-1251 bytes, converted here to compare with QString.
  QString Alias() const { return platform::FromWin1251(fixture_->window->MainConfig().Text(R_oa, 0, 1)); }

  // Null until the first init(), which replaces the whole fixture each time.
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(OpenDirectTest)
#include "OpenDirect.test.moc"
