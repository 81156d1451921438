// The main window's print command, its print dialog answered by the test.
#include "print/PrintConfigurationSheet.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "dialogs/ModalRunner.h"
#include "support/PdfFiles.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::literals;

namespace {

class AnsweringRunner final : public ModalRunner {
 public:
  explicit AnsweringRunner(std::function<int(QPrintDialog&)> answer) : answer_(std::move(answer)) {}
  int ShowModal(QDialog& dialog) override {
    ++shown;
    auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
    return printDialog == nullptr ? ModalCancel : answer_(*printDialog);
  }
  int shown = 0;

 private:
  std::function<int(QPrintDialog&)> answer_;
};

T_Command_DEVICE Configuration() {
  T_Command_DEVICE config = test::Defaults();
  config.SetText(R_oa, 0, 1, std::string("Склад-1"_w));
  return config;
}

}  // namespace

class PrintCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void printing_to_a_file_names_the_job_and_leaves_the_identifier_grouped() {
    const QString pdf = folder_.filePath(QStringLiteral("sheet.pdf"));
    bool offersFile = false;
    AnsweringRunner runner([&](QPrintDialog& dialog) {
      offersFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
      dialog.printer()->setOutputFileName(pdf);
      return int{ModalOk};
    });
    T_Command_DEVICE config = Configuration();

    QVERIFY(PrintConfigurationSheet(config, runner, nullptr));
    QCOMPARE(runner.shown, 1);
    QVERIFY(offersFile);
    QCOMPARE(config.Text(R_gi, 0, 1), std::string("0000-0000-0000"));
    QCOMPARE(test::PdfInfo(pdf.toStdString(), "Title"), std::string("VAVOZ-8 IDI/DU(Склад-1 0000-0000-0000)"));
    QVERIFY(test::PdfText(pdf.toStdString()).find("Конфигурация устройства:(\"Склад-1\"/0000-0000-0000)") !=
            std::string::npos);
  }

  void cancelling_the_dialog_prints_nothing() {
    const QString pdf = folder_.filePath(QStringLiteral("cancelled.pdf"));
    AnsweringRunner runner([&](QPrintDialog& dialog) {
      dialog.printer()->setOutputFileName(pdf);
      return int{ModalCancel};
    });
    T_Command_DEVICE config = Configuration();
    config.SetText(R_gi, 0, 1, "00A1B2C3D4E5");

    QVERIFY(!PrintConfigurationSheet(config, runner, nullptr));
    QCOMPARE(runner.shown, 1);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(config.Text(R_gi, 0, 1), std::string("00A1-B2C3-D4E5"));
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(PrintCommandTest)
#include "PrintConfigurationSheet.test.moc"
