// Saving, printing, writing to the device and a cancelled question about
// unsaved edits leave every control as the installer left it, also where a
// control keeps a choice that the configuration does not hold (yet): a
// value kept in a disabled box, a remembered flag, a choice whose values are
// all zero. Afterwards the choice is still there to be taken up, and what is
// then saved is what the pages say it is.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "format/TextBuffer.h"
#include "model/Cp1251.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

// One control whose state can differ from what the configuration holds.
struct KeptChoice {
  const char* name;
  // The file opened, over a configuration that passes every rule.
  void (*file)(T_Command_DEVICE& config);
  // What the installer does before the action: the choice made.
  void (*choose)(TForm2& window);
  // What the installer does after it: the choice taken up.
  void (*takeUp)(TForm2& window);
  // The item then saved and its value: a number, or a text when one is given.
  ConfigItem item;
  int value;
  const char* text;
};

template <class T>
T* PageControl(TForm2& window, PageId page, const char* name) {
  return Control<T>(*window.Page(page), QString::fromLatin1(name));
}

void ClickOnPage(TForm2& window, PageId page, const char* name) {
  window.GotoItem(window.Page(page), nullptr);
  PageControl<QAbstractButton>(window, page, name)->click();
}

// Replaces the edit's text by typing, as the installer does (a disabled edit takes nothing).
void RetypeOnPage(TForm2& window, PageId page, const char* name, const QString& text) {
  auto* edit = PageControl<QLineEdit>(window, page, name);
  window.GotoItem(window.Page(page), edit);
  edit->selectAll();
  TypeText(edit, text);
}

// Every control of the pages that can keep what the configuration does not hold.
const KeptChoice KeptChoices[] = {
    // The duty message switched off keeps its period, greyed, for switching it on again.
    {"duty period kept greyed",
     [](T_Command_DEVICE& config) { config.SetValue(R_om, 0, 1, 12); },
     [](TForm2& window) { ClickOnPage(window, PageIndic, "CB_Indic_DutyActive"); },
     [](TForm2& window) { ClickOnPage(window, PageIndic, "CB_Indic_DutyActive"); },
     {R_om, 0, 1}, 12, nullptr},
    // The ban on arming without GPRS, read from a file with GPRS off, waits for GPRS.
    {"lock flag of a file without GPRS",
     [](T_Command_DEVICE& config) {
       config.SetValue(R_sm, 0, 1, 0);
       config.SetValue(R_ci, 0, 1, 1);
     },
     [](TForm2&) {},
     [](TForm2& window) { ClickOnPage(window, PageGPRS, "CB_GPRS_Active"); },
     {R_ci, 0, 1}, 1, nullptr},
    // The same ban when the installer switches GPRS off.
    {"lock flag with GPRS switched off",
     [](T_Command_DEVICE& config) {
       config.SetValue(R_sm, 0, 1, 1);
       config.SetValue(R_ci, 0, 1, 1);
     },
     [](TForm2& window) { ClickOnPage(window, PageGPRS, "CB_GPRS_Active"); },
     [](TForm2& window) { ClickOnPage(window, PageGPRS, "CB_GPRS_Active"); },
     {R_ci, 0, 1}, 1, nullptr},
    // "=" unticked over servers that are still equal: SIM card 2's servers are open to edit.
    {"servers of SIM card 2 set apart",
     [](T_Command_DEVICE& config) { config.SetValue(R_sm, 0, 1, 1); },
     [](TForm2& window) { ClickOnPage(window, PageGPRS, "CB_GPRS_Equal"); },
     [](TForm2& window) { RetypeOnPage(window, PageGPRS, "E_GPRS_Port4", QStringLiteral("5000")); },
     {R_gs, 4, 2}, 5000, nullptr},
    // A static address chosen while all addresses are still zero.
    {"static address before its digits",
     [](T_Command_DEVICE& config) { config.SetValue(R_ie, 0, 1, 1); },
     [](TForm2& window) { ClickOnPage(window, PageLAN, "RB_LAN_StaticIP"); },
     [](TForm2& window) { RetypeOnPage(window, PageLAN, "E_LAN_IP", QStringLiteral("192168001010")); },
     {R_ip, 1, 1}, 0, "192,168,001,010"},
};

enum class TakeBackAction { Save, Print, DeviceWrite, CancelledOpen, CancelledClose };

struct TakeBackActionRow {
  TakeBackAction action;
  const char* name;
};

const TakeBackActionRow TakeBackActions[] = {
    {TakeBackAction::Save, "save"},
    {TakeBackAction::Print, "print"},
    {TakeBackAction::DeviceWrite, "device write"},
    {TakeBackAction::CancelledOpen, "cancelled open"},
    {TakeBackAction::CancelledClose, "cancelled close"},
};

QStringList EveryPageShown(TForm2& window) {
  QStringList shown;
  for (int page = 0; page < PageCount; ++page) shown << ShownControls(*window.Page(PageId(page)));
  return shown;
}

// Saves through the save dialog and the notice; the file's configuration as read back.
T_Command_DEVICE SaveAndReadBack(WindowFixture& fixture, const QString& name) {
  fixture.runner.Then(ChooseFile(fixture.work.Path(name)));
  fixture.runner.Then(Press("BitBtnContinue"));
  if (!fixture.window->B_SaveClick()) return {};
  return ReadConfigText(Bytes(fixture.work.Path(name)).toStdString());
}

}  // namespace

class TakingBackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ApplyProgramStyle();
    // The device writes keep their history here, not in the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(history_.path()));
  }

  void cleanup() {
    qunsetenv("ZHELVINCFG_DISKS");
    FinishWindow(fixture_);
  }

  void every_control_stays_as_the_installer_left_it_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("action");
    for (int choice = 0; choice < int(std::size(KeptChoices)); ++choice)
      for (const TakeBackActionRow& action : TakeBackActions)
        QTest::addRow("%s, %s", KeptChoices[choice].name, action.name) << choice << int(action.action);
  }

  void every_control_stays_as_the_installer_left_it() {
    QFETCH(int, choice);
    QFETCH(int, action);
    const KeptChoice& kept = KeptChoices[choice];
    fixture_ = std::make_unique<WindowFixture>();
    T_Command_DEVICE config = ValidConfig();
    kept.file(config);
    WriteBytes(fixture_->work.Path("config.ini"), WriteConfigText(config));
    TForm2& window = fixture_->Start();

    kept.choose(window);
    // An edit of its own, so that there is something to ask about.
    PageControl<QLineEdit>(window, PageCommon, "E_Common_Password")->setText(QStringLiteral("12345"));
    const QStringList before = EveryPageShown(window);
    Act(TakeBackAction(action));
    QCOMPARE(EveryPageShown(window), before);

    kept.takeUp(window);
    const T_Command_DEVICE saved = SaveAndReadBack(*fixture_, QStringLiteral("taken up.ini"));
    if (kept.text != nullptr)
      QCOMPARE(saved.Text(kept.item.row, kept.item.number, kept.item.param), std::string(kept.text));
    else
      QCOMPARE(saved.Value(kept.item.row, kept.item.number, kept.item.param), kept.value);
  }

  // The dialling phones stand where the file has them until the pages are
  // taken back for real, which sorts them: asking about the edits does not.
  void dialling_phones_are_sorted_when_taken_back() {
    fixture_ = std::make_unique<WindowFixture>();
    T_Command_DEVICE config = ValidConfig();
    constexpr int alarms = 1;
    config.SetValue(R_dn, 2, 1, alarms);
    config.SetText(R_dn, 2, 2, "111");
    WriteBytes(fixture_->work.Path("config.ini"), WriteConfigText(config));
    TForm2& window = fixture_->Start();
    const auto connected = [&window] {
      return PageControl<QListWidget>(window, PageGSM, "ListGSM_Connect")->item(0)->text();
    };
    QVERIFY2(connected().contains(QStringLiteral("(поз.2)")), qPrintable(connected()));

    PageControl<QLineEdit>(window, PageCommon, "E_Common_Password")->setText(QStringLiteral("12345"));
    fixture_->runner.Then(Press("B_KeepEdits"));
    QVERIFY(!window.close());
    QVERIFY2(connected().contains(QStringLiteral("(поз.2)")), qPrintable(connected()));

    SaveAndReadBack(*fixture_, QStringLiteral("saved.ini"));
    QVERIFY2(connected().contains(QStringLiteral("(поз.1)")), qPrintable(connected()));
    const QByteArray saved = Bytes(fixture_->work.Path("saved.ini"));
    QVERIFY(saved.indexOf("dn2-1.111") >= 0 && saved.indexOf("dn2-1.111") < saved.indexOf("dn1-"));
  }

 private:
  void Act(TakeBackAction action) {
    TForm2& window = *fixture_->window;
    switch (action) {
      case TakeBackAction::Save:
        QCOMPARE(SaveAndReadBack(*fixture_, QStringLiteral("saved.ini")).Text(R_oa, 0, 1), std::string("Shop"));
        return;
      case TakeBackAction::Print: {
        const QString pdf = fixture_->work.Path("sheet.pdf");
        fixture_->runner.Then([pdf](QDialog& dialog) {
          static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
          return int{ModalOk};
        });
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFile::exists(pdf));
        return;
      }
      case TakeBackAction::DeviceWrite:
        QVERIFY(QDir().mkdir(fixture_->work.Path("disk")));
        qputenv("ZHELVINCFG_DISKS", QFile::encodeName(fixture_->work.Path("disk")));
        fixture_->runner.Then(Press("BtnOK"));
        fixture_->runner.Then(Press("BitBtnContinue"));
        window.B_SaveToDeviceClick();
        QVERIFY(QFile::exists(fixture_->work.Path("disk/config.ini")));
        return;
      case TakeBackAction::CancelledOpen:
      case TakeBackAction::CancelledClose: {
        // Asking changes the configuration no more than the controls.
        const QByteArray held = Bytes(WriteConfigText(window.MainConfig()));
        fixture_->runner.Then(Press("B_KeepEdits"));
        if (action == TakeBackAction::CancelledOpen)
          Control<QPushButton>(window, QStringLiteral("B_Open"))->click();
        else
          QVERIFY(!window.close());
        QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("MessageSaveEdits"));
        QCOMPARE(Bytes(WriteConfigText(window.MainConfig())), held);
        return;
      }
    }
  }

  QTemporaryDir history_;
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(TakingBackTest)
#include "TakingBack.test.moc"
