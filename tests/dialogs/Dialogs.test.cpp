// The error, notice and key dialogs: their set-up operations, answers,
// focus on showing, and the key dialog's filter and memory.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/TestClasses.h"
#include "input/Colors.h"
#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "dialogs/FormError.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "model/Cp1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {

// Asks isHidden, not isVisible: a control of a closed dialog is not visible, while isHidden tells
// only whether the control itself was hidden. So this also works before the dialog is shown and
// after it has closed.
bool Shown(const QWidget& dialog, const char* name) { return !Control(dialog, name)->isHidden(); }

// Shows the dialog modally, runs the action inside its modal loop once the
// dialog is active, returns the modal result.
int RunModal(QDialog& dialog, std::function<void(QDialog&)> action) {
  // Queued before exec and run by the loop exec starts, as exec does not return until the dialog
  // closes. The action therefore has to close the dialog, or the test hangs.
  QTimer::singleShot(0, &dialog, [&dialog, action] {
    WaitActive(&dialog);
    action(dialog);
  });
  return dialog.exec();
}

// A key pressed where the dialog's focus is.
void Key(QDialog& dialog, Qt::Key key) { QTest::keyClick(dialog.focusWidget(), key); }

}  // namespace

// Qt Test runs the private slots as tests. One whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Called once before all the tests; the checks of colours and drawn faces below are made under
  // this style.
  void initTestCase() { ApplyProgramStyle(); }

  void error_dialog_answers_data() {
    QTest::addColumn<int>("setUp");  // 0: SetErrorContinue with default, 1: without, 2: SetMessages continue only,
                                     // 3: SetMessages fix only
    QTest::addColumn<QStringList>("buttons");  // shown
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("enter");  // the answer of Enter without moving the focus
    // Although the default is offered, the focus is on B_Cancel, so a hasty Enter answers
    // ModalRetry and never accepts the default.
    QTest::newRow("default offered") << 0 << QStringList{"B_Default", "B_Cancel"} << "B_Cancel" << int(ModalRetry);
    QTest::newRow("fix only") << 1 << QStringList{"B_Cancel"} << "B_Cancel" << int(ModalRetry);
    QTest::newRow("notice") << 2 << QStringList{"B_Continue"} << "B_Continue" << int(ModalOk);
    QTest::newRow("open error") << 3 << QStringList{"B_Cancel"} << "B_Cancel" << int(ModalRetry);
  }

  void error_dialog_answers() {
    QFETCH(int, setUp);
    QFETCH(QStringList, buttons);
    QFETCH(QString, focused);
    QFETCH(int, enter);
    TFormErrorMessage dialog(nullptr);
    const auto message = "Значение вне диапазона"_w;
    const auto advice = "Исправьте значение"_w;
    if (setUp == 0) dialog.SetErrorContinue(message, advice, true);
    if (setUp == 1) dialog.SetErrorContinue(message, advice, false);
    if (setUp == 2) dialog.SetMessages(message, advice, true, false);
    if (setUp == 3) dialog.SetMessages(message, advice, false, true);

    // Gathered while the dialog is open and compared after it has closed: a QCOMPARE failing
    // inside the lambda would return from the lambda only and leave the dialog open.
    QStringList shown;
    QString focus;
    QColor background;
    const int result = RunModal(dialog, [&](QDialog& d) {
      // The fixed order of these names is also the order in which the rows list the buttons.
      for (const char* name : {"B_Continue", "B_Default", "B_Cancel"})
        if (Shown(d, name)) shown << name;
      focus = d.focusWidget()->objectName();
      background = d.palette().color(QPalette::Window);
      Key(d, Qt::Key_Return);
    });
    QCOMPARE(shown, buttons);
    QCOMPARE(focus, focused);
    QCOMPARE(result, enter);
    QCOMPARE(background, QColor(PaleYellow));
    QCOMPARE(Control<QLabel>(dialog, "ST_Message")->text(), QStringLiteral("Значение вне диапазона"));
    QCOMPARE(Control<QLabel>(dialog, "ST_Recomendation")->text(), QStringLiteral("Исправьте значение"));
  }

  // Escape and the close box give different answers here, ModalRetry and ModalCancel, so the two
  // must not be joined. One dialog serves all the showings, which also checks that it can be shown
  // again after each answer.
  void error_dialog_escape_close_box_and_buttons() {
    TFormErrorMessage dialog(nullptr);
    dialog.SetErrorContinue("a"_w, "b"_w, true);
    QCOMPARE(RunModal(dialog, [](QDialog& d) { Key(d, Qt::Key_Escape); }), int(ModalRetry));
    QCOMPARE(RunModal(dialog, [](QDialog& d) { d.close(); }), int(ModalCancel));
    QCOMPARE(RunModal(dialog, [](QDialog& d) { Control<QAbstractButton>(d, "B_Default")->click(); }), int(ModalOk));
    // The default offer stands where "Продолжить" would.
    QCOMPARE(Control(dialog, "B_Default")->pos(), Control(dialog, "B_Continue")->pos());
    // Set up anew on the same dialog: B_Continue, not offered until now, has to come back in the
    // place of B_Default.
    dialog.SetMessages("a"_w, "b"_w, true, false);
    QCOMPARE(RunModal(dialog, [](QDialog& d) { Control<QAbstractButton>(d, "B_Continue")->click(); }), int(ModalOk));
  }

  void faces_are_drawn_at_showing_the_focused_one_yellow() {
    TFormErrorMessage dialog(nullptr);
    dialog.SetErrorContinue("a"_w, "b"_w, true);
    // The showing itself is what matters, as the faces are drawn then; they are read after the
    // dialog has closed, so they must outlive it.
    RunModal(dialog, [](QDialog& d) { d.reject(); });
    QCOMPARE(Control<TGlyphButton>(dialog, "B_Cancel")->Face().pixel(10, 5), FocusYellow);
    QCOMPARE(Control<TGlyphButton>(dialog, "B_Default")->Face().pixel(10, 5), ButtonFaceColor().rgb());
    QVERIFY(Control<QPushButton>(dialog, "B_Cancel")->text().isEmpty());
  }

  void notice_layouts_data() {
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("continueLeft");
    // With the question, Cancel covers 48 to 248 and Continue 328 to 528. The notice has Continue
    // alone, at 184 to 384, near the middle of that span.
    QTest::addColumn<bool>("cancelShown");
    QTest::newRow("question") << true << 328 << true;
    QTest::newRow("notice") << false << 184 << false;
  }

  void notice_layouts() {
    QFETCH(bool, ask);
    QFETCH(int, continueLeft);
    QFETCH(bool, cancelShown);
    TFormOkMessage dialog(nullptr);
    dialog.SetMessages("Конфигурация сохранена"_w, "в файл"_w, ask);
    QString focus;
    const int result = RunModal(dialog, [&](QDialog& d) {
      focus = d.focusWidget()->objectName();
      Key(d, Qt::Key_Return);
    });
    QCOMPARE(focus, QStringLiteral("BitBtnContinue"));
    QCOMPARE(result, int(ModalOk));
    QCOMPARE(Control(dialog, "BitBtnContinue")->geometry(), QRect(continueLeft, 224, 200, 49));
    QCOMPARE(Shown(dialog, "BitBtnCancel"), cancelShown);
    // Cancel keeps its place in both layouts, even when hidden; only Continue moves.
    QCOMPARE(Control(dialog, "BitBtnCancel")->geometry(), QRect(48, 224, 200, 49));
  }

  // Unlike in the error dialog, Escape means the same as the close box here: every way of
  // declining gives ModalCancel.
  void notice_question_declined_by_escape_cancel_and_close_box() {
    TFormOkMessage dialog(nullptr);
    dialog.SetMessages("?"_w, ""_w, true);
    QCOMPARE(RunModal(dialog, [](QDialog& d) { Key(d, Qt::Key_Escape); }), int(ModalCancel));
    QCOMPARE(RunModal(dialog, [](QDialog& d) { Control<QAbstractButton>(d, "BitBtnCancel")->click(); }),
             int(ModalCancel));
    QCOMPARE(RunModal(dialog, [](QDialog& d) { d.close(); }), int(ModalCancel));
  }

  void key_dialog_filters_and_limits_the_key() {
    TFormDialogSetKeyConfig dialog(nullptr);
    auto* edit = Control<QLineEdit>(dialog, "EditKEYConfig");
    // Typed key by key, as the filter works on input: the first three signs are dropped and the
    // rest kept in order.
    TypeText(edit, QStringLiteral("!%~_[`"));
    QCOMPARE(edit->text(), QStringLiteral("_[`"));
    edit->clear();
    // One character more than the limit: the 33rd is ignored and the 32 before it stay.
    TypeText(edit, QString(33, QLatin1Char('k')));
    QCOMPARE(edit->text(), QString(32, QLatin1Char('k')));
  }

  void key_dialog_keeps_its_text_and_the_last_accepted_key() {
    TFormDialogSetKeyConfig dialog(nullptr);
    dialog.PrepareKeyDialog();
    QCOMPARE(Control(dialog, "BtnOK")->y(), 96);
    QCOMPARE(Control(dialog, "BtnCancel")->y(), 96);
    // Checked before the dialog is first shown, so it is PrepareKeyDialog that must have set this
    // layout.
    QVERIFY(Shown(dialog, "StaticTextErrorKey"));
    QCOMPARE(dialog.width(), 780);

    QColor editColour;
    const int accepted = RunModal(dialog, [&](QDialog& d) {
      auto* edit = Control<QLineEdit>(d, "EditKEYConfig");
      // Read while the field has the focus, which is what colours it yellow.
      editColour = edit->palette().color(QPalette::Base);
      TypeText(edit, QStringLiteral("Ключ 1"));
      Key(d, Qt::Key_Return);
    });
    QCOMPARE(accepted, int(ModalOk));
    QCOMPARE(editColour, QColor(FocusYellow));
    // The key is typed as Unicode but kept in Windows-1251, the encoding of the _w literal.
    QCOMPARE(dialog.LastConfigKey(), "Ключ 1"_w);

    // The next showing still holds the key; cancelling keeps the last accepted one.
    QString shownAgain;
    const int cancelled = RunModal(dialog, [&](QDialog& d) {
      auto* edit = Control<QLineEdit>(d, "EditKEYConfig");
      shownAgain = edit->text();
      // Typing 2 replaces the selected key, so the field holds 2 and not "Ключ 12". Escape then
      // leaves that text in the field but not in LastConfigKey.
      TypeText(edit, QStringLiteral("2"));
      Key(d, Qt::Key_Escape);
    });
    QCOMPARE(cancelled, int(ModalCancel));
    QCOMPARE(shownAgain, QStringLiteral("Ключ 1"));
    QCOMPARE(dialog.LastConfigKey(), "Ключ 1"_w);
    // The kept key is selected on showing, so typing replaces it.
    QCOMPARE(dialog.KeyText(), "2"_w);
    QCOMPARE(RunModal(dialog, [](QDialog& d) { d.close(); }), int(ModalCancel));
  }

 private:
};

// The class is declared in a source file, not a header, so the .moc include after this line has to
// stay: it brings in the meta-object code through which the slots are found.
ZHELVIN_TEST_CLASS(DialogsTest)
#include "Dialogs.test.moc"
