// Every row of every list page selects the record whose text it shows, and
// an edit (a tick, on the GSM page's free phones) lands on that record: right after a file whose dialling phones are
// not in the GSM page's order is opened, after an "Открыть" that was
// cancelled and after a close that was cancelled (both take the pages back
// to learn whether there are edits to save).
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "app/TestClasses.h"
#include "input/GlyphButton.h"
#include "pages/CheckList.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

enum Scenario { Opened, OpenCancelled, CloseCancelled };

// A list, the edit that changes its selected record, and the value that edit stores.
struct ListEdit {
  PageId page;
  const char* list;
  const char* edit;
  int row;
  int parameter;  // 1, 2: the value; 3, 4: the text 1, 2
};

const ListEdit ListEdits[] = {
    {PageShleifs, "L_Shleif_Shleifs", "E_Shleif_Name", R_la, 3},
    {PageRele, "L_Rele_Reles", "E_Rele_Delay", R_rm, 2},
    {PageSMS, "ListSMSPhones", "EditSMSPhoneNumber", R_sn, 4},
    {PageSMSK, "ListSMSK_Phones", "EditSMSK_PhoneNumber", R_su, 4},
    {PageGSM, "ListGSM_Dial", "EditGSM_PhoneNumber", R_dn, 4},
    {PageGSM, "ListGSM_Connect", "EditGSM_PhoneNumber", R_dn, 4},
};

std::string Slot(const T_Command& record, int parameter) {
  return parameter <= 2 ? std::to_string(record.GetValue(parameter)) : record.GetText(parameter - 2);
}

// The numbers of the row's records whose edited slot differs between the two configurations.
QList<int> Changed(const T_Command_DEVICE& before, const T_Command_DEVICE& after, int row, int parameter) {
  QList<int> changed;
  const auto& was = before.Instances(row);
  const auto& now = after.Instances(row);
  for (std::size_t i = 0; i < was.size(); ++i)
    if (Slot(was[i], parameter) != Slot(now[i], parameter)) changed << CommandTable[row].InstanceNumber(int(i));
  return changed;
}

// The record a row shows: the GSM page names the phone's place ("поз.N"), the other lists are in record order.
int RecordShown(const QListWidget& list, int row) {
  static const QRegularExpression place(QStringLiteral("\\(поз\\.(\\d+)\\)"));
  const QRegularExpressionMatch match = place.match(list.item(row)->text());
  return match.hasMatch() ? match.captured(1).toInt() : row + 1;
}

}  // namespace

class ListRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void every_row_edits_the_record_it_shows_data() {
    QTest::addColumn<int>("scenario");
    QTest::newRow("opened") << int(Opened);
    QTest::newRow("open cancelled") << int(OpenCancelled);
    QTest::newRow("close cancelled") << int(CloseCancelled);
  }

  void every_row_edits_the_record_it_shows() {
    QFETCH(int, scenario);
    WindowFixture fixture;
    // The phones stand in the file by number, which is not the page's order (duty, disarming, arming, sets).
    const QString fileName = fixture.work.Path(QStringLiteral("phones.ini"));
    WriteBytes(fileName,
               "dn1-1.+7001\r\ndn2-5.+7002\r\ndn3-0.\r\ndn4-7.+7004\r\ndn5-2.+7005\r\ndn6-6.+7006\r\n"
               "sn1-4.+7101\r\nsn2-2.+7102\r\nsu1-1,2.+7201\r\nsu2-3.+7202\r\nrm1-4.180\r\nrm2-2.90\r\n");
    TForm2* window = &fixture.Start({fileName});
    if (scenario == OpenCancelled) {
      window->findChild<TGlyphButton*>(QStringLiteral("B_Open"))->click();  // the open dialog is cancelled
    } else if (scenario == CloseCancelled) {
      window->MainConfig().SetValue(R_xo, 0, 1, 120);  // an edit, so that closing asks
      window->Redraw_All();
      fixture.runner.Then(Press("B_KeepEdits"));
      QVERIFY(!window->close());
      QCOMPARE(fixture.runner.AnswersLeft(), std::size_t(0));
    }
    for (const ListEdit& listEdit : ListEdits) {
      window->GotoItem(window->Page(listEdit.page), nullptr);
      auto* list = window->findChild<QListWidget*>(QString::fromLatin1(listEdit.list));
      auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(listEdit.edit));
      QVERIFY(list != nullptr && edit != nullptr);
      for (int row = 0; row < list->count(); ++row) {
        const QByteArray where = QByteArray(listEdit.list) + " row " + QByteArray::number(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        if (!edit->isEnabled()) continue;
        const int shown = RecordShown(*list, row);
        const T_Command_DEVICE before = window->MainConfig();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("7"));
        QVERIFY2(Changed(before, window->MainConfig(), listEdit.row, listEdit.parameter) == QList<int>{shown},
                 where.constData());
        QVERIFY2(RecordShown(*list, row) == shown, where.constData());
      }
    }
    // The free phones have no number to edit: ticking one calls the phone its row shows.
    auto* free = window->findChild<TCheckList*>(QStringLiteral("ListGSM_Free"));
    for (int row = free->count() - 1; row >= 0; --row) {
      const int shown = RecordShown(*free, row);
      const T_Command_DEVICE before = window->MainConfig();
      QTest::mouseClick(free->viewport(), Qt::LeftButton, {}, free->CheckMarkRect(row).center());
      QVERIFY2(Changed(before, window->MainConfig(), R_dn, 1) == QList<int>{shown},
               qPrintable(QStringLiteral("ListGSM_Free row %1").arg(row)));
    }
  }
};

ZHELVIN_TEST_CLASS(ListRowsTest)
#include "ListRows.test.moc"
