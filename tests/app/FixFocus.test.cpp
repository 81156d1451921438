// "Исправить" on a real X server (OnXServer.sh): the rules' error dialog
// closes and the control it leads to must have the focus and be painted
// yellow on the screen, whether a window manager gives the window back its
// activation or nothing does.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "input/Colors.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// The ordinary modal loop of the dialog, in which the user presses
// "Исправить" once the dialog is on the screen and active.
class FixRunner final : public ModalRunner {
 public:
  int ShowModal(QDialog& dialog) override {
    QTimer::singleShot(0, &dialog, [&dialog] {
      WaitActive(&dialog);
      if (auto* fix = dialog.findChild<QAbstractButton*>(QStringLiteral("B_Cancel")); fix != nullptr && fix->isVisible())
        fix->click();
      else
        dialog.done(ModalCancel);
    });
    return dialog.exec();
  }
};

}  // namespace

class FixFocusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server: run by OnXServer.sh");
    ApplyProgramStyle();
    UseTestSettings(settings_.path());
  }

  void fixed_control_is_yellow_on_the_screen_data() {
    QTest::addColumn<int>("broken");  // 0: a used SMS phone without number, 1: a relay without its time
    QTest::addColumn<QString>("control");
    QTest::newRow("SMS phone number") << 0 << "EditSMSPhoneNumber";
    QTest::newRow("relay time, on a list page") << 1 << "E_Rele_Delay";
  }

  void fixed_control_is_yellow_on_the_screen() {
    QFETCH(int, broken);
    QFETCH(QString, control);
    WorkFolder folder;
    FixRunner runner;
    // Shown, and activated only by a window manager if one runs: without one,
    // nothing but the program itself makes its window the active one.
    InstallQtTranslation();
    auto window = std::make_unique<TForm2>(folder.Path(), QStringList{}, &runner);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->FormShow();
    T_Command_DEVICE& config = window->MainConfig();
    if (broken == 0) {
      config.SetValue(R_sn, 3, 1, 2);
    } else {
      config.SetValue(R_rm, 3, 1, 1);
      config.SetValue(R_rm, 3, 2, 0);
    }
    window->Redraw_All();

    auto* save = window->findChild<QAbstractButton*>(QStringLiteral("B_Save"));
    QTest::mouseClick(save, Qt::LeftButton);
    auto* target = window->findChild<QLineEdit*>(control);
    QVERIFY(target != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(target), 5000);
    // Right of whatever the edit shows: its background, as the screen shows it.
    const QPoint inside = target->mapTo(window.get(), QPoint(target->width() - 6, target->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenPixel(*window, inside), QColor(FocusYellow), 5000);
    QCOMPARE(ScreenPixel(*window, save->mapTo(window.get(), QPoint(8, 8))), ButtonFaceColor());
  }

 private:
  // The pixel of the window's client area as the X server holds it.
  static QColor ScreenPixel(const QWidget& window, QPoint at) {
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
  }

  QTemporaryDir settings_;
};

ZHELVIN_TEST_CLASS(FixFocusTest)
#include "FixFocus.test.moc"
