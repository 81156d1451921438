// The settings dialog: controls shown from the settings, the example that
// follows them, "Применить" storing what the controls show, "Отказаться"
// changing nothing, the mask and mode switches, the folder button, and a
// store that cannot be written.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include "app/GuiTestSupport.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "input/Controls.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "platform/ParamWork.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

QString ExampleText(const QWidget& dialog) { return Control<QLabel>(dialog, "StaticTextExample")->text(); }

// A new object is opened under the current store name at each call. As a temporary it lives to the
// end of the statement, and its destructor writes out what setValue left pending, so a
// ReadParamWork on the next line can read it.
QSettings Store() { return QSettings(platform::ParamWorkStoreName(), QSettings::IniFormat); }

// A key that was never written gives an invalid QVariant, which reads as 0 or as an empty string.
QVariant Stored(const char* name) { return Store().value(QString::fromLatin1(name)); }

// Steps of a user, in pairs: a control's name and what is typed into it
// ("<BS>" first presses backspace), or nothing to click it.
void Perform(QWidget& dialog, const QStringList& steps) {
  // An empty list does nothing, and a last name without its pair is passed over.
  for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
    QString text = steps[i + 1];
    // Clicking picks a radio button but toggles a check box, so "CheckBoxMask" in the steps turns
    // the mask off when it was on.
    if (text.isEmpty()) {
      Control<QAbstractButton>(dialog, steps[i])->click();
      continue;
    }
    auto* edit = Control<QLineEdit>(dialog, steps[i]);
    // The cursor goes behind the text already there, so that backspaces take off its last
    // characters and the typing is appended.
    QTest::keyClick(edit, Qt::Key_End);
    // Each "<BS>" is four characters of the step and one key press; what remains after the last of
    // them is typed.
    for (; text.startsWith(QStringLiteral("<BS>")); text.remove(0, 4)) QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
  }
}

// The chosen folder's node, the tree opened down to it from the root node.
QTreeWidgetItem* OpenDownTo(QTreeWidget& tree, const QString& folder) {
  QTreeWidgetItem* node = nullptr;
  // The walk starts at the top-level node "/"; without one the result is null.
  for (int i = 0; i < tree.topLevelItemCount(); ++i)
    if (tree.topLevelItem(i)->text(0) == QStringLiteral("/")) node = tree.topLevelItem(i);
  // Skipping empty parts drops the slashes at both ends: "/tmp/a/" gives "tmp" and "a".
  for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (node == nullptr) return nullptr;
    // A node's folders are read only when it is opened, so this must come before the search among
    // its children.
    node->setExpanded(true);
    QTreeWidgetItem* child = nullptr;
    for (int i = 0; i < node->childCount(); ++i)
      if (node->child(i)->text(0) == name) child = node->child(i);
    // A name not found leaves null, which ends the walk at the next name or is returned after the
    // last one.
    node = child;
  }
  return node;
}

}  // namespace

// Each test builds a fresh dialog through Shown, works its controls by object name as a user
// would, and then compares three places: the controls themselves, the settings file read back
// through Stored, and the dialog's own ParamWork(). Dialogs opened from the settings dialog are
// answered by runner_, whose answers have to be queued before the click that opens them.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }
  // Runs before every test and every data row. The folder is the same for all of them, and the
  // tests count on defaults in it: the cancel test wants no key at all in the store when it ends.
  void init() { UseTestSettings(settings_.path()); }

  void example_follows_the_controls_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("example");
    const QString defaults = QStringLiteral("DO16_ПСЕВДОНИМN_AAAABBBBCCCC.ini");
    // The name is built of four parts with a delimiter between neighbours. The fourth is the
    // suffix, empty by default, so its delimiter is left out too.
    QTest::newRow("defaults") << QStringList{} << defaults;
    QTest::newRow("a letter in the prefix") << QStringList{"EditMaskPref", "x"}
                                           << "DO16x_ПСЕВДОНИМN_AAAABBBBCCCC.ini";
    QTest::newRow("file-name characters refused") << QStringList{"EditMaskPref", ":?*/\\\"<>|"} << defaults;
    // "DO16" loses two characters and has room for eight more of the ten typed: "DO" and
    // "01234567".
    QTest::newRow("prefix holds ten") << QStringList{"EditMaskPref", "<BS><BS>0123456789"}
                                      << "DO01234567_ПСЕВДОНИМN_AAAABBBBCCCC.ini";
    // The field already holds "_", so "-" is refused; the rows that change a delimiter press
    // backspace first.
    QTest::newRow("delimiter holds one") << QStringList{"EditMaskDelimiter1", "-"} << defaults;
    QTest::newRow("suffix") << QStringList{"EditMaskSuff", "v2"} << "DO16_ПСЕВДОНИМN_AAAABBBBCCCC_v2.ini";
    QTest::newRow("alias left out") << QStringList{"RadioButtonMaskEmpty2", ""} << "DO16_AAAABBBBCCCC.ini";
    // Parts 1 and 3 are empty, and part 4 repeats the identifier. Three different delimiters show
    // which one is used between parts 2 and 4: "+", the one after the alias, and not "=", the one
    // before the last part.
    QTest::newRow("the delimiter after the alias joins")
        << QStringList{"RadioButtonMaskEmpty1", "",      "RadioButtonMaskEmpty3", "",      "RadioButtonMaskIdent4", "",
                       "EditMaskDelimiter1",    "<BS>-", "EditMaskDelimiter2",    "<BS>+", "EditMaskDelimiter3",    "<BS>="}
        << "ПСЕВДОНИМN+AAAABBBBCCCC.ini";
    // With no parts no delimiter is written either, and only the extension remains.
    QTest::newRow("all empty") << QStringList{"RadioButtonMaskEmpty1", "", "RadioButtonMaskEmpty2", "",
                                              "RadioButtonMaskEmpty3", "", "RadioButtonMaskEmpty4", ""}
                               << ".ini";
  }

  void example_follows_the_controls() {
    QFETCH(QStringList, steps);
    QFETCH(QString, example);
    TDialogConfig& dialog = Shown(platform::ReadParamWork(ProgramPath()));
    Perform(dialog, steps);
    QCOMPARE(ExampleText(dialog), example);
  }

  void stored_kind_out_of_range_shown_as_default_and_written_back_corrected() {
    // 7 is no known kind. The dialog falls back to the default of the second part, kind 2, whose
    // button is RadioButtonMaskName2, and applying replaces the 7 in the store.
    Store().setValue(QStringLiteral("MaskIdent2"), 7);
    TDialogConfig& dialog = Shown(platform::ReadParamWork(ProgramPath()));
    QVERIFY(Control<QRadioButton>(dialog, "RadioButtonMaskName2")->isChecked());
    Control<QAbstractButton>(dialog, "BtnOK")->click();
    QCOMPARE(dialog.result(), int(ModalOk));
    QCOMPARE(Stored("MaskIdent2").toInt(), 2);
    // The array counts from 0 and the stored keys from 1, so MaskIdent[1] belongs to "MaskIdent2".
    QCOMPARE(dialog.ParamWork().MaskIdent[1], 2);
  }

  void apply_stores_what_the_controls_show() {
    TDialogConfig& dialog = Shown(platform::ReadParamWork(ProgramPath()));
    // With nothing stored the list folder defaults to the program's folder.
    QCOMPARE(Control<QLineEdit>(dialog, "Edit_PathSave")->text(), ProgramPath());
    QVERIFY(Control<QRadioButton>(dialog, "RadioButtonNormal")->isChecked());
    auto* folder = Control<QLineEdit>(dialog, "Edit_PathSave");
    // The order matters: "RadioButtonList" enables the folder edit used below, and "CheckBoxMask"
    // comes last because turning the mask off greys the rule controls, and a disabled button
    // ignores click().
    Perform(dialog, {"RadioButtonList", "", "RadioButtonMaskSuff1", "", "RadioButtonMaskEmpty3", "", "EditMaskSuff",
                     "Ф", "EditMaskDelimiter2", "<BS>.", "CheckBoxMask", ""});
    folder->setFocus();
    // The edit takes no typing beyond 16 characters, so the program's folder has to go first; the
    // new text has 13.
    folder->clear();
    TypeText(folder, QStringLiteral("/data/Конфиги"));
    QTest::keyClick(folder, Qt::Key_Return);  // Enter presses "Применить"

    QCOMPARE(dialog.result(), int(ModalOk));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Stored("ListModeOpenSave").toInt(), 1);
    // The closing slash was not typed; it is added on storing.
    QCOMPARE(Stored("ListPathSave").toString(), QStringLiteral("/data/Конфиги/"));
    QCOMPARE(Stored("MaskMode").toInt(), 0);
    QCOMPARE(Stored("MaskSuff").toString(), QStringLiteral("Ф"));
    QCOMPARE(Stored("MaskDelim2").toString(), QStringLiteral("."));
    // Part 1 was set to the suffix (4) and part 3 to empty (0); parts 2 and 4 were not touched and
    // keep their defaults, 2 and 4.
    QCOMPARE((QList<int>{Stored("MaskIdent1").toInt(), Stored("MaskIdent2").toInt(), Stored("MaskIdent3").toInt(),
                         Stored("MaskIdent4").toInt()}),
             (QList<int>{4, 2, 0, 4}));
    // Read anew from the store, so the dialog's own settings are held against what the next start
    // would get.
    const platform::TParamWork read = platform::ReadParamWork(ProgramPath());
    QCOMPARE(dialog.ParamWork().ListPathSave, read.ListPathSave);
    QCOMPARE(dialog.ParamWork().MaskIdent, read.MaskIdent);
    QCOMPARE(dialog.ParamWork().ProgramPath, ProgramPath());
  }

  void empty_folder_is_stored_as_the_root() {
    TDialogConfig& dialog = Shown(platform::ReadParamWork(ProgramPath()));
    // The edit is greyed in the normal mode, but clear() works on it all the same, and the folder
    // is stored in either mode.
    Control<QLineEdit>(dialog, "Edit_PathSave")->clear();
    Control<QAbstractButton>(dialog, "BtnOK")->click();
    QCOMPARE(Stored("ListPathSave").toString(), QStringLiteral("/"));
  }

  void cancel_changes_nothing_and_the_next_showing_reloads_the_controls_data() {
    QTest::addColumn<int>("how");  // 0 "Отказаться", 1 Esc, 2 the close box
    QTest::newRow("Отказаться") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
  }

  void cancel_changes_nothing_and_the_next_showing_reloads_the_controls() {
    QFETCH(int, how);
    platform::TParamWork settings = platform::ReadParamWork(ProgramPath());
    TDialogConfig& dialog = Shown(settings);
    // Each step changes something checked after the second showing: the mode, the mask, and the
    // example, whose prefix becomes "DO1X" and is then left out.
    Perform(dialog, {"RadioButtonList", "", "EditMaskPref", "<BS>X", "RadioButtonMaskEmpty1", "", "CheckBoxMask", ""});
    if (how == 0) Control<QAbstractButton>(dialog, "BtnCancel")->click();
    if (how == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == 2) dialog.close();

    QCOMPARE(dialog.result(), int(ModalCancel));
    QVERIFY(!dialog.isVisible());
    // Neither reading the settings nor cancelling may write a key, not even a default.
    QVERIFY(Store().allKeys().isEmpty());
    QCOMPARE(dialog.ParamWork().MaskPref, QStringLiteral("DO16"));
    // The same dialog object is shown again, so the controls still hold the abandoned changes
    // unless showing refills them from ParamWork().
    dialog.show();
    QVERIFY(Control<QRadioButton>(dialog, "RadioButtonNormal")->isChecked());
    QVERIFY(Control<QCheckBox>(dialog, "CheckBoxMask")->isChecked());
    QCOMPARE(ExampleText(dialog), QStringLiteral("DO16_ПСЕВДОНИМN_AAAABBBBCCCC.ini"));
  }

  void mask_check_box_greys_the_rule_groups() {
    platform::TParamWork settings;
    settings.MaskMode = false;
    TDialogConfig& dialog = Shown(settings);
    auto* box = Control<QCheckBox>(dialog, "CheckBoxMask");
    QVERIFY(!box->isChecked());
    // findChildren goes down through the nested groups but leaves out the group it starts from,
    // which is therefore added by hand.
    QList<QWidget*> maskControls = Control(dialog, "GroupBoxMaskRules")->findChildren<QWidget*>();
    maskControls << Control(dialog, "GroupBoxMaskRules");
    // 37 in all. The exact count keeps the loops below from passing when controls are missing or
    // lie outside the group; a control added to the group has to be counted here.
    QCOMPARE(maskControls.size(), 1 + 5 * 2 + 4 * 6 + 2);  // the groups, edits and labels, buttons, example
    // Gathers the different caption colours over the whole dialog. A set of one colour means that
    // there is at least one such group and that all of them agree.
    const auto captionColours = [&] {
      QSet<QRgb> colours;
      for (auto* group : dialog.findChildren<TCaptionGroupBox*>()) colours << group->CaptionColor().rgb();
      return colours;
    };
    for (QWidget* control : maskControls) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(captionColours(), QSet<QRgb>{qRgb(0x80, 0x80, 0x80)});

    // The groups follow the check box at once, before anything is applied.
    box->click();
    for (QWidget* control : maskControls) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(captionColours(), QSet<QRgb>{qRgb(0x80, 0x00, 0x00)});
  }

  void list_mode_enables_the_folder_controls() {
    // Settings built without a store have the list mode off, so the folder controls start greyed.
    TDialogConfig& dialog = Shown(platform::TParamWork{});
    const QStringList folderControls{"LabelPathSave", "Edit_PathSave", "BtnPath"};
    for (const QString& name : folderControls) QVERIFY(!Control(dialog, name)->isEnabled());
    Control<QAbstractButton>(dialog, "RadioButtonList")->click();
    for (const QString& name : folderControls) QVERIFY(Control(dialog, name)->isEnabled());
    Control<QAbstractButton>(dialog, "RadioButtonNormal")->click();
    for (const QString& name : folderControls) QVERIFY(!Control(dialog, name)->isEnabled());
  }

  void labels_focus_their_controls() {
    platform::TParamWork settings;
    // The list mode keeps the folder's label and edit enabled; a disabled edit could not take the
    // focus.
    settings.ListModeOpenSave = true;
    TDialogConfig& dialog = Shown(settings);
    QTest::mouseClick(Control(dialog, "LabelMode"), Qt::LeftButton);
    QCOMPARE(dialog.focusWidget(), Control(dialog, "RadioButtonList"));
    QTest::mouseClick(Control(dialog, "LabelMaskDelimiter3"), Qt::LeftButton);
    QCOMPARE(dialog.focusWidget(), Control(dialog, "EditMaskDelimiter3"));
    QTest::mouseClick(Control(dialog, "LabelPathSave"), Qt::LeftButton);
    QCOMPARE(dialog.focusWidget(), Control(dialog, "Edit_PathSave"));
  }

  void showing_focuses_cancel_and_draws_the_faces() {
    TDialogConfig& dialog = Shown(platform::TParamWork{});
    QCOMPARE(dialog.focusWidget(), Control(dialog, "BtnCancel"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Параметры работы"));
    QCOMPARE(dialog.size(), QSize(761, 517));
    auto* folderButton = Control<TGlyphButton>(dialog, "BtnPath");
    // The button carries a drawn face in place of a caption, so an empty text is right only
    // together with a face that is not null.
    QVERIFY(folderButton->text().isEmpty());
    QCOMPARE(folderButton->size(), QSize(36, 36));
    QVERIFY(!folderButton->Face().isNull());
  }

  void folder_button_puts_the_chosen_folder_into_the_edit() {
    // The canonical path has no symbolic links in it, so each of its names is a real folder to be
    // opened in the tree.
    const QString folder = QDir(tree_.path()).canonicalPath() + QStringLiteral("/Папка для конфигураций");
    QVERIFY(QDir().mkpath(folder));
    // The folder tree leaves hidden folders out, so OpenDownTo would not find its way through one.
    if (folder.contains(QStringLiteral("/."))) QSKIP("the temporary folder lies in a hidden folder");
    platform::TParamWork settings;
    settings.ListModeOpenSave = true;
    settings.ListPathSave = QStringLiteral("/opt/");
    TDialogConfig& dialog = Shown(settings);
    runner_.Then(Press("BtnOK"));      // nothing selected yet: the folder stays
    runner_.Then(Press("BtnCancel"));  // cancelled: the folder stays
    // The third answer plays the user. The tree is shown first, then the node is made current, and
    // the value returned stands for the result of the modal run.
    runner_.Then([folder](QDialog& tree) {
      tree.show();
      auto* view = Control<QTreeWidget>(tree, "TV_Path");
      view->setCurrentItem(OpenDownTo(*view, folder));
      Control<QAbstractButton>(tree, "BtnOK")->click();
      return tree.result();
    });
    auto* edit = Control<QLineEdit>(dialog, "Edit_PathSave");
    // One expected text for each queued answer, in the same order: two clicks that keep "/opt/",
    // then the one that brings the new folder.
    for (const QString& shown : {QStringLiteral("/opt/"), QStringLiteral("/opt/"), folder + "/"}) {
      Control<QAbstractButton>(dialog, "BtnPath")->click();
      QCOMPARE(edit->text(), shown);
      // The focus goes to the edit after a cancelled choice as well.
      QCOMPARE(dialog.focusWidget(), edit);
    }
    QCOMPARE(runner_.Shown().back().name, QStringLiteral("FormSelectPathTree"));
    // The limit of 16 characters holds for typing only; a chosen folder is put in whole and,
    // below, stored whole.
    QVERIFY(edit->text().size() > 16);
    Control<QAbstractButton>(dialog, "BtnOK")->click();
    QCOMPARE(Stored("ListPathSave").toString(), folder + "/");
  }

  // However long the folder shown before, the user types at most 16 characters.
  void folder_typed_is_limited_to_16_characters_data() {
    QTest::addColumn<QString>("shown");
    QTest::newRow("short folder") << "/opt/";
    QTest::newRow("folder of 36 from the settings") << "/home/installer/Конфигурации/Склад/";
  }

  void folder_typed_is_limited_to_16_characters() {
    QFETCH(QString, shown);
    platform::TParamWork settings;
    settings.ListModeOpenSave = true;
    settings.ListPathSave = shown;
    TDialogConfig& dialog = Shown(settings);
    auto* edit = Control<QLineEdit>(dialog, "Edit_PathSave");
    QCOMPARE(edit->text(), shown);
    edit->setFocus();
    // Typed at the end of a longer folder, nothing enters; taking one off lets nothing in either.
    edit->end(false);
    TypeText(edit, QStringLiteral("x"));
    // "/opt/" has room and becomes "/opt/x"; the longer folder is neither added to nor cut down to
    // 16.
    QCOMPARE(edit->text(), shown.size() >= 16 ? shown : shown + "x");
    // Typing over the selection replaces the whole text, so the long folder shown before no longer
    // counts. Of the 19 characters typed the first 16 enter, and "fgh" is refused.
    edit->selectAll();
    TypeText(edit, QStringLiteral("/0123456789abcdefgh"));
    QCOMPARE(edit->text(), QStringLiteral("/0123456789abcde"));
  }

  void unwritable_store_is_reported_and_the_dialog_stays_open() {
    TDialogConfig& dialog = Shown(platform::TParamWork{});
    Perform(dialog, {"RadioButtonList", ""});
    // A plain file stands where the settings folder should be, so no store can be made under it,
    // whatever rights the user running the test has.
    QFile blocker(settings_.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    UseTestSettings(blocker.fileName());
    runner_.Then(Press("B_Cancel"));
    Control<QAbstractButton>(dialog, "BtnOK")->click();
    // Put back before the checks, because a failed check leaves the function at once.
    UseTestSettings(settings_.path());

    QCOMPARE(runner_.Shown().size(), std::size_t{1});
    QCOMPARE(runner_.Shown()[0].name, QStringLiteral("FormErrorMessage"));
    QVERIFY2(runner_.Shown()[0].texts.contains(QStringLiteral("Настройки не сохранены")),
             qPrintable(runner_.Shown()[0].texts));
    QVERIFY(runner_.Shown()[0].texts.contains(blocker.fileName()));
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for both
    // buttons by now, since the error dialog is closed.
    QVERIFY(Control(errorDialog_, "B_Continue")->isHidden());
    QVERIFY(!Control(errorDialog_, "B_Cancel")->isHidden());
    QVERIFY(dialog.isVisible());
    // The dialog has not been ended: its result is still unset, its kept settings are the old
    // ones, and the list button stays chosen, so the user can try again.
    QCOMPARE(dialog.result(), int(ModalNone));
    QCOMPARE(dialog.ParamWork().ListModeOpenSave, false);
    QVERIFY(Control<QRadioButton>(dialog, "RadioButtonList")->isChecked());
  }

  // Runs after failed and skipped tests too. The dialog is null until the first Shown, and answers
  // left in the queue would otherwise go to the dialogs of the next test.
  void cleanup() {
    if (dialog_ != nullptr) dialog_->hide();
    runner_.Clear();
  }

 private:
  // Replaces the dialog of the call before, so a reference returned earlier is no longer valid.
  // The settings go in before show(), which fills the controls from them, and the wait is there
  // because keys and focus need an active window.
  TDialogConfig& Shown(const platform::TParamWork& settings) {
    dialog_ = std::make_unique<TDialogConfig>(nullptr, runner_, errorDialog_);
    dialog_->SetParamWork(settings);
    dialog_->show();
    dialog_->activateWindow();
    WaitActive(dialog_.get());
    return *dialog_;
  }

  // A program folder the user can write: the list folder then defaults to it.
  QString ProgramPath() const { return program_.path() + QLatin1Char('/'); }

  QTemporaryDir settings_;
  QTemporaryDir program_;
  QTemporaryDir tree_;
  // The dialog is built with runner_ and errorDialog_, so both are declared before dialog_:
  // members are destroyed in reverse order, and the dialog goes first.
  ScriptedRunner runner_;
  TFormErrorMessage errorDialog_{nullptr};
  std::unique_ptr<TDialogConfig> dialog_;
};

ZHELVIN_TEST_CLASS(SettingsTest)
#include "Settings.test.moc"
