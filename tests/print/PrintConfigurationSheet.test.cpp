// The main window's print command, its print dialog answered by the test.
#include "print/PrintConfigurationSheet.h"

#include <QDir>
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

// Stands in for the real modal loop: the dialog is handed to the test's callback instead of being
// run, and the callback's return value becomes the modal result.
class AnsweringRunner final : public ModalRunner {
 public:
  explicit AnsweringRunner(std::function<int(QPrintDialog&)> answer) : answer_(std::move(answer)) {}
  int ShowModal(QDialog& dialog) override {
    ++shown;
    // A dialog of another type is counted in shown but answered as cancelled, without reaching the
    // callback.
    auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
    return printDialog == nullptr ? ModalCancel : answer_(*printDialog);
  }
  int shown = 0;

 private:
  std::function<int(QPrintDialog&)> answer_;
};

// The identifier keeps its default here, which prints as 0000-0000-0000; tests that need another
// set it themselves.
T_Command_DEVICE Configuration() {
  T_Command_DEVICE config = test::Defaults();
  config.SetText(R_oa, 0, 1, std::string("Склад-1"_w));
  return config;
}

}  // namespace

// Qt Test runs initTestCase before the other slots, so HOME already points into the temporary
// folder when the first dialog opens.
class PrintCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // The file a sheet printed to a file goes to unless the user names another.
  void initTestCase() { qputenv("HOME", QFile::encodeName(folder_.path())); }

  // Accepted as it opens, with printing to a file chosen (the test machine
  // has no printer), the dialog prints into the home folder under the name
  // saving proposes, the mask over the device name and the identifier.
  void the_proposed_pdf_is_named_as_saving_names_the_configuration() {
    TFileNameMask identifierFirst;
    identifierFirst.kinds = {MaskIdentifier, MaskAlias, MaskEmpty, MaskEmpty};
    // Delimiters next to empty parts leave no trace: the expected name has just the one dash
    // between identifier and alias.
    identifierFirst.delimiters = {"-", "-", "-"};
    const struct {
      TFileNameMask mask;
      QString file;
    } cases[] = {
        {TFileNameMask(), QStringLiteral("DO16_Склад-1_00A1B2C3D4E5.pdf")},
        {identifierFirst, QStringLiteral("00A1B2C3D4E5-Склад-1.pdf")},
    };
    for (const auto& c : cases) {
      AnsweringRunner runner([](QPrintDialog& dialog) {
        dialog.show();
        dialog.accept();
        // accept() can leave the dialog open when it objects to a setting, so the result is read
        // back; a refusal counts as a cancel and fails the check on the print call.
        return dialog.result() == QDialog::Accepted ? int{ModalOk} : int{ModalCancel};
      });
      // Built anew for each case, because printing regroups the identifier inside the
      // configuration it is given.
      T_Command_DEVICE config = Configuration();
      config.SetText(R_gi, 0, 1, "00A1B2C3D4E5");

      QVERIFY(PrintConfigurationSheet(config, c.mask, runner, nullptr));
      const QString pdf = QDir(folder_.path()).filePath(c.file);
      QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
      // The title carries the grouped identifier while the file name above keeps it without
      // dashes.
      QCOMPARE(test::PdfInfo(pdf.toStdString(), "Title"), std::string("VAVOZ-8 IDI/DU(Склад-1 00A1-B2C3-D4E5)"));
    }
  }

  void printing_to_a_file_names_the_job_and_leaves_the_identifier_grouped() {
    const QString pdf = folder_.filePath(QStringLiteral("sheet.pdf"));
    bool offersFile = false;
    AnsweringRunner runner([&](QPrintDialog& dialog) {
      offersFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
      dialog.printer()->setOutputFileName(pdf);
      return int{ModalOk};
    });
    T_Command_DEVICE config = Configuration();
    // Names the page leaves room for print whole.
    config.SetText(R_la, 3, 1, std::string("Приёмная_зал"_w));
    // Eleven characters just fill a key's room on the printable A4; a twelfth would leave ten
    // letters and an ellipsis, and the search below would fail.
    config.SetText(R_ua, 4, 1, std::string("Бухгалтерия"_w));

    QVERIFY(PrintConfigurationSheet(config, TFileNameMask(), runner, nullptr));
    QCOMPARE(runner.shown, 1);
    QVERIFY(offersFile);
    for (const char* name : {"Приёмная_зал", "Бухгалтерия"})
      QVERIFY2(test::PdfText(pdf.toStdString()).find(name) != std::string::npos, name);
    QCOMPARE(config.Text(R_gi, 0, 1), std::string("0000-0000-0000"));
    QCOMPARE(test::PdfInfo(pdf.toStdString(), "Title"), std::string("VAVOZ-8 IDI/DU(Склад-1 0000-0000-0000)"));
    QVERIFY(test::PdfText(pdf.toStdString()).find("Конфигурация устройства:(\"Склад-1\"/0000-0000-0000)") !=
            std::string::npos);
  }

  void cancelling_the_dialog_prints_nothing() {
    const QString pdf = folder_.filePath(QStringLiteral("cancelled.pdf"));
    AnsweringRunner runner([&](QPrintDialog& dialog) {
      // Set before cancelling, so that a print made in spite of the answer would leave a file for
      // the check below to find.
      dialog.printer()->setOutputFileName(pdf);
      return int{ModalCancel};
    });
    T_Command_DEVICE config = Configuration();
    config.SetText(R_gi, 0, 1, "00A1B2C3D4E5");

    QVERIFY(!PrintConfigurationSheet(config, TFileNameMask(), runner, nullptr));
    QCOMPARE(runner.shown, 1);
    QVERIFY(!QFile::exists(pdf));
    // Grouping does not depend on the answer: the caller's configuration is changed even when
    // nothing is printed.
    QCOMPARE(config.Text(R_gi, 0, 1), std::string("00A1-B2C3-D4E5"));
  }

 private:
  // Shared by all tests, so each output needs its own name, or an existence check could find an
  // earlier test's file.
  QTemporaryDir folder_;
};

QTEST_MAIN(PrintCommandTest)
#include "PrintConfigurationSheet.test.moc"
