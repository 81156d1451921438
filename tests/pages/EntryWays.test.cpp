// Every way text enters an edit obeys the edit's character rule: typing,
// Shift+Insert, the context menu's paste, a drop and an input method's
// commit. Each kind of edit of the pages, found by its name in the real
// window, gets a text holding a refused character and a text without one by
// each way, and what the page stores on taking back is checked.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <memory>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "format/ItemNames.h"
#include "input/Controls.h"
#include "platform/Win1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

enum Way { Typing, ShiftInsert, MenuPaste, Drop, InputMethod };

constexpr std::pair<Way, const char*> Ways[] = {
    {Typing, "typing"}, {ShiftInsert, "Shift+Insert"}, {MenuPaste, "menu paste"}, {Drop, "drop"},
    {InputMethod, "input method"}};

// Brings the text into the edit at its cursor, the way a user would.
void Enter(QLineEdit* edit, Way way, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  switch (way) {
    case Typing:
      TypeText(edit, text);
      break;
    case ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case MenuPaste: {
      const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
      const QList<QAction*> actions = menu->actions();
      const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text().startsWith(QLineEdit::tr("&Paste"));
      });
      QVERIFY(paste != actions.end() && (*paste)->isEnabled());
      (*paste)->trigger();
      break;
    }
    case Drop: {
      QMimeData mime;
      mime.setText(text);
      // Dropped where the cursor stands: at the start or at the end of the text.
      const QPoint at(edit->cursorPosition() == 0 ? 1 : edit->width() - 2, edit->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      break;
    }
    case InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      break;
    }
  }
}

// The stored item as text: a value (slot 1, 2) in decimal, a text (slot 11, 12) as shown.
QString Stored(const T_Command_DEVICE& config, int row, int number, int slot) {
  if (slot <= 2) return QString::number(config.Value(row, number, slot));
  return platform::FromWin1251(config.Text(row, number, slot - 10));
}

}  // namespace

class EntryWaysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { page_ = std::make_unique<PageWindow>(); }
  void cleanupTestCase() { page_.reset(); }

  void refused_characters_enter_by_no_way_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("refused");   // the text with a refused character
    QTest::addColumn<QString>("accepted");  // the same text without it
    QTest::addColumn<QString>("shown");     // the edit's text after the accepted text
    QTest::addColumn<QString>("stored");    // what the page stores then
    QTest::addColumn<QString>("emptyStored");  // what the page stores for the empty edit
    // Masked edits keep what fits their mask and drop the rest, by every way alike.
    QTest::addColumn<bool>("masked");
    const struct {
      const char* edit;
      PageId page;
      int row, number, slot;
      const char* refused;
      const char* accepted;
      const char* shown;
      const char* stored;
      const char* emptyStored;
      bool masked;
    } kinds[] = {
        {"E_Mode_ExitDelay", PageMode, R_xo, 0, 1, "7 5", "75", "75", "75", "0", false},
        {"E_Common_PhoneNumber1", PageCommon, R_ph, 1, 11, "+7916 1234", "+79161234", "+79161234", "+79161234", "",
         false},
        {"EditSMSPhoneNumber", PageSMS, R_sn, 1, 12, "+79161234567+7 9", "+79161234567+79", "+79161234567+79",
         "+79161234567+79", "", false},
        {"E_Common_BalancePhone1", PageCommon, R_cb, 1, 12, "*100,#", "*100#", "*100#", "*100#", "", false},
        {"E_Common_Password", PageCommon, R_Password, 0, 11, "Ab-1Я", "Ab1Я", "Ab1Я", "Ab1Я", "", false},
        {"E_Common_KEY", PageCommon, R_ks, 1, 11, "Ключ.1 2", "Ключ1 2", "Ключ1 2", "Ключ1 2", "", false},
        {"E_GPRS_APN1", PageGPRS, R_ga, 1, 11, "internet.m,ts", "internet.mts", "internet.mts", "internet,mts", "",
         false},
        {"E_GPRS_Login1", PageGPRS, R_gl, 1, 11, "us er", "user", "user", "user", "", false},
        {"E_GPRS_Password1", PageGPRS, R_gp, 1, 11, "pa;ss", "pass", "pass", "pass", "", false},
        {"E_GPRS_Server1", PageGPRS, R_gs, 1, 11, "192 168001001", "192168001001", "192.168.001.001",
         "192,168,001,001", "000,000,000,000", true},
        {"E_PK4_Ident", PagePK4, R_gi, 0, 11, "12gab", "12ab", "12AB--", "12AB00000000", "000000000000", true},
    };
    for (const auto& kind : kinds)
      for (const auto& [way, wayName] : Ways)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind.edit), QLatin1String(wayName))))
            << QString::fromLatin1(kind.edit) << int{kind.page} << kind.row << kind.number << kind.slot << int{way}
            << QString::fromUtf8(kind.refused) << QString::fromUtf8(kind.accepted) << QString::fromUtf8(kind.shown)
            << QString::fromUtf8(kind.stored) << QString::fromUtf8(kind.emptyStored) << kind.masked;
  }

  void refused_characters_enter_by_no_way() {
    QFETCH(QString, edit);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(int, slot);
    QFETCH(int, way);
    QFETCH(QString, refused);
    QFETCH(QString, accepted);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QString, emptyStored);
    QFETCH(bool, masked);
    const auto id = static_cast<PageId>(page);

    // A refused character: typed, it alone is dropped; otherwise the whole
    // change is refused, or the mask drops it.
    QLineEdit* box = Start(id, edit);
    QVERIFY(box != nullptr);
    Enter(box, static_cast<Way>(way), refused);
    const bool whole = way == Typing || masked;
    QCOMPARE(box->text(), whole ? shown : QString());
    page_->TakeBack({id});
    QCOMPARE(Stored(page_->Config(), row, number, slot), whole ? stored : emptyStored);

    // The same text without it enters whole.
    box = Start(id, edit);
    Enter(box, static_cast<Way>(way), accepted);
    QCOMPARE(box->text(), shown);
    page_->TakeBack({id});
    QCOMPARE(Stored(page_->Config(), row, number, slot), stored);
  }

  // The rule judges what a change brings in: a stored text may hold any
  // character, stays as it is, and can be edited around.
  void a_stored_text_with_refused_characters_stays_editable() {
    T_Command_DEVICE config = Defaults();
    config.SetText(R_ph, 1, 1, "8-916");
    page_->Draw(config, {PageCommon});
    auto* box = page_->Find<QLineEdit>("E_Common_PhoneNumber1");
    box->setFocus();
    box->end(false);
    for (const Way way : {ShiftInsert, MenuPaste, Drop, InputMethod}) Enter(box, way, QStringLiteral("1 2"));
    QCOMPARE(box->text(), QStringLiteral("8-916"));
    Enter(box, ShiftInsert, QStringLiteral("12"));
    Enter(box, Typing, QStringLiteral("3-"));
    QCOMPARE(box->text(), QStringLiteral("8-916123"));
    // Undo brings back a text the edit held, its stored "-" with it; the rule
    // holds after it as before.
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("8916123"));
    box->undo();
    QCOMPARE(box->text(), QStringLiteral("8-916123"));
    box->end(false);
    for (const Way way : {ShiftInsert, MenuPaste, Drop, InputMethod}) Enter(box, way, QStringLiteral("4 "));
    QCOMPARE(box->text(), QStringLiteral("8-916123"));
    QTest::keyClick(box, Qt::Key_Backspace);
    page_->TakeBack({PageCommon});
    QCOMPARE(page_->Config().Text(R_ph, 1, 1), "8-91612");
  }

  // What is brought in beyond the edit's limit is cut off, the same after a
  // short stored text as after one longer than the limit (shown whole, so
  // the edit's maximum length stands above the limit).
  void a_text_beyond_the_limit_is_cut_whatever_it_replaces() {
    const int limit = InputOf({R_ph, 1, 1}).length;
    const QString digits = QStringLiteral("1234567890123456789012345678901234567890").left(limit + 3);
    for (const std::string& stored : {std::string("1"), std::string(limit + 2, '7')})
      for (const Way way : {ShiftInsert, MenuPaste, Drop, InputMethod}) {
        T_Command_DEVICE config = Defaults();
        config.SetText(R_ph, 1, 1, stored);
        page_->Draw(config, {PageCommon});
        page_->Show(PageCommon);
        auto* box = page_->Find<QLineEdit>("E_Common_PhoneNumber1");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        Enter(box, way, digits);
        QCOMPARE(box->text(), digits.left(limit));
      }
  }

  // The settings dialog's file-name masks, built by the same helper.
  void file_name_masks_refuse_by_every_way() {
    for (const auto& [way, wayName] : Ways) {
      QWidget window;
      QLineEdit* box = MakeTextEdit(&window, "E_Mask", 20, KeyFilter::FileName, QRect(0, 0, 200, 20));
      Enter(box, way, QStringLiteral("co?nf"));
      QCOMPARE(box->text(), way == Typing ? QStringLiteral("conf") : QString());
      Enter(box, way, QStringLiteral("ig_1.ini"));
      QCOMPARE(box->text(), way == Typing ? QStringLiteral("config_1.ini") : QStringLiteral("ig_1.ini"));
    }
  }

 private:
  // The page drawn from the factory defaults with GPRS and the first SMS
  // phone on, and its edit emptied by the user, the cursor at its start.
  QLineEdit* Start(PageId id, const QString& name) {
    T_Command_DEVICE config = Defaults();
    config.SetValue(R_sm, 0, 1, 1);
    config.SetValue(R_sn, 1, 1, 4);
    config.SetText(R_sn, 1, 2, "+7900");
    page_->Draw(config, {id});
    page_->Show(id);
    if (id == PageSMS) {  // the number edit belongs to the phone whose line the user clicked
      auto* phones = page_->Find<QListWidget>("ListSMSPhones");
      QTest::mouseClick(phones->viewport(), Qt::LeftButton, {}, phones->visualItemRect(phones->item(0)).center());
    }
    auto* box = page_->Find<QLineEdit>(name.toLatin1().constData());
    if (box == nullptr) return nullptr;
    box->setFocus();
    box->clear();
    box->home(false);
    return box;
  }

  std::unique_ptr<PageWindow> page_;
};

ZHELVIN_TEST_CLASS(EntryWaysTest)
#include "EntryWays.test.moc"
