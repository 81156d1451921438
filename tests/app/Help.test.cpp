// The window's help: F1 hands the guide made at build time, with every
// picture it shows beside it, to the system's browser; Shift+F1 shows the
// About box with the version, the licence and where the guide and the
// history live.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include "app/Startup.h"
#include "app/TestClasses.h"
#include "app/WindowFixture.h"
#include "platform/FileSystem.h"

using namespace zhelvin;
using namespace zhelvin::test;

// Stands for the system's browser: keeps the addresses it is asked to open.
class GuideBrowser : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened << url; }
};

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->Start();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser_, "Open");
  }
  void cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    browser_.opened.clear();
    FinishWindow(fixture_);
  }

  void f1_opens_the_guide_with_its_pictures() {
    QTest::keyClick(fixture_->window.get(), Qt::Key_F1);
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{0});
    QCOMPARE(browser_.opened.size(), 1);
    const QString guide = browser_.opened.front().toLocalFile();
    QCOMPARE(guide, GuideFile());
    QFile file(guide);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(guide));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QStringLiteral("<h2>Поиск параметра</h2>")));
    QVERIFY(html.contains(QStringLiteral("<table>")));  // the guide's tables, not their Markdown
    int pictures = 0;
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto match = image.globalMatch(html); match.hasNext(); ++pictures) {
      const QString picture = QFileInfo(guide).dir().filePath(match.next().captured(1));
      QVERIFY2(QFileInfo::exists(picture), qPrintable(picture));
    }
    QVERIFY(pictures > 0);
  }

  void shift_f1_shows_the_about_box() {
    QStringList texts;
    QString title;
    fixture_->runner.Then([&](QDialog& dialog) {
      dialog.show();
      title = dialog.windowTitle();
      for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
      QTest::keyClick(&dialog, Qt::Key_Escape);
      return dialog.result();
    });
    QTest::keyClick(fixture_->window.get(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(title, QStringLiteral("О программе"));
    const QString all = texts.join('\n');
    for (const QString& shown : {ProgramVersion(), QStringLiteral("лицензии MIT"), QDir::toNativeSeparators(GuideFile()),
                                 QDir::toNativeSeparators(platform::WriteHistoryFolder())})
      QVERIFY2(all.contains(shown), qPrintable(shown + " not in:\n" + all));
  }

 private:
  GuideBrowser browser_;
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(HelpTest)
#include "Help.test.moc"
