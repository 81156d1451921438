// The record list of the list pages: once a record is selected one stays
// selected, whatever the user clicks or types, and edits are stored only for
// the selected record and never while the page updates its own controls.
#include <QSignalSpy>
#include <QTest>

#include "app/Startup.h"
#include "app/TestClasses.h"
#include "pages/RecordList.h"

using namespace zhelvin;

// A fresh list of three lines with no parent widget is built for each test and data row, so no
// selection carries over. Records count from 1 while list rows count from 0.
class RecordListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ApplyProgramStyle();
    list_ = std::make_unique<TRecordList>(nullptr, "L_Test", QRect(100, 100, 200, 200),
                                          QStringList{QStringLiteral("one"), QStringLiteral("two"),
                                                      QStringLiteral("three")},
                                          true);
    list_->show();
    // Clicks are aimed at line rectangles, so the window must be on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
  }
  void cleanup() { list_.reset(); }

  void a_selected_record_stays_selected_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("click on blank space") << 0;
    QTest::newRow("Ctrl+click on the selected line") << 1;
    QTest::newRow("Ctrl+Space") << 2;
    QTest::newRow("double click on blank space") << 3;
  }

  void a_selected_record_stays_selected() {
    QFETCH(int, way);
    // The spy is in place before the first click, so it counts that selection as 1 and would show
    // a second report as 2.
    QSignalSpy selected(list_.get(), &TRecordList::RecordSelected);
    Click(2);
    QCOMPARE(list_->Selected(), 2);
    QCOMPARE(selected.count(), 1);
    const QPoint blank(50, list_->viewport()->height() - 5);
    // Proves that the point lies below the last line; otherwise the blank-space rows would test a
    // click on a record.
    QVERIFY(list_->itemAt(blank) == nullptr);
    switch (way) {
      case 0: QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, blank); break;
      case 1: QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, LineCentre(2)); break;
      case 2: QTest::keyClick(list_.get(), Qt::Key_Space, Qt::ControlModifier); break;
      case 3: QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, blank); break;
    }
    QCOMPARE(list_->Selected(), 2);
    // Checks Qt's own selection as well as the list's number: record 2 is row 1.
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(1)});
    QCOMPARE(selected.count(), 1);
  }

  void a_double_click_anywhere_is_reported() {
    QSignalSpy doubleClicked(list_.get(), &TRecordList::DoubleClicked);
    Click(1);
    QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, QPoint(50, list_->viewport()->height() - 5));
    QCOMPARE(doubleClicked.count(), 1);
  }

  void edits_reach_only_the_selected_record_and_never_while_updating() {
    std::vector<int> stored;
    std::vector<int> redrawn;
    list_->SetRedrawLine([&](int record) { redrawn.push_back(record); });
    const auto edit = [&] { list_->Edit([&](int record) { stored.push_back(record); }); };
    edit();  // nothing selected yet
    Click(3);
    {
      // The returned object must stay alive for the whole block, as updating lasts until it is
      // destroyed.
      const auto updating = list_->Quiet();
      edit();
    }
    edit();
    // Of three attempts only the last counts: the first had no selection and the second fell into
    // the quiet block.
    QCOMPARE(stored, std::vector<int>{3});
    QCOMPARE(redrawn, std::vector<int>{3});
  }

  void lines_of_a_set_height() {
    list_->SetLineHeight(21);
    for (int row = 0; row < list_->count(); ++row) QCOMPARE(list_->visualItemRect(list_->item(row)).height(), 21);
    // Two lines of 21 pixels make 42, so no spacing may lie between the lines.
    QCOMPARE(list_->visualItemRect(list_->item(2)).top() - list_->visualItemRect(list_->item(0)).top(), 42);
  }

 private:
  QPoint LineCentre(int record) const { return list_->visualItemRect(list_->item(record - 1)).center(); }
  void Click(int record) { QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, LineCentre(record)); }

  std::unique_ptr<TRecordList> list_;
};

ZHELVIN_TEST_CLASS(RecordListTest)
#include "RecordList.test.moc"
