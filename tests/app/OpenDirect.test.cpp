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
#include "app/Startup.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {
const QString TitlePrefix = QStringLiteral("Конфигуратор ППКОП \"Желвин GSM/IP 16\" v.3.0.1.0   =>   ");
}

class OpenDirectTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  void init() {
    work_ = std::make_unique<WorkFolder>();
    runner_ = std::make_unique<ScriptedRunner>();
    WritePlainConfig(work_->Path("config.ini"), "Start", "1");
    window_ = StartWindow({}, runner_.get(), work_->Path());
  }

  void cleanup() {
    QCOMPARE(runner_->Unanswered(), 0);
    QCOMPARE(runner_->AnswersLeft(), std::size_t{0});
    window_.reset();
    work_.reset();
  }

  void dialog_offers_four_filters_the_last_chosen() {
    QStringList shown;
    int chosen = -1;
    QString suffix;
    runner_->Then([&](QDialog& dialog) {
      dialog.show();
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
    QCOMPARE(chosen, 3);
    QCOMPARE(suffix, QStringLiteral("ini"));
    QCOMPARE(Alias(), QStringLiteral("Start"));
  }

  void any_extension_but_cry_is_read_as_text_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ini") << "a.ini";
    QTest::newRow("gsm") << "b.gsm";
    QTest::newRow("txt") << "c.txt";
    QTest::newRow("capital INI") << "D.INI";
  }

  void any_extension_but_cry_is_read_as_text() {
    QFETCH(QString, name);
    WritePlainConfig(work_->Path(name), "Opened", "1");
    runner_->Then(ChooseFile(work_->Path(name)));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Opened"));
    QCOMPARE(window_->windowTitle(), TitlePrefix + work_->Path(name));
    QVERIFY(StatusText(*window_).startsWith(QStringLiteral("Конфигурация сохраненная (")));
    QVERIFY(window_->findChild<QWidget*>(QStringLiteral("PagesParam"))->isVisible());
  }

  // The reader stops at a NUL byte, as the panel does; the window loads what
  // comes before it and tells the user that the rest was not read.
  void text_cut_at_a_nul_byte_is_loaded_with_a_notice() {
    WriteBytes(work_->Path("cut.ini"), std::string("oa-Cut\r\n\0gi-1234\r\n", 19));
    runner_->Then(ChooseFile(work_->Path("cut.ini")));
    runner_->Then(Press("BitBtnContinue"));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Cut"));
    // The identifier after the NUL byte is not read: the default, in its saved form.
    QCOMPARE(platform::FromWin1251(window_->MainConfig().Text(R_gi, 0, 1)), QStringLiteral("000000000000"));
    QCOMPARE(runner_->Shown().back().name, QStringLiteral("FormOkMessage"));
    QVERIFY(runner_->Shown().back().texts.contains(QStringLiteral("обрывается на нулевом байте")));
  }

  // A first line of any length: the status line shows it cut short to its
  // width, and its tooltip holds the text whole.
  void a_long_version_is_elided_in_the_status_line() {
    const std::string version(5000, 'V');
    WriteBytes(work_->Path("long.ini"), "Zhelvin-" + version + "\r\noa-Long\r\n");
    runner_->Then(ChooseFile(work_->Path("long.ini")));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Long"));
    auto* status = window_->findChild<QLabel*>(QStringLiteral("StaticTextStatus"));
    QVERIFY(status->text().contains(QChar(0x2026)));
    QVERIFY(status->text().endsWith(QStringLiteral(" года ")));
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
    QVERIFY(status->toolTip().contains(QString(200, 'V')));
  }

  void enciphered_file_through_the_dialog_reads_as_saved() {
    WriteCryptoConfig(work_->Path("device.CRY"), PlainConfigText("Crypted", "1"), "key1");
    runner_->Then(ChooseFile(work_->Path("device.CRY")));
    runner_->Then(EnterKey(QStringLiteral("key1")));
    Open();
    QCOMPARE(Alias(), QStringLiteral("Crypted"));
    QVERIFY(StatusText(*window_).startsWith(QStringLiteral("Конфигурация сохраненная (")));
    // The text had no configuration key: the key that opened it fills both.
    QCOMPARE(window_->MainConfig().Text(R_ks, 1, 1), "key1");
    QCOMPARE(window_->MainConfig().Text(R_ks, 2, 1), "key1");

    // The key dialog's text is tried first next time: no question.
    WriteCryptoConfig(work_->Path("second.cry"), PlainConfigText("Second", "1"), "key1");
    runner_->Clear();
    runner_->Then(ChooseFile(work_->Path("second.cry")));
    Open();
    QCOMPARE(runner_->Shown().size(), std::size_t{1});
    QCOMPARE(Alias(), QStringLiteral("Second"));
  }

  void cancelled_key_keeps_configuration_status_and_title() {
    WriteCryptoConfig(work_->Path("device.cry"), PlainConfigText("Crypted", "1"), "key1");
    const QString status = StatusText(*window_);
    const QString title = window_->windowTitle();
    runner_->Then(ChooseFile(work_->Path("device.cry")));
    runner_->Then(CloseBox());
    Open();
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(StatusText(*window_), status);
    QCOMPARE(window_->windowTitle(), title);
  }

  void cancelled_dialog_changes_nothing() {
    const std::string buffer = window_->TextBuffer();
    runner_->Then(CloseBox());
    Open();
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(window_->TextBuffer(), buffer);
  }

  void file_that_cannot_be_read_is_reported_and_changes_nothing() {
    WritePlainConfig(work_->Path("vanishing.ini"), "Never", "1");
    const std::string buffer = window_->TextBuffer();
    const QString title = window_->windowTitle();
    runner_->Then([this](QDialog& dialog) {
      const int result = ChooseFile(work_->Path("vanishing.ini"))(dialog);
      QFile::remove(work_->Path("vanishing.ini"));
      return result;
    });
    runner_->Then(Press("B_Cancel"));
    Open();
    QCOMPARE(runner_->Shown().back().texts,
             QStringLiteral("Ошибка:|Ошибка открытия файла|Рекомендация:|Проверьте наличие файла"));
    QCOMPARE(Alias(), QStringLiteral("Start"));
    QCOMPARE(window_->TextBuffer(), buffer);
    QCOMPARE(window_->windowTitle(), title);
  }

  void the_debug_page_shows_the_text_buffer() {
    window_.reset();
    window_ = StartWindow({"-debug"}, runner_.get(), work_->Path());
    auto* memo = window_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    window_->GotoItem(window_->findChild<QWidget*>(QStringLiteral("TabDebug")), nullptr);
    QVERIFY(memo->toPlainText().contains(QStringLiteral("oa-Start")));
    QCOMPARE(memo->toPlainText().count('\n') + 1, QString::fromStdString(window_->TextBuffer()).count("\r\n") + 1);
  }

  // Without "-debug" nobody sees the text page: a loaded text never fills it.
  void without_debug_the_text_page_stays_empty() {
    QVERIFY(!window_->TextBuffer().empty());
    QVERIFY(window_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().isEmpty());
  }

 private:
  void Open() { window_->findChild<QAbstractButton*>(QStringLiteral("B_Open"))->click(); }
  QString Alias() const { return platform::FromWin1251(window_->MainConfig().Text(R_oa, 0, 1)); }

  QTemporaryDir settings_;
  std::unique_ptr<WorkFolder> work_;
  std::unique_ptr<ScriptedRunner> runner_;
  std::unique_ptr<TForm2> window_;
};

QTEST_MAIN(OpenDirectTest)
#include "OpenDirect.test.moc"
