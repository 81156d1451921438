// The check list of the list pages whose rows come and go: rows deleted and
// added at the end, ticks that only the page sets, the user's selection, tick
// clicks and double clicks reported, and the selection shared with other
// lists through the remembered row.
#include <QSignalSpy>
#include <QTest>

#include "app/Startup.h"
#include "app/TestClasses.h"
#include "input/Highlight.h"
#include "pages/CheckList.h"

using namespace zhelvin;

namespace {

const QColor Green(192, 255, 192);

}  // namespace

class CheckListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ApplyProgramStyle();
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    conventions_ = std::make_unique<FocusConventions>(window_.get());
    list_ = new TCheckList(window_.get(), "L_Test", Green);
    list_->setGeometry(10, 10, 300, TCheckList::HeightFor(3));
    other_ = new TCheckList(window_.get(), "L_Other", Qt::white);
    other_->setGeometry(10, 150, 300, TCheckList::HeightFor(2));
    list_->SetRowCount(3);
    other_->SetRowCount(2);
    for (int row = 0; row < 3; ++row) list_->SetRow(row, QStringLiteral("row %1").arg(row), true);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    conventions_.reset();
    window_.reset();
  }

  void rows_come_and_go_at_the_end() {
    list_->SetRowCount(1);
    QCOMPARE(list_->count(), 1);
    QCOMPARE(list_->item(0)->text(), QStringLiteral("row 0"));
    list_->SetRowCount(2);
    QCOMPARE(list_->item(0)->checkState(), Qt::Checked);
    QCOMPARE(list_->item(1)->text(), QString());
    QCOMPARE(list_->item(1)->checkState(), Qt::Unchecked);
  }

  // A selected row that survives stays selected; a deleted one leaves no
  // selected row; neither is the user's selection.
  void deleting_rows_reports_nothing_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("left");
    QTest::newRow("survives") << 1 << 1;
    QTest::newRow("deleted") << 2 << -1;
  }

  void deleting_rows_reports_nothing() {
    QFETCH(int, selected);
    QFETCH(int, left);
    Click(list_, selected);
    QSignalSpy clicked(list_, &TCheckList::RowClicked);
    list_->SetRowCount(2);
    QCOMPARE(list_->SelectedRow(), left);
    QCOMPARE(clicked.count(), 0);
  }

  // The user's selection is reported and remembered; the page's is not reported.
  void the_user_selects_with_mouse_and_keys() {
    QSignalSpy clicked(list_, &TCheckList::RowClicked);
    Click(list_, 1);
    QTest::keyClick(list_, Qt::Key_Down);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(1).at(0).toInt(), 2);
    QCOMPARE(list_->RememberedRow(), 2);
    list_->SelectRow(0);
    QCOMPARE(list_->SelectedRow(), 0);
    QCOMPARE(list_->RememberedRow(), 0);
    QCOMPARE(clicked.count(), 2);
  }

  void only_the_page_unselects_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("click on blank space") << 0;
    QTest::newRow("Ctrl+click on the selected row") << 1;
    QTest::newRow("Ctrl+Space") << 2;
  }

  void only_the_page_unselects() {
    QFETCH(int, way);
    list_->SetRowCount(2);  // blank space below the rows
    Click(list_, 1);
    switch (way) {
      case 0:
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(50, list_->viewport()->height() - 3));
        break;
      case 1: QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(list_, 1)); break;
      case 2: QTest::keyClick(list_, Qt::Key_Space, Qt::ControlModifier); break;
    }
    QCOMPARE(list_->SelectedRow(), 1);
  }

  // What the user does to a tick is reported once; the tick is the page's to change.
  void ticks_are_clicked_not_changed_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("checkClicks");
    QTest::addColumn<int>("doubleClicks");
    QTest::newRow("click on the tick") << 0 << 1 << 0;
    QTest::newRow("Space") << 1 << 1 << 0;
    QTest::newRow("double click on the row") << 2 << 0 << 1;
    QTest::newRow("double click on the tick") << 3 << 1 << 0;
  }

  void ticks_are_clicked_not_changed() {
    QFETCH(int, way);
    QFETCH(int, checkClicks);
    QFETCH(int, doubleClicks);
    QSignalSpy checked(list_, &TCheckList::CheckClicked);
    QSignalSpy doubled(list_, &TCheckList::RowDoubleClicked);
    const QPoint tick = list_->CheckMarkRect(2).center();
    switch (way) {
      case 0: QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, tick); break;
      case 1:
        Click(list_, 2);
        QTest::keyClick(list_, Qt::Key_Space);
        break;
      case 2: DoubleClick(list_, Centre(list_, 2)); break;
      case 3: DoubleClick(list_, tick); break;
    }
    QCOMPARE(checked.count(), checkClicks);
    if (checkClicks > 0) QCOMPARE(checked.at(0).at(0).toInt(), 2);
    QCOMPARE(doubled.count(), doubleClicks);
    QCOMPARE(list_->SelectedRow(), 2);
    QCOMPARE(list_->item(2)->checkState(), Qt::Checked);
  }

  // Two lists with one selection: the list that gives it up remembers its
  // row and selects it again when its turn comes, if it still has that row.
  void lists_share_one_selection() {
    QSignalSpy entered(other_, &TCheckList::Entered);
    Click(list_, 2);
    Click(other_, 1);
    QCOMPARE(entered.count(), 1);
    list_->Unselect();
    QCOMPARE(list_->SelectedRow(), -1);
    QCOMPARE(list_->RememberedRow(), 2);
    other_->Unselect();
    list_->SelectRemembered();
    QCOMPARE(list_->SelectedRow(), 2);
    other_->SetRowCount(1);
    other_->SelectRemembered();
    QCOMPARE(other_->SelectedRow(), -1);
  }

  // Rows of 19 pixels; the list of HeightFor(3) shows its three rows whole, in
  // its own colour, yellow while it has the focus.
  void rows_fill_the_list_in_its_colour() {
    other_->setFocus(Qt::TabFocusReason);
    QCOMPARE(list_->visualItemRect(list_->item(0)).height(), TCheckList::RowHeight);
    QVERIFY(list_->visualItemRect(list_->item(2)).bottom() < list_->viewport()->height());
    const QPoint blank(list_->viewport()->width() - 5, Centre(list_, 1).y());
    const QImage shown = list_->viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(blank), Green);
    // The tick is drawn where a click on it counts.
    const QRect tick = list_->CheckMarkRect(1);
    int marked = 0;
    for (int x = tick.left(); x <= tick.right(); ++x)
      for (int y = tick.top(); y <= tick.bottom(); ++y) marked += shown.pixelColor(x, y) != Green ? 1 : 0;
    QVERIFY(marked > tick.width() * tick.height() / 4);
    list_->setFocus(Qt::TabFocusReason);
    QCOMPARE(list_->viewport()->grab().toImage().pixelColor(blank), QColor(Qt::yellow));
    other_->setFocus(Qt::TabFocusReason);
    QCOMPARE(list_->viewport()->grab().toImage().pixelColor(blank), Green);
  }

 private:
  static QPoint Centre(TCheckList* list, int row) { return list->visualItemRect(list->item(row)).center(); }
  static void Click(TCheckList* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, Centre(list, row));
  }
  // Press, release, the second press that makes the double click, release.
  static void DoubleClick(TCheckList* list, QPoint at) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
  }

  std::unique_ptr<QWidget> window_;
  std::unique_ptr<FocusConventions> conventions_;
  TCheckList* list_ = nullptr;
  TCheckList* other_ = nullptr;
};

ZHELVIN_TEST_CLASS(CheckListTest)
#include "CheckList.test.moc"
