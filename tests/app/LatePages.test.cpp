// The pages made after the window's first paint: whatever reaches them
// before that (a tab chosen, the pages taken back, the window closed) finds
// them made and drawn from the file, exactly as if they had been made with
// the window, and they stand in the focus chain where the tab order puts them.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/TestClasses.h"
#include "app/Startup.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

const QString Examples = QStringLiteral(ZHELVIN_EXAMPLES "/");

// The window shown and started, as the program does, but without the event
// loop's turn after the first paint: its late pages are not made yet.
std::unique_ptr<TForm2> StartBeforeFirstPaint(const QString& fileName, ModalRunner* runner, const QString& folder) {
  InstallQtTranslation();
  auto window = std::make_unique<TForm2>(folder, QStringList{fileName}, runner);
  window->show();
  window->FormShow();
  return window;
}

QTabWidget* Tabs(const TForm2& window) { return window.findChild<QTabWidget*>(QStringLiteral("PagesParam")); }

}  // namespace

class LatePagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  void examples_data() {
    QTest::addColumn<QString>("example");
    for (const char* name : {"config.ini", "office-ethernet.ini", "shop-gprs.ini", "flat-sms.ini"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }

  // Closing at once: the pages taken back give the text just loaded, so
  // nothing is asked, and saving would write what it writes once every page
  // has been made in its own time.
  void examples() {
    QFETCH(QString, example);
    ScriptedRunner runner;
    WorkFolder work;
    auto window = StartBeforeFirstPaint(Examples + example, &runner, work.Path());
    QVERIFY(!window->PagesComplete());
    QVERIFY(window->close());
    QVERIFY(window->PagesComplete());
    QCOMPARE(runner.Shown().size(), std::size_t{0});
    const std::string atOnce = window->TextToSave();

    ScriptedRunner laterRunner;
    auto later = StartWindow({Examples + example}, &laterRunner, work.Path());
    QCOMPARE(Bytes(atOnce), Bytes(later->TextToSave()));
  }

  void lateTabChosenAtOnce_data() {
    QTest::addColumn<int>("page");
    for (int page = 0; page < PageCount; ++page)
      if (page != FirstShownPage) QTest::newRow(PageCatalogue[page].name.data()) << page;
  }

  // A late tab clicked before the pages are made shows the file's values:
  // what it shows does not change when every page is drawn again.
  void lateTabChosenAtOnce() {
    QFETCH(int, page);
    ScriptedRunner runner;
    WorkFolder work;
    auto window = StartBeforeFirstPaint(Examples + QStringLiteral("office-ethernet.ini"), &runner, work.Path());
    QTabWidget* tabs = Tabs(*window);
    QVERIFY(!window->PagesComplete());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
    QVERIFY(window->PagesComplete());
    QCOMPARE(tabs->currentIndex(), page);
    QCOMPARE(tabs->currentWidget()->objectName(), QString::fromLatin1(PageCatalogue[page].name.data()));
    const QStringList shown = ShownControls(*tabs->currentWidget());
    QVERIFY(shown.size() > 5);
    window->Redraw_All();
    QCOMPARE(shown, ShownControls(*tabs->currentWidget()));
  }

  // Tab walks the pages' controls in the order of the tabs, the bottom
  // buttons after them, as when every page was made with the window.
  void focusChainFollowsTheTabs() {
    ScriptedRunner runner;
    WorkFolder work;
    auto window = StartWindow({}, &runner, work.Path());
    const auto rank = [&](const QWidget* widget) {
      for (int id = 0; id < PageCount; ++id)
        if (window->Page(PageId(id))->isAncestorOf(widget)) return id;
      return widget->objectName().startsWith(QLatin1String("B_")) ? PageCount + 1 : -1;
    };
    QStringList order;
    int last = -1;
    for (QWidget* widget = window->nextInFocusChain(); widget != window.get(); widget = widget->nextInFocusChain()) {
      if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
      const int now = rank(widget);
      if (now < 0) continue;
      order << QString::number(now) + QLatin1Char(' ') + widget->objectName();
      QVERIFY2(now >= last, qPrintable(order.join(QLatin1String(", "))));
      last = now;
    }
    QCOMPARE(last, PageCount + 1);
  }

 private:
  QTemporaryDir settings_;
};

ZHELVIN_TEST_CLASS(LatePagesTest)
#include "LatePages.test.moc"
