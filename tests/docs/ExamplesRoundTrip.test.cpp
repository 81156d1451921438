// Every example configuration, opened in the window and saved without an
// edit, is written back byte for byte: the examples are in the window's own
// layout, so the guide's examples show what the window writes.
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"

using namespace zhelvin;
using namespace zhelvin::test;

class ExamplesRoundTripTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void open_and_save_gives_the_file_data() {
    QTest::addColumn<QString>("example");
    const QDir examples(QStringLiteral(ZHELVIN_EXAMPLES));
    for (const QString& name : examples.entryList({QStringLiteral("*.ini")}, QDir::Files))
      QTest::newRow(qPrintable(name)) << examples.filePath(name);
  }

  void open_and_save_gives_the_file() {
    QFETCH(QString, example);
    WindowFixture fixture;
    TForm2& window = fixture.Start({example});
    fixture.runner.Then(ChooseFile(fixture.work.Path("saved.ini")));
    fixture.runner.Then(Press("BitBtnContinue"));
    QVERIFY(window.B_SaveClick());
    QCOMPARE(fixture.runner.Unanswered(), 0);
    QCOMPARE(Bytes(fixture.work.Path("saved.ini")), Bytes(example));
  }
};

ZHELVIN_TEST_CLASS(ExamplesRoundTripTest)
#include "ExamplesRoundTrip.test.moc"
