// What the window saves is what `zhelvincfg-cli normalize` writes, and it
// stays put: every file of a corpus (the examples, the fuzz seeds and
// generated configurations with values in and out of range)
// is opened in the real window; the pages' own take-back already gives the
// core's saved form of the file, saving writes exactly that, and opening it
// and saving again gives the same bytes.
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "format/CryptoContainer.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "support/SaveCorpus.h"

using namespace zhelvin;
using namespace zhelvin::test;

Q_DECLARE_METATYPE(CorpusFile)

namespace {

// The file as the window reads it (an enciphered one with its key); false when it cannot be read.
bool Read(const CorpusFile& file, T_Command_DEVICE& config) {
  std::string text = file.bytes;
  if (!file.key.empty() && DecipherContainer(file.bytes, MakeCipherKey(file.key), text) != CryLoaded) return false;
  TLexPipe lexer;
  LoadConfigText(lexer, ToTextBuffer(text), config, std::string(TrimBlanks(file.key)));
  return true;
}

QByteArray Written(const T_Command_DEVICE& config) { return QByteArray::fromStdString(WriteConfigText(config)); }

// The lines where two texts part, for a message that shows the fault.
QByteArray FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> left = a.split('\n'), right = b.split('\n');
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i)
    if (left.value(i) != right.value(i)) return left.value(i).trimmed() + " <> " + right.value(i).trimmed();
  return {};
}

}  // namespace

class SavedFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    fixture_.Start();
  }

  void window_saves_what_normalize_writes_data() {
    QTest::addColumn<CorpusFile>("file");
    std::vector<CorpusFile> files = StoredCorpus();
    for (CorpusFile& file : GeneratedCorpus(20261216, 100)) files.push_back(std::move(file));
    T_Command_DEVICE config;
    for (const CorpusFile& file : files)
      if (Read(file, config)) QTest::newRow(file.name.c_str()) << file;
  }

  void window_saves_what_normalize_writes() {
    QFETCH(CorpusFile, file);
    T_Command_DEVICE read;
    QVERIFY(Read(file, read));
    T_Command_DEVICE normalized = read;
    NormaliseAsSaved(normalized);
    const QByteArray expected = Written(normalized);
    // The pages draw the file as read and take it back without an edit.
    fixture_.window->MainConfig() = read;
    fixture_.window->Redraw_All();
    fixture_.window->UnLoad_All();
    const QByteArray takenBack = Written(fixture_.window->MainConfig());
    QVERIFY2(takenBack == expected, FirstDifference(takenBack, expected).constData());
    // Opened and saved as the installer does: what the unsaved-edits question
    // learns saving would write is what saving writes.
    QVERIFY(Open(file.bytes, file.key));
    QCOMPARE(QByteArray::fromStdString(fixture_.window->TextToSave()), expected);
    const QByteArray saved = Saved();
    QCOMPARE(saved, expected);
    QVERIFY(Open(saved.toStdString(), {}));
    const QByteArray again = Saved();
    QVERIFY2(again == saved, FirstDifference(again, saved).constData());
  }

 private:
  // The bytes opened in the window as a file, an enciphered one with the key.
  bool Open(const std::string& bytes, const std::string& key) {
    const QString fileName = fixture_.work.Path(key.empty() ? QStringLiteral("opened.ini") : QStringLiteral("opened.cry"));
    WriteBytes(fileName, bytes);
    return fixture_.window->OpenConfigFile(fileName, StatusFile, key);
  }

  // The text saving writes: the pages taken back into the configuration, in its saved form.
  QByteArray Saved() {
    fixture_.window->UnLoad_All();
    return QByteArray::fromStdString(SavedText(fixture_.window->MainConfig()));
  }

  WindowFixture fixture_;
};

ZHELVIN_TEST_CLASS(SavedFormTest)
#include "SavedForm.test.moc"
